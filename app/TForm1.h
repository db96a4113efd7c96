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

#include "app/stPathBinding.h"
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

    // Reads the nine values into the rows (each non-empty one is written back by its row's
    // change handler). A value that is not a string raises the registry's error. 0.
    int LoadPathsFromRegistry();
    // Writes the row's whole text to its binding's value as a plain string. 0.
    int WritePathToRegistry(TkrEditSeparatedBy* rowEdit);

    // The version INI's file name and the IDE version read from it.
    const String& IniFileName() const { return FIniFileName; }
    const String& RadStudioVersion() const { return FRadStudioVersion; }
    // The row edits in row order (none after FormClose) and the package key paths.
    const TLwList* Rows() const { return FRows.get(); }
    const TLwStringList& PackageKeys() const { return *FPackageKeys; }

    // Labels.
    TkrLabel* lblDelphi = nullptr;
    TkrLabel* lblDelphiSearchPathWin32 = nullptr;
    TkrLabel* lblDelphiSearchPathWin64 = nullptr;
    TkrLabel* lblDelphiSearchPathWin64x = nullptr;
    TkrLabel* lblCppIncludeWin32 = nullptr;
    TkrLabel* lblCpp = nullptr;
    TkrLabel* lblCppLibraryWin32 = nullptr;
    TkrLabel* lblCppIncludeWin64 = nullptr;
    TkrLabel* lblCppLibraryWin64 = nullptr;
    TkrLabel* lblCppIncludeWin64x = nullptr;
    TkrLabel* lblCppLibraryWin64x = nullptr;
    TkrLabel* lblRadStudioVersion = nullptr;
    TkrLabel* lblPathsToAdd = nullptr;
    // The row edits and the version.
    TkrEditSeparatedBy* edtDelphiSearchPathWin32 = nullptr;
    TkrEditSeparatedBy* edtDelphiSearchPathWin64 = nullptr;
    TkrEditSeparatedBy* edtDelphiSearchPathWin64x = nullptr;
    TkrEditSeparatedBy* edtCppIncludeWin32 = nullptr;
    TkrEditSeparatedBy* edtCppLibraryWin32 = nullptr;
    TkrEditSeparatedBy* edtCppIncludeWin64 = nullptr;
    TkrEditSeparatedBy* edtCppLibraryWin64 = nullptr;
    TkrEditSeparatedBy* edtCppIncludeWin64x = nullptr;
    TkrEditSeparatedBy* edtCppLibraryWin64x = nullptr;
    TkrEditSeparatedBy* edtRadStudioVersion = nullptr;
    // The row check boxes.
    TkrCheckBox* cboxDelphiSearchPathWin32 = nullptr;
    TkrCheckBox* cboxDelphiSearchPathWin64 = nullptr;
    TkrCheckBox* cboxDelphiSearchPathWin64x = nullptr;
    TkrCheckBox* cboxCppIncludeWin32 = nullptr;
    TkrCheckBox* cboxCppLibraryWin32 = nullptr;
    TkrCheckBox* cboxCppIncludeWin64 = nullptr;
    TkrCheckBox* cboxCppLibraryWin64 = nullptr;
    TkrCheckBox* cboxCppIncludeWin64x = nullptr;
    TkrCheckBox* cboxCppLibraryWin64x = nullptr;
    // Buttons.
    TkrButton* btnAdd = nullptr;
    TkrButton* btnClearMemo = nullptr;
    TkrButton* pBtnExit = nullptr;
    TkrButton* btnUnCheckAll = nullptr;
    TkrButton* btnCheckAll = nullptr;
    TkrButton* btnBackup = nullptr;
    TkrButton* btnBackupBPLs = nullptr;
    TkrButton* Button1 = nullptr;
    TkrButton* btnWin32 = nullptr;
    TkrButton* btnWin64 = nullptr;
    TkrButton* btnWin64x = nullptr;
    TkrButton* btnBPLs = nullptr;
    TkrButton* btnExpandDelphiWin32 = nullptr;
    TkrButton* btnExpandDelphiWin64 = nullptr;
    TkrButton* btnExpandDelphiWin64x = nullptr;
    TkrButton* btnExpandCppIncludeWin32 = nullptr;
    TkrButton* btnExpandCppLibraryWin32 = nullptr;
    TkrButton* btnExpandCppIncludeWin64 = nullptr;
    TkrButton* btnExpandCppLibraryWin64 = nullptr;
    TkrButton* btnExpandCppIncludeWin64x = nullptr;
    TkrButton* btnExpandCppLibraryWin64x = nullptr;
    // The memo of paths to add and the link to the version INI.
    TkrMemo* pMemo = nullptr;
    TkrText* pLinkLabel = nullptr;
    // Menu, pictures and actions.
    TkrMainMenu* pMainMenu = nullptr;
    TkrMenuItem* Settings1 = nullptr;
    TkrMenuItem* Exit1 = nullptr;
    TkrMenuItem* Help2 = nullptr;
    TkrMenuItem* Help1 = nullptr;
    TkrMenuItem* N1 = nullptr;
    TkrMenuItem* About2 = nullptr;
    TkrImageList* pImageList = nullptr;
    TkrActionList* ActionList = nullptr;
    TkrAction* actionHelp = nullptr;
    TkrAction* actionAbout = nullptr;
    TkrAction* actionExit = nullptr;
    TkrAction* actionClear = nullptr;

    // Window events.
    void FormCreate(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    // The rows' change handlers: each writes its own row, whatever the sender.
    void edtDelphiSearchPathWin32Change(TObject* sender);
    void edtDelphiSearchPathWin64Change(TObject* sender);
    void edtDelphiSearchPathWin64xChange(TObject* sender);
    void edtCppIncludeWin32Change(TObject* sender);
    void edtCppLibraryWin32Change(TObject* sender);
    void edtCppIncludeWin64Change(TObject* sender);
    void edtCppLibraryWin64Change(TObject* sender);
    void edtCppIncludeWin64xChange(TObject* sender);
    void edtCppLibraryWin64xChange(TObject* sender);
    // Commands.
    void btnAddClick(TObject* sender);
    void btnCheckAllClick(TObject* sender);
    void btnUnCheckAllClick(TObject* sender);
    void btnWin32Click(TObject* sender);
    void btnWin64Click(TObject* sender);
    void btnWin64xClick(TObject* sender);
    void actionClearExecute(TObject* sender);
    void actionExitExecute(TObject* sender);
    // Handlers that no layout binds: the memo's clear, and closing the window.
    void btnClearMemoClick(TObject* sender);
    void btnExitClick(TObject* sender);

    // The row list editor: each "[...]" opens its row in it and puts the result back.
    // Runs the editor on the row; the joined list after "&Save", else the row's text unchanged.
    String EditPathList(TkrEditSeparatedBy* rowEdit, String caption);
    void btnExpandDelphiWin32Click(TObject* sender);
    void btnExpandDelphiWin64Click(TObject* sender);
    void btnExpandDelphiWin64xClick(TObject* sender);
    void btnExpandCppIncludeWin32Click(TObject* sender);
    void btnExpandCppLibraryWin32Click(TObject* sender);
    void btnExpandCppIncludeWin64Click(TObject* sender);
    void btnExpandCppLibraryWin64Click(TObject* sender);
    void btnExpandCppIncludeWin64xClick(TObject* sender);
    void btnExpandCppLibraryWin64xClick(TObject* sender);

private:
    void BindLayout();
    // The row edit at a row index, and the binding it carries.
    TkrEditSeparatedBy* RowEdit(int index) const;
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
};
