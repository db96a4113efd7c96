#pragma once
// TForm2: the package-list window. For the IDE version it was given it lists the values of one
// of six package keys below HKEY_CURRENT_USER\Software\Embarcadero\BDS\{version} in a tree with
// check boxes (each value an item carrying an stItem; for Known IDE Packages also the groups
// "CBuilder" and "Delphi" from its subkeys), ticks items all, none or by selection, and deletes
// the values of the ticked items after a confirmation, one log line each.
//
// The tree (FTree) is made in code in the place of the layout's placeholder. An item whose
// expanded file path names no existing file shows in red; a path that still holds a "$("
// reference is not known to be missing and stays black.
#include "controls/tkraction_class.h"
#include "controls/tkractionlist_class.h"
#include "controls/tkrbutton_class.h"
#include "controls/tkrimagelist_class.h"
#include "controls/tkrlabel_class.h"
#include "controls/tkrmemo_class.h"
#include "controls/tkrpopupmenu_class.h"
#include "controls/tkrtreeview_class.h"
#include "fmx/TForm.h"
#include "fmx/TMenuItem.h"

class TBdsEnvironment;
class TRegistry;
class TStrings;

class TForm2 : public TForm {
    FMX_CLASS(TForm2, TForm)
public:
    TForm2(TComponent* owner, String radStudioVersion);
    ~TForm2() override;

    const String& RadStudioVersion() const { return FRadStudioVersion; }
    TkrTreeView* Tree() const { return FTree; }

    TkrLabel* lblName = nullptr;
    TTreeView* pTreeViewTEMP = nullptr;
    TkrButton* btnKnownIDEPackages = nullptr;
    TkrButton* btnKnownIDEPackagesx64 = nullptr;
    TkrButton* btnKnownPackages = nullptr;
    TkrButton* btnKnownPackagesx64 = nullptr;
    TkrButton* btnDisabledPackages = nullptr;
    TkrButton* btnDisabledPackagesx64 = nullptr;
    TkrButton* btnCheckAll = nullptr;
    TkrButton* btnUnCheckAll = nullptr;
    TkrButton* btnDelete = nullptr;
    TkrLabel* Label1 = nullptr;
    TkrLabel* Label2 = nullptr;
    TkrButton* btnClearLog = nullptr;
    TkrMemo* Memo1 = nullptr;
    TkrButton* btnClose = nullptr;
    TkrPopupMenu* PopupMenu1 = nullptr;
    TMenuItem* Checkall1 = nullptr;
    TMenuItem* Uncheckall1 = nullptr;
    TMenuItem* N1 = nullptr;
    TMenuItem* Checkallselected1 = nullptr;
    TMenuItem* Uncheckaseleted1 = nullptr;
    TMenuItem* N2 = nullptr;
    TMenuItem* Checktogleselected1 = nullptr;
    TMenuItem* Uncheckallunselecteditems1 = nullptr;
    TkrActionList* pActionList = nullptr;
    TkrImageList* pImageList = nullptr;
    TAction* actionCheckAll = nullptr;
    TAction* actionUncheckAll = nullptr;
    TAction* actionCheckAllSelectedItems = nullptr;
    TAction* actionUncheckAllSeletedItems = nullptr;
    TAction* actionCheckAllUnselectedItems = nullptr;
    TAction* actionUncheckAllUnselectedItems = nullptr;
    TAction* actionClearLog = nullptr;

    void FormCreate(TObject* sender);
    // The list buttons: each lists its key (and groups) in place of the tree's items.
    void btnKnownIDEPackagesClick(TObject* sender);
    void btnKnownIDEPackagesx64Click(TObject* sender);
    void btnKnownPackagesClick(TObject* sender);
    void btnKnownPackagesx64Click(TObject* sender);
    void btnDisabledPackagesClick(TObject* sender);
    void btnDisabledPackagesx64Click(TObject* sender);
    // Deletes the values of the ticked package items after "Warning" is answered Yes.
    void btnDeleteClick(TObject* sender);
    // From 101 lines on, the oldest lines go until the newest 51 remain.
    void Memo1Change(TObject* sender);
    void btnCloseClick(TObject* sender);
    // OnChangeCheck of the tree: the item's direct children take its state (and so, through
    // their own events, every descendant).
    void CheckChildren(TObject* sender);
    // Empties and frees an item's stItem; nothing for none.
    static void ClearItemData(TObject* tagObject);

    void actionCheckAllExecute(TObject* sender);
    void actionUncheckAllExecute(TObject* sender);
    void actionCheckAllSelectedItemsExecute(TObject* sender);
    void actionUncheckAllSeletedItemsExecute(TObject* sender);
    void actionCheckAllUnselectedItemsExecute(TObject* sender);
    void actionUncheckAllUnselectedItemsExecute(TObject* sender);
    void actionClearLogExecute(TObject* sender);

private:
    void BindLayout();
    // Replaces the tree's items by the values of the key below the version's key; with groups,
    // also by the "CBuilder" and "Delphi" subkeys as group items.
    void ListPackages(const TkrButton* button, const String& keySuffix, bool withGroups);
    // One item per value of the open key under the parent, each with its stItem.
    void AddPackageItems(TRegistry& registry, const String& keyPath, TStrings& names, TFmxObject& parent,
                         const TBdsEnvironment& environment);
    void AppendLog(const String& line);

    String FRadStudioVersion;
    TkrTreeView* FTree = nullptr;
};
