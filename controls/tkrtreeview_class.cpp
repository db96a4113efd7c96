/*
 * Walks the tree depth first, each parent before its children, and builds the check operations on
 * that walk. ForEachItem passes this tree to ForEachItemIn, which visits the top-level items and
 * leaves the levels below to the recursive ForEachChild. AnyChecked has a walk of its own, which
 * can stop at the first checked item.
 */
#include "controls/tkrtreeview_class.h"

#include "controls/PalettePage.h"
#include "fmx/Palette.h"

FMX_PUBLISHED(TkrTreeView) { return {}; }

TkrTreeView::TkrTreeView(TComponent* owner) : TTreeView(owner) {}

int TkrTreeView::ForEachItem(const TItemCallback& callback) { return ForEachItemIn(*this, callback); }

int TkrTreeView::ForEachItemIn(TTreeView& tree, const TItemCallback& callback) {
    // Read once: top-level items that the callback appends are not visited.
    const int count = tree.Count();
    for (int i = 0; i < count; ++i) {
        // Positions are read afresh: an item the callback took away is not visited.
        TTreeViewItem* item = tree.Items(i);
        if (!item) continue;
        callback(item);
        // The child count is read after the callback, so children it added to this item are
        // visited; the callback must leave the item itself alive.
        if (item->Count() > 0) ForEachChild(*item, callback);
    }
    return 0;
}

void TkrTreeView::ForEachChild(TTreeViewItem& item, const TItemCallback& callback) {
    const int count = item.Count();
    for (int j = 0; j < count; ++j) {
        TTreeViewItem* child = item.Items(j);
        if (!child) continue;
        callback(child);
        if (child->Count() > 0) ForEachChild(*child, callback);
    }
}

int TkrTreeView::CheckAll() {
    return ForEachItem([](TTreeViewItem* item) {
        if (!item->IsChecked()) item->SetIsChecked(true);
    });
}

int TkrTreeView::CheckSelected() {
    return ForEachItem([](TTreeViewItem* item) {
        if (item->IsSelected() && !item->IsChecked()) item->SetIsChecked(true);
    });
}

int TkrTreeView::CheckUnselected() {
    return ForEachItem([](TTreeViewItem* item) {
        if (!item->IsSelected() && !item->IsChecked()) item->SetIsChecked(true);
    });
}

int TkrTreeView::UncheckAll() {
    return ForEachItem([](TTreeViewItem* item) {
        if (item->IsChecked()) item->SetIsChecked(false);
    });
}

int TkrTreeView::UncheckSelected() {
    return ForEachItem([](TTreeViewItem* item) {
        if (item->IsSelected() && item->IsChecked()) item->SetIsChecked(false);
    });
}

int TkrTreeView::UncheckUnselected() {
    return ForEachItem([](TTreeViewItem* item) {
        if (!item->IsSelected() && item->IsChecked()) item->SetIsChecked(false);
    });
}

int TkrTreeView::ToggleChecks() {
    return ForEachItem([](TTreeViewItem* item) { item->SetIsChecked(!item->IsChecked()); });
}

// An item counts through its own check or one at a level below it; an empty tree gives false.
bool TkrTreeView::AnyChecked() const {
    for (int i = 0; i < Count(); ++i) {
        const TTreeViewItem* item = Items(i);
        if (item && (item->IsChecked() || AnyCheckedBelow(*item))) return true;
    }
    return false;
}

// Leaves out the item's own check, which the callers test first; the recursion ends at items
// without children.
bool TkrTreeView::AnyCheckedBelow(const TTreeViewItem& item) {
    for (int j = 0; j < item.Count(); ++j) {
        const TTreeViewItem* child = item.Items(j);
        if (child && (child->IsChecked() || AnyCheckedBelow(*child))) return true;
    }
    return false;
}

void TkrTreeView::Register() { RegisterComponents(KestrunePalettePage, {ClassOf<TkrTreeView>()}); }
