// The tree-view routines on the framework's tree view: counts and walk order of the demo tree,
// the check passes by selection state at every depth, the tag walk over a package-like tree,
// the numbered items.
#include <gtest/gtest.h>

#include <vector>

#include "fmx/Fmx.h"
#include "lib/TreeViewRoutines.h"

namespace {

// The parent is passed twice because the constructor argument and AddObject do different jobs: the
// first names the owner, the second puts the item into the tree as the last child. The new item is
// returned so that calls can be nested. The tag is kept as a plain pointer, so the tests declare
// their tag objects before the tree and they outlive it.
TTreeViewItem* Add(TFmxObject* parent, const wchar_t* text, TObject* tag = nullptr) {
    auto* item = new TTreeViewItem(parent);
    item->SetText(text);
    item->SetTagObject(tag);
    parent->AddObject(item);
    return item;
}

// Joins the texts in the order of the visits, so one comparison checks the order, the texts and
// that no item is missed or visited twice.
String Walk(TTreeView& tree) {
    String order;
    TreeForEach(tree, [&](TTreeViewItem* item) { order += item->Text() + L";"; });
    return order;
}

// "1" per checked item, in pre-order.
String Checks(TTreeView& tree) {
    String result;
    TreeForEach(tree, [&](TTreeViewItem* item) { result += item->IsChecked() ? L"1" : L"0"; });
    return result;
}

// A tag object that records its own name when handed over.
class TNamedTag : public TObject {
public:
    explicit TNamedTag(const wchar_t* name) : Name(name) {}
    String Name;
};

}  // namespace

// TreeItemCount covers all levels, while Count gives only the direct children. TreeSubItemCount
// leaves out the item it is asked about, so the total is 2 roots + 7 + 9 = 18.
TEST(TreeViewRoutines, DemoTreeCountsAndWalkOrder) {
    TTreeView tree(nullptr);
    TreeBuildDemo(&tree);
    EXPECT_EQ(TreeItemCount(tree), 18);
    // An ASSERT, because the lines below index both roots.
    ASSERT_EQ(tree.Count(), 2);
    EXPECT_EQ(TreeSubItemCount(*tree.Items(0)), 7);
    EXPECT_EQ(TreeSubItemCount(*tree.Items(1)), 9);
    EXPECT_EQ(TreeSubItemCount(*tree.Items(0)->Items(0)), 0);
    EXPECT_TRUE(tree.Items(0)->IsExpanded());
    EXPECT_TRUE(tree.Items(1)->IsExpanded());
    EXPECT_EQ(Walk(tree),
              L"Root 1;Sub root 1:0;Sub root 1:1;Sub root 1:2;Sub root 11:0;Sub root 11:1;Sub root 11:2;"
              L"Sub root 1:3;Root 2;Sub root 2:0;Sub root 2:1;Sub root 21:0;Sub root 21:1;Sub root 2:2;"
              L"Sub root 2:3;Sub root 23:0;Sub root 23:1;Sub root 2:4;");

    TTreeView empty(nullptr);
    EXPECT_EQ(TreeItemCount(empty), 0);
    EXPECT_EQ(Walk(empty), L"");
    EXPECT_EQ(TreeCheckAll(empty), 0);
    EXPECT_EQ(TreeToggleChecks(empty), 0);
}

// The digits stand for G, A, B and L in that order. A pass changes only the items its rule picks
// and leaves the others as they were: "check unselected" sets G and B, and A keeps its earlier
// check, giving 1110. Toggle inverts all four, so 0100 becomes 1011.
TEST(TreeViewRoutines, PassesFollowTheirRulesAtEveryDepth) {
    // Group G (A, B), leaf L: checks before 0100, A and L selected.
    struct TPassCase {
        const char* Name;
        int (*Pass)(TTreeView&);
        const wchar_t* Checks;
    };
    const TPassCase cases[] = {
        {"check all", TreeCheckAll, L"1111"},
        {"check selected", TreeCheckSelected, L"0101"},
        {"check unselected", TreeCheckUnselected, L"1110"},
        {"uncheck all", TreeUncheckAll, L"0000"},
        {"uncheck selected", TreeUncheckSelected, L"0000"},
        {"uncheck unselected", TreeUncheckUnselected, L"0100"},
        {"toggle", TreeToggleChecks, L"1011"},
    };
    for (const TPassCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Built anew for each row, since a pass changes the checks that the next row relies on.
        TTreeView tree(nullptr);
        // A and L must be selected at the same time; with single selection, choosing L would drop
        // A.
        tree.SetMultiSelect(true);
        TTreeViewItem* group = Add(&tree, L"G");
        TTreeViewItem* a = Add(group, L"A");
        Add(group, L"B");
        TTreeViewItem* leaf = Add(&tree, L"L");
        a->SetIsSelected(true);
        leaf->SetIsSelected(true);
        a->SetIsChecked(true);
        EXPECT_EQ(c.Pass(tree), 0);
        EXPECT_EQ(Checks(tree), c.Checks);
    }
}

