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
#include <optional>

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
template <class T>
class TLwTypedList;
class stItem;
class TRegistry;
class TStrings;

class TForm2 : public TForm {
    FMX_CLASS(TForm2, TForm)
public:
    TForm2(TComponent* owner, String radStudioVersion);
    ~TForm2() override;

    const String& RadStudioVersion() const { return FRadStudioVersion; }
    TkrTreeView* Tree() const { return FTree; }

    FMX_FIELD(TkrLabel, lblName);
    FMX_FIELD(TTreeView, pTreeViewTEMP);
    FMX_FIELD(TkrButton, btnKnownIDEPackages);
    FMX_FIELD(TkrButton, btnKnownIDEPackagesx64);
    FMX_FIELD(TkrButton, btnKnownPackages);
    FMX_FIELD(TkrButton, btnKnownPackagesx64);
    FMX_FIELD(TkrButton, btnDisabledPackages);
    FMX_FIELD(TkrButton, btnDisabledPackagesx64);
    FMX_FIELD(TkrButton, btnCheckAll);
    FMX_FIELD(TkrButton, btnUnCheckAll);
    FMX_FIELD(TkrButton, btnDelete);
    FMX_FIELD(TkrLabel, Label1);
    FMX_FIELD(TkrLabel, Label2);
    FMX_FIELD(TkrButton, btnClearLog);
    FMX_FIELD(TkrMemo, Memo1);
    FMX_FIELD(TkrButton, btnClose);
    FMX_FIELD(TkrPopupMenu, PopupMenu1);
    FMX_FIELD(TMenuItem, Checkall1);
    FMX_FIELD(TMenuItem, Uncheckall1);
    FMX_FIELD(TMenuItem, N1);
    FMX_FIELD(TMenuItem, Checkallselected1);
    FMX_FIELD(TMenuItem, Uncheckaseleted1);
    FMX_FIELD(TMenuItem, N2);
    FMX_FIELD(TMenuItem, Checktogleselected1);
    FMX_FIELD(TMenuItem, Uncheckallunselecteditems1);
    FMX_FIELD(TkrActionList, pActionList);
    FMX_FIELD(TkrImageList, pImageList);
    FMX_FIELD(TAction, actionCheckAll);
    FMX_FIELD(TAction, actionUncheckAll);
    FMX_FIELD(TAction, actionCheckAllSelectedItems);
    FMX_FIELD(TAction, actionUncheckAllSeletedItems);
    FMX_FIELD(TAction, actionCheckAllUnselectedItems);
    FMX_FIELD(TAction, actionUncheckAllUnselectedItems);
    FMX_FIELD(TAction, actionClearLog);

    FMX_HANDLER(FormCreate);
    // The list buttons: each lists its key (and groups) in place of the tree's items.
    FMX_HANDLER(btnKnownIDEPackagesClick);
    FMX_HANDLER(btnKnownIDEPackagesx64Click);
    FMX_HANDLER(btnKnownPackagesClick);
    FMX_HANDLER(btnKnownPackagesx64Click);
    FMX_HANDLER(btnDisabledPackagesClick);
    FMX_HANDLER(btnDisabledPackagesx64Click);
    // Deletes the values of the ticked package items after "Warning" is answered Yes.
    FMX_HANDLER(btnDeleteClick);
    // From 101 lines on, the oldest lines go until the newest 51 remain.
    FMX_HANDLER(Memo1Change);
    FMX_HANDLER(btnCloseClick);
    // OnChangeCheck of the tree: the item's direct children take its state (and so, through
    // their own events, every descendant).
    void CheckChildren(TObject* sender);
    // Empties and frees an item's stItem; nothing for none.
    static void ClearItemData(TObject* tagObject);

    FMX_HANDLER(actionCheckAllExecute);
    FMX_HANDLER(actionUncheckAllExecute);
    FMX_HANDLER(actionCheckAllSelectedItemsExecute);
    FMX_HANDLER(actionUncheckAllSeletedItemsExecute);
    FMX_HANDLER(actionCheckAllUnselectedItemsExecute);
    FMX_HANDLER(actionUncheckAllUnselectedItemsExecute);
    FMX_HANDLER(actionClearLogExecute);

private:
    // Replaces the tree's items by the values of the key below the version's key; with groups,
    // also by the "CBuilder" and "Delphi" subkeys as group items.
    void ListPackages(const TkrButton* button, const String& keySuffix, bool withGroups);
    // One item per value of the open key under the parent, each with its stItem.
    void AddPackageItems(TRegistry& registry, const String& keyPath, TStrings& names, TFmxObject& parent,
                         const TBdsEnvironment& environment);
    // A tree item with the text, owned by the tree, not yet placed.
    TTreeViewItem* NewItem(const String& text);
    // Deletes the value of every ticked package item, in tree order, with its log line; the
    // items deleted go into the list.
    void DeleteTickedValues(TRegistry& registry, TLwTypedList<TTreeViewItem>& deleted);
    // Deletes the item's value: whether that succeeded, none when its key does not open.
    static std::optional<bool> DeleteItemValue(TRegistry& registry, const stItem& data);
    void AppendLog(const String& line);
    static void TrimLog(TStrings& lines);

    String FRadStudioVersion;
    TkrTreeView* FTree = nullptr;
};
