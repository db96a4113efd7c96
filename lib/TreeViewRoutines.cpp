#include "lib/TreeViewRoutines.h"

#include "controls/tkrtreeview_class.h"

namespace {

int CheckPass(TTreeView& treeView, TCheckPass pass) {
    if (treeView.Count() == 0) return 0;
    return TkrTreeView::CheckPassIn(treeView, pass);
}

void ForEachChildTag(TTreeViewItem& item, const TTreeTagCallback& callback) {
    const int count = item.Count();
    for (int j = 0; j < count; ++j) {
        TTreeViewItem* child = item.Items(j);
        // A missing child and a child without a tag are skipped alike, and the skip comes before
        // the recursion, so tags deeper in that branch stay set.
        if (!child || !child->TagObject()) continue;
        TObject* tag = child->TagObject();
        callback(tag);
        // Cleared after the callback returns and before the descent, so a second walk does not
        // hand out the same object again.
        child->SetTagObject(nullptr);
        if (child->Count() > 0) ForEachChildTag(*child, callback);
    }
}

TTreeViewItem* AddItem(TFmxObject* parent, const String& text) {
    // The parent is passed as owner here and becomes the visual parent through AddObject below;
    // the returned pointer is for adding children or expanding, not for deleting.
    auto* item = new TTreeViewItem(parent);
    item->SetText(text);
    parent->AddObject(item);
    return item;
}

}  // namespace

int TreeItemCount(const TTreeView& treeView) {
    int count = 0;
    // The 1 stands for the top-level item itself. For the demo tree, Root 1 gives 1 + 7 and Root 2
    // gives 1 + 9, 18 together.
    for (int i = 0; i < treeView.Count(); ++i) count += 1 + TreeSubItemCount(*treeView.Items(i));
    return count;
}

int TreeSubItemCount(const TTreeViewItem& item) {
    int count = 0;
    for (int j = 0; j < item.Count(); ++j) count += 1 + TreeSubItemCount(*item.Items(j));
    return count;
}

int TreeCheckAll(TTreeView& treeView) { return CheckPass(treeView, TCheckPass::CheckAll); }
int TreeCheckSelected(TTreeView& treeView) { return CheckPass(treeView, TCheckPass::CheckSelected); }
int TreeCheckUnselected(TTreeView& treeView) { return CheckPass(treeView, TCheckPass::CheckUnselected); }
int TreeUncheckAll(TTreeView& treeView) { return CheckPass(treeView, TCheckPass::UncheckAll); }
int TreeUncheckSelected(TTreeView& treeView) { return CheckPass(treeView, TCheckPass::UncheckSelected); }
int TreeUncheckUnselected(TTreeView& treeView) { return CheckPass(treeView, TCheckPass::UncheckUnselected); }
int TreeToggleChecks(TTreeView& treeView) { return CheckPass(treeView, TCheckPass::ToggleChecks); }

int TreeForEachTag(TTreeView& treeView, const TTreeTagCallback& callback) {
    const int count = treeView.Count();
    for (int i = 0; i < count; ++i) {
        TTreeViewItem* item = treeView.Items(i);
        if (!item) continue;
        if (TObject* tag = item->TagObject()) {
            callback(tag);
            item->SetTagObject(nullptr);
        }
        // Outside the tag test on purpose of the walk: a top-level item without a tag still has
        // its children visited, unlike the deeper levels.
        if (item->Count() > 0) ForEachChildTag(*item, callback);
    }
    return 0;
}

int TreeForEach(TTreeView& treeView, const TTreeItemCallback& callback) {
    return TkrTreeView::ForEachItemIn(treeView, callback);
}

void TreeAddNumberedItems(TFmxObject* parent, int n) {
    for (int i = 0; i < n; ++i) AddItem(parent, L"Item " + IntToStr(i));
}

void TreeBuildDemo(TFmxObject* parent) {
    TTreeViewItem* root1 = AddItem(parent, L"Root 1");
    for (int i = 0; i <= 3; ++i) {
        TTreeViewItem* sub = AddItem(root1, L"Sub root 1:" + IntToStr(i));
        if (i == 2) {
            for (int k = 0; k <= 2; ++k) AddItem(sub, L"Sub root 11:" + IntToStr(k));
        }
    }
    root1->Expand();
    TTreeViewItem* root2 = AddItem(parent, L"Root 2");
    for (int i = 0; i <= 4; ++i) {
        TTreeViewItem* sub = AddItem(root2, L"Sub root 2:" + IntToStr(i));
        if (i == 1 || i == 3) {
            // The parent's index is part of the text: under i = 3 the items read "Sub root 23:0"
            // and "Sub root 23:1".
            for (int k = 0; k <= 1; ++k) AddItem(sub, L"Sub root 2" + IntToStr(i) + L":" + IntToStr(k));
        }
    }
    root2->Expand();
}
