#pragma once
// TTreeView and TTreeViewItem: a tree of items. The tree view's children are its top-level
// items and an item's children its child items, each by position (Count, Items(i)). An item
// has a text (and text settings: its colour), a check flag (shown with ShowCheckboxes), a
// selection flag, an expanded flag and a TagObject.
//
// OnChangeCheck (sender: the item) fires whenever an item's check flag changes, by code as by
// the user (not while loading or destroying); a handler may change other items, whose changes
// fire it again in turn.
// Selection: Selected is the current item. MultiSelect off: at most one item at any depth is
// selected, and it is Selected; selecting an item unselects the others. MultiSelect on: the
// flags are independent; setting Selected also selects that item. OnChange fires when Selected
// changes. Clear() frees every item; deleting an item takes it out of its parent.
#include <functional>
#include <vector>

#include "fmx/TControlSize.h"
#include "fmx/TStyledControl.h"
#include "fmx/TTextControl.h"

class TTreeView;

class TTreeViewItem : public TTextControl {
    FMX_CLASS(TTreeViewItem, TTextControl)
public:
    explicit TTreeViewItem(TComponent* owner);

    // Child items by position; Items gives none outside 0..Count()-1.
    int Count() const;
    TTreeViewItem* Items(int index) const;
    TTreeViewItem* ParentItem() const;
    // The tree view the item is in, at any depth; none when the chain of parent items ends
    // elsewhere. Kept as the item moves, so that asking costs nothing however deep the item is.
    TTreeView* TreeView() const { return FTreeView; }
    // 1 for a top-level item.
    int Level() const;

    bool IsChecked() const { return FIsChecked; }
    void SetIsChecked(bool value);
    bool IsSelected() const { return FIsSelected; }
    void SetIsSelected(bool value);
    bool IsExpanded() const { return FIsExpanded; }
    void SetIsExpanded(bool value);
    void Expand() { SetIsExpanded(true); }
    void Collapse() { SetIsExpanded(false); }

protected:
    void BeforeDestruction() override;
    void ChildrenChanged() override;
    void ParentChanged() override;

private:
    friend class TTreeView;
    // Gives the item and everything below it the tree view of its new place.
    void SetTreeView(TTreeView* treeView);
    // The child items, gathered again after the children changed only when next asked for,
    // so that adding n items costs n steps, not n * n.
    const std::vector<TTreeViewItem*>& ItemList() const;

    mutable std::vector<TTreeViewItem*> FItems;
    mutable bool FItemsStale = false;
    TTreeView* FTreeView = nullptr;
    bool FIsChecked = false;
    bool FIsSelected = false;
    bool FIsExpanded = false;
};

class TTreeView : public TStyledControl {
    FMX_CLASS(TTreeView, TStyledControl)
public:
    explicit TTreeView(TComponent* owner);
    ~TTreeView() override;

    // Top-level items by position; Items gives none outside 0..Count()-1.
    int Count() const;
    TTreeViewItem* Items(int index) const;
    // Deletes every item.
    void Clear();

    TTreeViewItem* Selected() const { return FSelected; }
    void SetSelected(TTreeViewItem* item);
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool value);
    bool ShowCheckboxes() const { return FShowCheckboxes; }
    void SetShowCheckboxes(bool value);
    TControlSize& Viewport() { return FViewport; }

    TNotifyEvent OnChange;
    TNotifyEvent OnChangeCheck;

protected:
    void ChildrenChanged() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TTreeViewItem;
    // Every item at any depth, in pre-order.
    void ForEachItem(const std::function<void(TTreeViewItem&)>& visit) const;
    void ItemSelected(TTreeViewItem& item, bool selected);
    void ItemChecked(TTreeViewItem& item);
    // Drops Selected when it left the tree.
    void ItemsChanged();
    void SetFlag(TTreeViewItem& item, bool selected);
    void SetCurrent(TTreeViewItem* item);
    bool EventsEnabled() const { return !IsLoading() && !IsDestroying(); }
    const std::vector<TTreeViewItem*>& ItemList() const;

    mutable std::vector<TTreeViewItem*> FItems;
    mutable bool FItemsStale = false;
    TTreeViewItem* FSelected = nullptr;
    bool FMultiSelect = false;
    bool FShowCheckboxes = false;
    TControlSize FViewport;
};
