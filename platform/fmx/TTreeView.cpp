#include "fmx/TTreeView.h"

#include "rtl/ScopeExit.h"

namespace {

// The children of an object that are tree items, in order.
void CollectItems(const TFmxObject& parent, std::vector<TTreeViewItem*>& items) {
    items.clear();
    for (int i = 0; i < parent.ChildrenCount(); ++i) {
        if (auto* item = dynamic_cast<TTreeViewItem*>(parent.Children(i))) items.push_back(item);
    }
}

TTreeViewItem* ItemAt(const std::vector<TTreeViewItem*>& items, int index) {
    // Checked before the cast, which would turn a negative index into a huge one.
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<size_t>(index)];
}

}  // namespace

FMX_PUBLISHED(TTreeViewItem) {
    using C = TTreeViewItem;
    return {
        Property(L"IsChecked", &C::IsChecked, &C::SetIsChecked).Default(),
        Property(L"IsExpanded", &C::IsExpanded, &C::SetIsExpanded).Default(),
        Property(L"IsSelected", &C::IsSelected, &C::SetIsSelected).Default(),
    };
}

FMX_PUBLISHED(TTreeView) {
    using C = TTreeView;
    return {
        Property(L"MultiSelect", &C::MultiSelect, &C::SetMultiSelect).Default(),
        Property(L"ShowCheckboxes", &C::ShowCheckboxes, &C::SetShowCheckboxes).Default(),
        Object(L"Viewport", &C::Viewport),
        Event(L"OnChange", &C::OnChange),
        Event(L"OnChangeCheck", &C::OnChangeCheck),
    };
}

TTreeViewItem::TTreeViewItem(TComponent* owner) : TTextControl(owner) { Size().SetDefault({120, 19}); }

int TTreeViewItem::Count() const { return static_cast<int>(ItemList().size()); }

TTreeViewItem* TTreeViewItem::Items(int index) const { return ItemAt(ItemList(), index); }

const std::vector<TTreeViewItem*>& TTreeViewItem::ItemList() const {
    if (FItemsStale) {
        CollectItems(*this, FItems);
        FItemsStale = false;
    }
    return FItems;
}

// None for a top-level item, whose parent is the tree view.
TTreeViewItem* TTreeViewItem::ParentItem() const { return dynamic_cast<TTreeViewItem*>(Parent()); }

void TTreeViewItem::BeforeDestruction() {
    TTextControl::BeforeDestruction();
    // Out of its owner's list while still whole, so that the owner (a tree view) sees an item go.
    if (TComponent* owner = Owner()) owner->RemoveComponent(this);
}

void TTreeViewItem::ParentChanged() {
    TTextControl::ParentChanged();
    TTreeView* treeView = dynamic_cast<TTreeView*>(Parent());
    if (const TTreeViewItem* parentItem = ParentItem()) treeView = parentItem->FTreeView;
    SetTreeView(treeView);
}

void TTreeViewItem::SetTreeView(TTreeView* treeView) {
    // Every item below an item knows the same tree view as the item. Without recursion: a
    // subtree may be thousands of levels deep.
    if (treeView == FTreeView) return;
    std::vector<TTreeViewItem*> pending{this};
    while (!pending.empty()) {
        TTreeViewItem* item = pending.back();
        pending.pop_back();
        item->FTreeView = treeView;
        for (TTreeViewItem* child : item->ItemList()) pending.push_back(child);
    }
}

int TTreeViewItem::Level() const {
    int level = 1;
    // An item two parents below a top-level one counts 1, 2, 3.
    for (const TTreeViewItem* item = ParentItem(); item; item = item->ParentItem()) ++level;
    return level;
}

void TTreeViewItem::SetIsChecked(bool value) {
    if (value == FIsChecked) return;
    FIsChecked = value;
    Changed(TChange::Checked);
    // The flag is already set when the handler runs, so setting the same value again from there
    // returns at once and does not loop.
    if (TTreeView* tree = TreeView()) tree->ItemChecked(*this);
}

void TTreeViewItem::SetIsSelected(bool value) {
    if (value == FIsSelected) return;
    if (TTreeView* tree = TreeView()) {
        // The tree writes the flag itself, since selecting one item may have to unselect others.
        tree->ItemSelected(*this, value);
    } else {
        FIsSelected = value;
        Changed(TChange::Selected);
    }
}

void TTreeViewItem::SetIsExpanded(bool value) {
    if (value == FIsExpanded) return;
    FIsExpanded = value;
    Changed(TChange::Expanded);
}

