#pragma once
// TForm1: the main window. Nine path rows, each a ";"-separated edit bound (stPathBinding, the
// edit's user data) to one registry string value of the IDE version named by the version INI
// {current folder}\{exe name without two extensions}.ini; every change of a row's text is
// written to its value at once. The commands: "&Add" appends the lines of "Paths to add:" to
// the ticked rows, "&Check all", "&Uncheck all" and the platform buttons tick rows, "&Clear"
// empties the memo, "&Exit" writes the settings and ends the process.
//
// Rows 2 and 3 (Delphi Win64 and Win64x) share the Win64 key and value: a change of either
// writes that row's whole text over the shared value.
#include <memory>
#include <vector>

#include "app/main_window/stPathBinding.h"
#include "controls/tkraction_class.h"
#include "controls/tkractionlist_class.h"
#include "controls/tkrbutton_class.h"
#include "controls/tkrcheckbox_class.h"
#include "controls/tkreditseparatedby_class.h"
#include "controls/tkrimagelist_class.h"
#include "controls/tkrlabel_class.h"
#include "controls/tkrmainmenu_class.h"
#include "controls/tkrmemo_class.h"
#include "controls/tkrmenuitem_class.h"
#include "controls/tkrtext_class.h"
#include "fmx/TForm.h"
#include "lib/TLwList.h"
#include "lib/TLwStringList.h"

class TForm1 : public TForm {
    FMX_CLASS(TForm1, TForm)
public:
    // Loads the layout, then makes the row and package key lists and the file names; the
    // rows are bound and loaded by FormCreate.
    explicit TForm1(TComponent* owner);
    ~TForm1() override;

    // Reads the nine values into the rows and writes nothing: the registry keeps each value as
    // it was, type and bytes, until the user changes its row. A value that is not a string
    // raises the registry's error. 0.
    int LoadPathsFromRegistry();
    // Writes the row's whole text to its binding's value as a plain string; when the key can be
    // neither opened nor created, says so in a message with the system's reason. 0.
    int WritePathToRegistry(TkrEditSeparatedBy* rowEdit);

    // The version INI's file name and the IDE version read from it.
    const String& IniFileName() const { return FIniFileName; }
    const String& RadStudioVersion() const { return FRadStudioVersion; }
    // The row edits in row order (none after FormClose) and the package key paths.
    const TLwList* Rows() const { return FRows.get(); }
    // The row edit at a row index of Rows(); none for an index that is not valid, and after FormClose.
    TkrEditSeparatedBy* RowEdit(int index) const;
    const TLwStringList& PackageKeys() const { return *FPackageKeys; }

