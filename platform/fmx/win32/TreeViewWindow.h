#pragma once
// TTreeViewWindow: a TTreeView as a native tree view, with check boxes when ShowCheckboxes is on.
//
// The native items follow the model's items (synchronised after every change of them, after
// the update bracket when one is open; so do the texts, check states and selections, which the
// control lays out again item by item); an item that goes leaves the tree at once, before it is
// freed. Each native item carries its model item, and shows its text, check state, selection,
// expanded state and text colour.
//
// The user's check changes reach the model as IsChecked (OnChangeCheck): Wine's tree view sends
// no TVN_ITEMCHANGED for them, so a click (NM_CLICK) and Space
// (TVN_KEYDOWN) post a message to read the states once the control has toggled them. Clicks
// and arrow keys set Selected; with MultiSelect on, a plain click selects one item and a
// Ctrl+click adds or removes an item. Expanding and collapsing set IsExpanded.
#include <map>
#include <set>

#include "fmx/TTreeView.h"
#include "fmx/win32/NativeControl.h"

class TTreeViewWindow : public TNativeControl {
public:
    explicit TTreeViewWindow(TTreeView& treeView);

    bool Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    // The native item of a model item, or none.
    HTREEITEM HandleOf(const TTreeViewItem& item) const;

protected:
    HWND CreateWindowIn(HWND host, const RECT& bounds) override;
    void ShowState() override;
    void ControlChanged(TChange change) override;
    void DescendantChanged(TFmxObject& object, TChange change) override;
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    static TTreeViewItem* ItemAt(const TFmxObject& parent, int index);
    static int ItemCount(const TFmxObject& parent);
    TTreeViewItem* ItemOf(HTREEITEM handle) const;
    void ItemsChanged();
    void SyncAll();
    void SyncChildren(HTREEITEM parent, const TFmxObject& modelParent, bool fresh);
    HTREEITEM Insert(HTREEITEM parent, HTREEITEM after, TTreeViewItem& item);
    // Sets what differs between the native item and the model item.
    void ShowItem(HTREEITEM handle, const TTreeViewItem& item);
    UINT ShownStateMask() const;
    UINT ShownState(const TTreeViewItem& item) const;
    // At the end of the update bracket: the items that changed in it, or the whole tree again
    // when that costs the control less (many changes) or native items are left over from
    // items that went.
    void ShowUpdate();
    // Every native item made afresh, the first item in view kept in view.
    void Rebuild();
    void ShowChangedItems();
    // Drops the item and its descendants from the maps; their native items stay until a sync.
    void Forget(const TTreeViewItem& item);
    void ShowExpanded(HTREEITEM handle, const TTreeViewItem& item);
    void ShowSelection();
    void ChecksFromWindow();
    void SelectionFromWindow(TTreeViewItem& item);
    bool ToggleSelectionAt(LPARAM position);
    LRESULT CustomDraw(NMTVCUSTOMDRAW& draw) const;

    TTreeView& FTreeView;
    std::map<const TFmxObject*, HTREEITEM> FHandles;
    std::map<HTREEITEM, TTreeViewItem*> FItems;
    // Native items this window highlighted (TVIS_SELECTED) beside the control's current item.
    std::set<HTREEITEM> FShownSelected;
    // Native items whose model item changed in the update bracket, shown at its end.
    std::set<HTREEITEM> FChanged;
    bool FCheckboxes = false;
    bool FPending = false;
    // Native items of items that went in the update bracket are still in the control.
    bool FStale = false;
    bool FUpdatingWindow = false;
};