void TTreeViewItem::ChildrenChanged() {
    TTextControl::ChildrenChanged();
    FItemsStale = true;
    if (TTreeView* tree = TreeView()) tree->ItemsChanged();
}

TTreeView::TTreeView(TComponent* owner) : TStyledControl(owner) {
    Size().SetDefault({120, 100});
    SetCanFocus(true);
}

// Children go while this is still a TTreeView; by the time the base destructor runs, FItems is
// gone and the ChildrenChanged override is no longer reached.
TTreeView::~TTreeView() { DeleteChildren(); }

int TTreeView::Count() const { return static_cast<int>(ItemList().size()); }

TTreeViewItem* TTreeView::Items(int index) const { return ItemAt(ItemList(), index); }

const std::vector<TTreeViewItem*>& TTreeView::ItemList() const {
    if (FItemsStale) {
        CollectItems(*this, FItems);
        FItemsStale = false;
    }
    return FItems;
}

void TTreeView::Clear() {
    const TUpdateScope update(*this);
    DeleteChildren();
}

void TTreeView::ForEachItem(const std::function<void(TTreeViewItem&)>& visit) const {
    const std::function<void(const std::vector<TTreeViewItem*>&)> walk = [&](const std::vector<TTreeViewItem*>& items) {
        for (TTreeViewItem* item : items) {
            visit(*item);
            walk(item->ItemList());
        }
    };
    walk(ItemList());
}

void TTreeView::SetSelected(TTreeViewItem* item) {
    // An item of another tree, or of none, is ignored. With MultiSelect on, a null item clears
    // only Selected and leaves the flags.
    if (item && item->TreeView() != this) return;
    if (!FMultiSelect) {
        ForEachItem([&](TTreeViewItem& other) {
            if (&other != item) SetFlag(other, false);
        });
    }
    if (item) SetFlag(*item, true);
    // Last, so that an OnChange handler finds the flags settled.
    SetCurrent(item);
}

void TTreeView::SetMultiSelect(bool value) {
    if (value == FMultiSelect) return;
    FMultiSelect = value;
    if (!value) {
        ForEachItem([&](TTreeViewItem& item) {
            // Going back to single selection keeps at most the current item's flag.
            if (&item != FSelected) SetFlag(item, false);
        });
    }
    Changed(TChange::Other);
}

void TTreeView::SetShowCheckboxes(bool value) {
    if (value == FShowCheckboxes) return;
    FShowCheckboxes = value;
    Changed(TChange::Items);
}

void TTreeView::ItemSelected(TTreeViewItem& item, bool selected) {
    if (FMultiSelect) {
        // Changes this flag alone; Selected stays and OnChange does not fire.
        SetFlag(item, selected);
    } else if (selected) {
        SetSelected(&item);
    } else {
        SetFlag(item, false);
        if (FSelected == &item) SetCurrent(nullptr);
    }
}

void TTreeView::ItemChecked(TTreeViewItem& item) {
    if (EventsEnabled() && !item.IsLoading() && !item.IsDestroying()) FireEvent(OnChangeCheck, &item);
}

void TTreeView::ItemsChanged() {
    // An item that leaves (alone or with an ancestor) knows its new tree view when this runs.
    if (FSelected && FSelected->TreeView() != this) FSelected = nullptr;
}

void TTreeView::SetFlag(TTreeViewItem& item, bool selected) {
    if (item.FIsSelected == selected) return;
    // Writes the field directly; SetIsSelected would call back into ItemSelected.
    item.FIsSelected = selected;
    item.Changed(TChange::Selected);
}

void TTreeView::SetCurrent(TTreeViewItem* item) {
    if (item == FSelected) return;
    FSelected = item;
    Changed(TChange::Selected);
    if (EventsEnabled()) FireEvent(OnChange, this);
}

void TTreeView::Notification(TComponent* component, TOperation operation) {
    // No component refers to a tree item the way a control refers to its action or pop-up menu,
    // so an item of the tree's own that goes needs no round of all the tree's components: with
    // thousands of items, each a round of thousands, clearing 10,000 took 0.8 s.
    if (operation == TOperation::opRemove && component && component->Owner() == this &&
        dynamic_cast<TTreeViewItem*>(component)) {
        RemoveFreeNotification(component);
        return;
    }
    TStyledControl::Notification(component, operation);
}

void TTreeView::ChildrenChanged() {
    TStyledControl::ChildrenChanged();
    FItemsStale = true;
    ItemsChanged();
    if (!IsDestroying()) Changed(TChange::Items);
}
