#include "controls/tkrtreeview_class.h"

#include "controls/PalettePage.h"
#include "fmx/Palette.h"
#include "rtl/ScopeExit.h"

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

int TkrTreeView::CheckPassIn(TTreeView& tree, TCheckPass pass) {
    // One redraw for the whole pass: the native tree shows the new states at the bracket's end.
    const TUpdateScope update(tree);
    return ForEachItemIn(tree, [pass](TTreeViewItem* item) { ApplyCheckPass(pass, *item); });
}

int TkrTreeView::CheckAll() { return CheckPassIn(*this, TCheckPass::CheckAll); }
int TkrTreeView::CheckSelected() { return CheckPassIn(*this, TCheckPass::CheckSelected); }
int TkrTreeView::CheckUnselected() { return CheckPassIn(*this, TCheckPass::CheckUnselected); }
int TkrTreeView::UncheckAll() { return CheckPassIn(*this, TCheckPass::UncheckAll); }
int TkrTreeView::UncheckSelected() { return CheckPassIn(*this, TCheckPass::UncheckSelected); }
int TkrTreeView::UncheckUnselected() { return CheckPassIn(*this, TCheckPass::UncheckUnselected); }
int TkrTreeView::ToggleChecks() { return CheckPassIn(*this, TCheckPass::ToggleChecks); }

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