    // Labels.
    FMX_FIELD(TkrLabel, lblDelphi);
    FMX_FIELD(TkrLabel, lblDelphiSearchPathWin32);
    FMX_FIELD(TkrLabel, lblDelphiSearchPathWin64);
    FMX_FIELD(TkrLabel, lblDelphiSearchPathWin64x);
    FMX_FIELD(TkrLabel, lblCppIncludeWin32);
    FMX_FIELD(TkrLabel, lblCpp);
    FMX_FIELD(TkrLabel, lblCppLibraryWin32);
    FMX_FIELD(TkrLabel, lblCppIncludeWin64);
    FMX_FIELD(TkrLabel, lblCppLibraryWin64);
    FMX_FIELD(TkrLabel, lblCppIncludeWin64x);
    FMX_FIELD(TkrLabel, lblCppLibraryWin64x);
    FMX_FIELD(TkrLabel, lblRadStudioVersion);
    FMX_FIELD(TkrLabel, lblPathsToAdd);
    // The row edits and the version.
    FMX_FIELD(TkrEditSeparatedBy, edtDelphiSearchPathWin32);
    FMX_FIELD(TkrEditSeparatedBy, edtDelphiSearchPathWin64);
    FMX_FIELD(TkrEditSeparatedBy, edtDelphiSearchPathWin64x);
    FMX_FIELD(TkrEditSeparatedBy, edtCppIncludeWin32);
    FMX_FIELD(TkrEditSeparatedBy, edtCppLibraryWin32);
    FMX_FIELD(TkrEditSeparatedBy, edtCppIncludeWin64);
    FMX_FIELD(TkrEditSeparatedBy, edtCppLibraryWin64);
    FMX_FIELD(TkrEditSeparatedBy, edtCppIncludeWin64x);
    FMX_FIELD(TkrEditSeparatedBy, edtCppLibraryWin64x);
    FMX_FIELD(TkrEditSeparatedBy, edtRadStudioVersion);
    // The row check boxes.
    FMX_FIELD(TkrCheckBox, cboxDelphiSearchPathWin32);
    FMX_FIELD(TkrCheckBox, cboxDelphiSearchPathWin64);
    FMX_FIELD(TkrCheckBox, cboxDelphiSearchPathWin64x);
    FMX_FIELD(TkrCheckBox, cboxCppIncludeWin32);
    FMX_FIELD(TkrCheckBox, cboxCppLibraryWin32);
    FMX_FIELD(TkrCheckBox, cboxCppIncludeWin64);
    FMX_FIELD(TkrCheckBox, cboxCppLibraryWin64);
    FMX_FIELD(TkrCheckBox, cboxCppIncludeWin64x);
    FMX_FIELD(TkrCheckBox, cboxCppLibraryWin64x);
    // Buttons.
    FMX_FIELD(TkrButton, btnAdd);
    FMX_FIELD(TkrButton, btnClearMemo);
    FMX_FIELD(TkrButton, pBtnExit);
    FMX_FIELD(TkrButton, btnUnCheckAll);
    FMX_FIELD(TkrButton, btnCheckAll);
    FMX_FIELD(TkrButton, btnBackup);
    FMX_FIELD(TkrButton, btnBackupBPLs);
    FMX_FIELD(TkrButton, Button1);
    FMX_FIELD(TkrButton, btnWin32);
    FMX_FIELD(TkrButton, btnWin64);
    FMX_FIELD(TkrButton, btnWin64x);
    FMX_FIELD(TkrButton, btnBPLs);
    FMX_FIELD(TkrButton, btnExpandDelphiWin32);
    FMX_FIELD(TkrButton, btnExpandDelphiWin64);
    FMX_FIELD(TkrButton, btnExpandDelphiWin64x);
    FMX_FIELD(TkrButton, btnExpandCppIncludeWin32);
    FMX_FIELD(TkrButton, btnExpandCppLibraryWin32);
    FMX_FIELD(TkrButton, btnExpandCppIncludeWin64);
    FMX_FIELD(TkrButton, btnExpandCppLibraryWin64);
    FMX_FIELD(TkrButton, btnExpandCppIncludeWin64x);
    FMX_FIELD(TkrButton, btnExpandCppLibraryWin64x);
    // The memo of paths to add and the link to the version INI.
    FMX_FIELD(TkrMemo, pMemo);
    FMX_FIELD(TkrText, pLinkLabel);
    // Menu, pictures and actions.
    FMX_FIELD(TkrMainMenu, pMainMenu);
    FMX_FIELD(TkrMenuItem, Settings1);
    FMX_FIELD(TkrMenuItem, Exit1);
    FMX_FIELD(TkrMenuItem, Help2);
    FMX_FIELD(TkrMenuItem, Help1);
    FMX_FIELD(TkrMenuItem, N1);
    FMX_FIELD(TkrMenuItem, About2);
    FMX_FIELD(TkrImageList, pImageList);
    FMX_FIELD(TkrActionList, ActionList);
    FMX_FIELD(TkrAction, actionHelp);
    FMX_FIELD(TkrAction, actionAbout);
    FMX_FIELD(TkrAction, actionExit);
    FMX_FIELD(TkrAction, actionClear);