TEST(TreeViewRoutines, PassesSeeWhatTheCheckHandlerChanged) {
    TTreeView tree(nullptr);
    TTreeViewItem* group = Add(&tree, L"G");
    Add(group, L"A");
    Add(Add(group, L"B"), L"B1");
    Add(&tree, L"R2");
    int events = 0;
    // The handler passes an item's state on to its direct children. Setting a child raises the
    // event again for that child, and so the change reaches B1 as well.
    tree.OnChangeCheck = [&](TObject* sender) {
        ++events;
        auto* item = static_cast<TTreeViewItem*>(sender);
        for (int i = 0; i < item->Count(); ++i) item->Items(i)->SetIsChecked(item->IsChecked());
    };
    TreeCheckAll(tree);
    EXPECT_EQ(Checks(tree), L"11111");
    // One event per item: when the walk arrives at A, B and B1, the handler has already checked
    // them, and setting the same state again raises nothing.
    EXPECT_EQ(events, 5);
    TreeUncheckAll(tree);
    // Toggle: G checks its descendants, which the walk then inverts again one by one.
    TreeToggleChecks(tree);
    // From 00000, G turns on and the handler turns on A, B and B1. The walk then turns A off,
    // turns B off and B1 with it, turns B1 on again, and finally turns on R2.
    EXPECT_EQ(Checks(tree), L"10011");
}

// A top-level item without a tag is not handed over, but its children are still visited.
TEST(TreeViewRoutines, TagWalkHandsEveryPackageTagAndClearsIt) {
    // Package items and the groups CBuilder and Delphi (no tags) with tagged children.
    TNamedTag p1(L"p1"), p2(L"p2"), c1(L"c1"), d1(L"d1"), d2(L"d2");
    TTreeView tree(nullptr);
    Add(&tree, L"p1", &p1);
    Add(&tree, L"p2", &p2);
    TTreeViewItem* cbuilder = Add(&tree, L"CBuilder");
    Add(cbuilder, L"c1", &c1);
    TTreeViewItem* delphi = Add(&tree, L"Delphi");
    Add(delphi, L"d1", &d1);
    Add(delphi, L"d2", &d2);
    String seen;
    // The cast relies on the tree holding no tags but TNamedTag objects.
    EXPECT_EQ(TreeForEachTag(tree, [&](TObject* tag) { seen += static_cast<TNamedTag*>(tag)->Name + L";"; }), 0);
    EXPECT_EQ(seen, L"p1;p2;c1;d1;d2;");
    String tagged;
    TreeForEach(tree, [&](TTreeViewItem* item) {
        if (item->TagObject()) tagged += item->Text();
    });
    EXPECT_EQ(tagged, L"");
}

// Below the top level a missing tag ends the branch: neither the untagged child nor anything under
// it is handed over, while the walk goes on with the next sibling.
TEST(TreeViewRoutines, TagWalkPassesOverAnUntaggedChildAndItsSubtree) {
    TNamedTag top(L"top"), below(L"below"), sibling(L"sibling");
    TTreeView tree(nullptr);
    TTreeViewItem* root = Add(&tree, L"root", &top);
    TTreeViewItem* untagged = Add(root, L"untagged");
    TTreeViewItem* hidden = Add(untagged, L"below", &below);
    Add(root, L"sibling", &sibling);
    String seen;
    TreeForEachTag(tree, [&](TObject* tag) { seen += static_cast<TNamedTag*>(tag)->Name + L";"; });
    EXPECT_EQ(seen, L"top;sibling;");
    // The skipped item keeps its tag, so clearing happens only together with handing over.
    EXPECT_EQ(hidden->TagObject(), &below);
    EXPECT_EQ(root->TagObject(), nullptr);
}

// New items follow the existing children, and the numbers start at 0 in each call however many
// children there are. A count of 0 or less adds nothing.
TEST(TreeViewRoutines, NumberedItemsGoLast) {
    TTreeView tree(nullptr);
    TTreeViewItem* item = Add(&tree, L"parent");
    Add(item, L"first");
    TreeAddNumberedItems(item, 0);
    TreeAddNumberedItems(item, -1);
    EXPECT_EQ(item->Count(), 1);
    TreeAddNumberedItems(item, 2);
    ASSERT_EQ(item->Count(), 3);
    EXPECT_EQ(item->Items(1)->Text(), L"Item 0");
    EXPECT_EQ(item->Items(2)->Text(), L"Item 1");
    // The tree itself can be the parent too; the item then lands at the top level.
    TreeAddNumberedItems(&tree, 1);
    EXPECT_EQ(Walk(tree), L"parent;first;Item 0;Item 1;Item 0;");
}