    // Window events.
    FMX_HANDLER(FormCreate);
    FMX_CLOSE_HANDLER(FormClose);
    // The rows' change handlers: each writes its own row, whatever the sender.
    FMX_HANDLER(edtDelphiSearchPathWin32Change);
    FMX_HANDLER(edtDelphiSearchPathWin64Change);
    FMX_HANDLER(edtDelphiSearchPathWin64xChange);
    FMX_HANDLER(edtCppIncludeWin32Change);
    FMX_HANDLER(edtCppLibraryWin32Change);
    FMX_HANDLER(edtCppIncludeWin64Change);
    FMX_HANDLER(edtCppLibraryWin64Change);
    FMX_HANDLER(edtCppIncludeWin64xChange);
    FMX_HANDLER(edtCppLibraryWin64xChange);
    // Commands.
    FMX_HANDLER(btnAddClick);
    FMX_HANDLER(btnCheckAllClick);
    FMX_HANDLER(btnUnCheckAllClick);
    FMX_HANDLER(btnWin32Click);
    FMX_HANDLER(btnWin64Click);
    FMX_HANDLER(btnWin64xClick);
    FMX_HANDLER(actionClearExecute);
    FMX_HANDLER(actionExitExecute);
    // Help, About and the version INI: the help file beside the executable and the version INI
    // go to the shell; the About box comes from the menu (the settings' product and version) and
    // from "Abo&ut" (fixed texts). Label1Click does nothing.
    FMX_HANDLER(actionHelpExecute);
    FMX_HANDLER(actionAboutExecute);
    FMX_HANDLER(Button1Click);
    FMX_HANDLER(pLinkLabelClick);
    FMX_HANDLER(Label1Click);
    // "B&PLs": shows the package-list window modally and frees it when it closes.
    FMX_HANDLER(btnBPLsClick);
    // Handlers that no layout binds: the memo's clear, and closing the window.
    FMX_HANDLER(btnClearMemoClick);
    FMX_HANDLER(btnExitClick);

    // The path backups (TForm1Backups.cpp), each a ".reg" file in the current folder that the
    // registry editor imports: "&Backup paths" writes Backup.reg with the nine rows' values as
    // the registry holds them, "Bac&kup paths BPLs" writes BPLs.reg with every value of the
    // package keys and of all keys below them. A file is replaced only once it is complete.
    FMX_HANDLER(btnBackupClick);
    FMX_HANDLER(btnBackupBPLsClick);
    // Appends the paths of all keys below the key (HKEY_CURRENT_USER), depth first, each key
    // before its own subkeys. A key that does not open for reading adds nothing. 0.
    int CollectSubKeys(String keyPath, TLwStringList& keys);

    // The row list editor: each "[...]" opens its row in it and puts the result back.
    // Runs the editor on the row; the joined list after "&Save", else the row's text unchanged.
    String EditPathList(TkrEditSeparatedBy* rowEdit, String caption);
    FMX_HANDLER(btnExpandDelphiWin32Click);
    FMX_HANDLER(btnExpandDelphiWin64Click);
    FMX_HANDLER(btnExpandDelphiWin64xClick);
    FMX_HANDLER(btnExpandCppIncludeWin32Click);
    FMX_HANDLER(btnExpandCppLibraryWin32Click);
    FMX_HANDLER(btnExpandCppIncludeWin64Click);
    FMX_HANDLER(btnExpandCppLibraryWin64Click);
    FMX_HANDLER(btnExpandCppIncludeWin64xClick);
    FMX_HANDLER(btnExpandCppLibraryWin64xClick);

private:
    // The binding that a row edit carries.
    static stPathBinding& BindingOf(const TkrEditSeparatedBy& rowEdit);
    // Ticks exactly the rows of the platform.
    void CheckPlatformRows(const String& platformName);
    void SetAllRowsChecked(bool checked);
    // An edit that has the focus and was typed in fires its change event now, as if the
    // user had left it: the window is about to go without the focus ever leaving it.
    void ConfirmFocusedTyping();

    std::unique_ptr<TLwList> FRows;
    std::unique_ptr<TLwStringList> FPackageKeys;
    String FIniFileName;
    String FBplsRegFileName;
    String FBackupRegFileName;
    String FRadStudioVersion;
    std::vector<std::unique_ptr<stPathBinding>> FBindings;
    // While the load sets the rows' texts, their change handlers write nothing.
    bool FLoadingRows = false;
};
