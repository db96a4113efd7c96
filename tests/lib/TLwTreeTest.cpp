// TLwTree: the creation order, the sibling and child chains, the data walk, the tree view fill,
// and KeyToTree against the real registry of the test's Wine prefix.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>

#include "ListProbe.h"
#include "controls/tkrtreeviewitem_class.h"
#include "fmx/TTreeView.h"
#include "lib/TLwList.h"
#include "lib/TLwRegistryFile.h"
#include "lib/TLwTree.h"

namespace {

// A node's text is one letter, its data that letter's item (see ListProbe.h).
std::string Text(const stTreeNode* node) { return node->NodeText.ToUtf8(); }

// The sibling chain from first as "A(B C) D", children in parentheses, after checking every link
// of the chain: back links, parents, UpLink on the first child only, LastChild and ChildCount.
std::string Chain(const stTreeNode* first, const stTreeNode* parent, const stTreeNode* last, int count,
                  std::string& problems) {
    // The problems go into a string instead of being asserted here, so that one comparison of
    // Describe's result reports the shape and the broken links together. The recursion goes one
    // call deeper per tree level, which suits shallow trees.
    std::string text;
    int seen = 0;
    const stTreeNode* previous = nullptr;
    for (const stTreeNode* node = first; node; previous = node, node = node->NextSibling) {
        if (node->PrevSibling != previous) problems += " !PrevSibling of " + Text(node);
        if (node->ParentNode != parent) problems += " !ParentNode of " + Text(node);
        // The first node of a chain must point up to the parent and its later siblings must hold
        // null. For the roots the parent is null, so the first root must hold null too.
        if (node->UpLink != (node == first ? parent : nullptr)) problems += " !UpLink of " + Text(node);
        if (seen++) text += " ";
        text += Text(node);
        // Either sign of children is enough to descend, so a mismatch is caught: a null FirstChild
        // with a ChildCount of 2 gives an empty nested chain, and 0 seen against 2 is reported.
        if (node->FirstChild || node->ChildCount) {
            text += "(";
            text += Chain(node->FirstChild, node, node->LastChild, node->ChildCount, problems);
            text += ")";
        }
    }
    // After the loop previous is the last node reached, or null for an empty chain, so an empty
    // chain needs a null last.
    if (previous != last) problems += " !last of the chain after " + text;
    // The roots have no parent to hold a count, so it is skipped for them; Describe passes 0 and
    // checks RootCount itself.
    if (parent && seen != count) problems += " !ChildCount " + std::to_string(count) + " of " + Text(parent);
    return text;
}

// The shape of the tree, then "|" and the creation order; problems with the links or the
// counts (roots, nodes, the cursor) follow as " !...".
std::string Describe(const TLwTree& tree) {
    std::string problems;
    // The first node created is also the first root, so FirstNode starts both the chain of roots
    // here and the creation order below.
    std::string text = Chain(tree.FirstNode(), nullptr, tree.LastRoot(), 0, problems) + " |";
    int count = 0;
    const stTreeNode* previous = nullptr;
    for (const stTreeNode* node = tree.FirstNode(); node; previous = node, node = node->NextNode, ++count) {
        if (node->PrevNode != previous) problems += " !PrevNode of " + Text(node);
        if (tree.NodeAt(count) != node) problems += " !NodeAt " + std::to_string(count);
        text += " ";
        text += Text(node);
    }
    if (previous != tree.LastNode()) problems += " !LastNode";
    if (count != tree.Count()) problems += " !Count " + std::to_string(tree.Count());
    int roots = 0;
    for (const stTreeNode* root = tree.FirstNode(); root; root = root->NextSibling) ++roots;
    if (roots != tree.RootCount()) problems += " !RootCount " + std::to_string(tree.RootCount());
    // This is read after the NodeAt calls above, so the lookups too must leave the cursor on node
    // 0. An empty tree has index -1 and no node.
    const bool cursorRight = count ? tree.Cursor().Index == 0 && tree.Cursor().Node == tree.FirstNode()
                                   : tree.Cursor().Index == -1 && !tree.Cursor().Node;
    if (!cursorRight) problems += " !cursor";
    // The count itself is one past the last index; in an empty tree this asks for NodeAt(0), which
    // must be null.
    if (tree.NodeAt(-1) || tree.NodeAt(count)) problems += " !NodeAt out of range";
    return text + problems;
}

// Each item gives one letter, so nodes without data still show: two of them are expected to give
// "00", not an empty string.
std::string Letters(const TLwList& list) {
    std::string text;
    for (int i = 0; i < list.Count(); ++i) text += Letter(list.ItemByPos(i));
    return text;
}

// The items of a tree view or of an item as "A(B C) D"; "!class" marks an item of another class.
template <class TParent>
std::string Items(const TParent& parent) {
    // A tree view and an item both offer Count and Items(i), so the same template serves the top
    // level and, by recursion, the levels below.
    std::string text;
    for (int i = 0; i < parent.Count(); ++i) {
        const TTreeViewItem* item = parent.Items(i);
        if (i) text += " ";
        text += item->Text().ToUtf8();
        if (!dynamic_cast<const TkrTreeViewItem*>(item)) text += "!class";
        if (item->Count()) {
            text += "(";
            text += Items(*item);
            text += ")";
        }
    }
    return text;
}

stTreeNode* Root(TLwTree& tree, char letter) { return tree.AddRoot(String(wchar_t(letter)), Item(letter)); }
stTreeNode* Child(TLwTree& tree, stTreeNode* parent, char letter) {
    return tree.AddChild(parent, String(wchar_t(letter)), Item(letter));
}
// Below a parent the new node goes right after the given one, but a sibling of a root goes to the
// end of the roots.
stTreeNode* Sibling(TLwTree& tree, stTreeNode* node, char letter) {
    return tree.InsertSibling(node, String(wchar_t(letter)), Item(letter));
}

}  // namespace

TEST(TLwTree, ANewTreeIsEmpty) {
    const auto tree = TLwTree::NewTree();
    EXPECT_EQ(tree->Count(), 0);
    EXPECT_EQ(tree->FirstNode(), nullptr);
    EXPECT_EQ(tree->LastNode(), nullptr);
    EXPECT_EQ(tree->LastRoot(), nullptr);
    EXPECT_EQ(tree->NodeAt(0), nullptr);
    // The chain of no roots is an empty string and Describe adds " |" to it, hence the leading
    // space.
    EXPECT_EQ(Describe(*tree), " |");
    EXPECT_EQ(tree->CollectData()->Count(), 0);
}

TEST(TLwTree, BuildsInCreationOrderAndCollectsDepthFirst) {
    // A case builds into an empty tree and states two orders: Shape ends with the order of
    // creation, Data has the order of the depth-first walk, and the two differ once a node is
    // added below an earlier branch.
    struct TBuildCase {
        const char* Name;
        std::function<void(TLwTree&)> Build;
        const char* Shape;  // Describe: shape | creation order
        const char* Data;   // CollectData
    };
    const TBuildCase cases[] = {
        {"one root", [](TLwTree& t) { Root(t, 'A'); }, "A | A", "A"},
        {"roots and children",
         [](TLwTree& t) {
             // D is created last but lies under B, so the creation order is A B C D while the data
             // walk gives A B D C.
             stTreeNode* a = Root(t, 'A');
             stTreeNode* b = Child(t, a, 'B');
             Root(t, 'C');
             Child(t, b, 'D');
         },
         "A(B(D)) C | A B C D", "ABDC"},
        {"sibling of the first root goes after the last root",
         [](TLwTree& t) {
             // B is already the last root when C is added beside A, so the result is A B C and not
             // A C B.
             stTreeNode* a = Root(t, 'A');
             Root(t, 'B');
             Sibling(t, a, 'C');
         },
         "A B C | A B C", "ABC"},
        {"sibling of the last child becomes the last child",
         [](TLwTree& t) {
             // LastChild of P has to move from B to C here; Chain reports it if it stays behind.
             stTreeNode* p = Root(t, 'P');
             Child(t, p, 'A');
             Sibling(t, Child(t, p, 'B'), 'C');
         },
         "P(A B C) | P A B C", "PABC"},
        {"sibling of a middle child keeps the chain",
         [](TLwTree& t) {
             // X lands between A and B, so the links of both neighbours change while LastChild
             // stays B. In creation order X still comes last.
             stTreeNode* p = Root(t, 'P');
             stTreeNode* a = Child(t, p, 'A');
             Child(t, p, 'B');
             Sibling(t, a, 'X');
         },
         "P(A X B) | P A B X", "PAXB"},
        {"sibling of an only child",
         [](TLwTree& t) { Sibling(t, Child(t, Root(t, 'P'), 'A'), 'B'); }, "P(A B) | P A B", "PAB"},
        {"three levels of single children",
         [](TLwTree& t) { Child(t, Child(t, Child(t, Root(t, 'A'), 'B'), 'C'), 'D'); }, "A(B(C(D))) | A B C D",
         "ABCD"},
        {"climbs back through several levels",
         [](TLwTree& t) {
             // F is created after D and E but collected before them. From C the walk has to climb
             // to B to find F, and from F to A to find D.
             stTreeNode* a = Root(t, 'A');
             Child(t, Child(t, a, 'B'), 'C');
             Child(t, Root(t, 'D'), 'E');
             Child(t, a, 'F');
         },
         "A(B(C) F) D(E) | A B C D E F", "ABCFDE"},
        {"nodes without data collect none", [](TLwTree& t) { t.AddChild(t.AddRoot(L"A"), L"B"); }, "A(B) | A B",
         "00"},
        {"cleared and built again",
         [](TLwTree& t) {
             Child(t, Root(t, 'A'), 'B');
             // Clear reports success with 0, and C, added next, must be the first node again, with
             // the counts and the cursor started anew.
             EXPECT_EQ(t.Clear(), 0);
             EXPECT_EQ(t.NodeAt(0), nullptr);
             Root(t, 'C');
         },
         "C | C", "C"},
    };
    for (const TBuildCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TLwTree tree;
        c.Build(tree);
        EXPECT_EQ(Describe(tree), c.Shape);
        EXPECT_EQ(Letters(*tree.CollectData()), c.Data);
    }
}

TEST(TLwTree, WalksADeepTreeWithoutRecursion) {
    // Describe is not used on this tree, because Chain would recurse once for each of the 100,000
    // levels.
    const int depth = 100000;
    TLwTree tree;
    stTreeNode* node = Root(tree, 'a');
    for (int i = 1; i < depth; ++i) node = Child(tree, node, 'b');
    Root(tree, 'c');

    const auto data = tree.CollectData();

    ASSERT_EQ(data->Count(), depth + 1);
    EXPECT_EQ(Letter(data->ItemByPos(depth - 1)), 'b');
    // The root c can be collected only after the walk has climbed from the deepest b back to the
    // top level.
    EXPECT_EQ(Letter(data->PeekLast()), 'c');
    // The a has index 0 and the b nodes 1 to 99,999, so index 100,000 is the root c.
    EXPECT_EQ(tree.NodeAt(depth), tree.LastRoot());
}

TEST(TLwTree, FillsATreeViewWithNestedItems) {
    TLwTree tree;
    stTreeNode* a = Root(tree, 'A');
    Child(tree, a, 'B');
    Child(tree, Child(tree, a, 'C'), 'E');
    Root(tree, 'D');
    // On the heap, as framework objects live: their delete tells the children first.
    const auto view = std::make_unique<TTreeView>(nullptr);

    EXPECT_EQ(tree.FillTreeView(view.get()), view.get());

    EXPECT_EQ(Items(*view), "A(B C(E)) D");
    // A top-level item has no owner, not even the view; a nested item is owned by its parent item.
    EXPECT_EQ(view->Items(0)->Owner(), nullptr);
    EXPECT_EQ(view->Items(0)->Items(1)->Owner(), view->Items(0));
    EXPECT_EQ(TLwTree().FillTreeView(view.get()), view.get());  // an empty tree adds nothing
    // A and D are still there, so filling from an empty tree does not clear the view either.
    EXPECT_EQ(view->Count(), 2);
}

TEST(TLwTree, FillsATreeViewWithTenThousandNodes) {
    TLwTree tree;
    // Each pass adds a root with one child: 10,000 nodes, but 5,000 items at the top level of the
    // view.
    for (int i = 0; i < 5000; ++i) Child(tree, Root(tree, 'a'), 'b');
    const auto view = std::make_unique<TTreeView>(nullptr);
    const DWORD start = GetTickCount();

    tree.FillTreeView(view.get());

    // The time is printed and not checked, so a slow machine does not fail the test. The unsigned
    // subtraction holds even if the tick count wraps around.
    std::cout << "filled in " << GetTickCount() - start << " ms\n";
    ASSERT_EQ(view->Count(), 5000);
    EXPECT_EQ(view->Items(4999)->Count(), 1);
    EXPECT_FALSE(view->IsUpdating());
}

// Each item added finds its tree view at once, however deep it is: 8,000 levels took 3.4 s
// when every added child looked for its tree view up the chain of its parents.
TEST(TLwTree, FillsATreeViewThousandsOfLevelsDeep) {
    const int depth = 8000;
    TLwTree tree;
    stTreeNode* node = Root(tree, 'a');
    for (int i = 1; i < depth; ++i) node = Child(tree, node, 'b');
    const auto view = std::make_unique<TTreeView>(nullptr);
    const DWORD start = GetTickCount();

    tree.FillTreeView(view.get());

    std::cout << depth << " levels filled in " << GetTickCount() - start << " ms\n";
    TTreeViewItem* item = view->Items(0);
    for (int level = 1; level < depth; ++level) {
        // An assertion that ends the test is needed here, since the next line takes the first
        // child without a check.
        ASSERT_EQ(item->Count(), 1) << level;
        item = item->Items(0);
    }
    EXPECT_EQ(item->Count(), 0);
    EXPECT_EQ(item->TreeView(), view.get());
    // Levels count from 1 at the top, so the item reached after 7,999 steps down is at level
    // 8,000.
    EXPECT_EQ(item->Level(), depth);
}

TEST(TLwTree, NodeCloneCopiesAndResetClears) {
    TLwTree tree;
    stTreeNode* a = Root(tree, 'A');
    Child(tree, a, 'B');
    const auto copy = a->Clone();
    EXPECT_EQ(copy->NodeText, String(L"A"));
    // The clone is shallow: it shares the child B with the original, so Reset may drop the link
    // but must not free the child.
    EXPECT_EQ(copy->FirstChild, a->FirstChild);
    EXPECT_EQ(copy->ChildCount, 1);
    EXPECT_EQ(copy->GetData(), Item('A'));
    copy->Reset();
    EXPECT_TRUE(copy->NodeText.IsEmpty());
    EXPECT_EQ(copy->FirstChild, nullptr);
    EXPECT_EQ(copy->ChildCount, 0);
    EXPECT_EQ(Describe(tree), "A(B) | A B");  // the original is untouched
}

namespace {

// The fixture deletes everything under this key, so the path must belong to these tests alone.
const String TreeKey = L"Software\\CorvantaKeyToTreeTest";

class KeyToTreeTest : public ::testing::Test {
protected:
    // Remains of a run that was cut short would add nodes to the tree. The result is ignored,
    // since normally there is no such key.
    void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, TreeKey.c_str()); }
    void TearDown() override {
        RegDeleteTreeW(HKEY_CURRENT_USER, TreeKey.c_str());
        RegDeleteKeyW(HKEY_CURRENT_USER, TreeKey.c_str());
    }
    static void Seed(const String& key, const String& value) {
        const wchar_t data[] = L"x";
        // RegSetKeyValueW creates the key when it is missing, so no key has to be made first. A
        // failed assertion leaves Seed only, not the test that called it. The size counts the
        // terminating null, as REG_SZ data should.
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), value.c_str(), REG_SZ, data, sizeof data),
                  ERROR_SUCCESS);
    }
};

}  // namespace

TEST_F(KeyToTreeTest, ValuesThenSubkeysWithTheirOwnLevels) {
    // Seeded in name order: Wine lists names sorted, Windows in creation order.
    Seed(TreeKey, L"Alpha");
    Seed(TreeKey, L"Beta");
    Seed(TreeKey + L"\\Sub", L"Gamma");
    Seed(TreeKey + L"\\Sub\\Deep", L"Omega");
    Seed(TreeKey + L"\\Tail", L"Zeta");
    TRegistry registry(KEY_ALL_ACCESS);
    const TLwRegistryFile file(&registry);

    const auto tree = file.KeyToTree(HKEY_CURRENT_USER, TreeKey);

    // The nodes carry the names of values and keys, not the data "x". Values come before subkeys,
    // and a subkey is filled before the next one starts: Omega precedes Tail in creation order
    // too.
    EXPECT_EQ(Describe(*tree),
              "Alpha Beta Sub(Gamma Deep(Omega)) Tail(Zeta) | Alpha Beta Sub Gamma Deep Omega Tail Zeta");
    EXPECT_EQ(registry.CurrentKey(), nullptr);  // the file's own registry object is not used
}

TEST_F(KeyToTreeTest, AKeyThatDoesNotOpenGivesAnEmptyTree) {
    TRegistry registry(KEY_ALL_ACCESS);
    // The tree outlives the temporary TLwRegistryFile that made it, and a failed open gives a tree
    // without nodes, not a null pointer.
    const auto tree = TLwRegistryFile(&registry).KeyToTree(HKEY_CURRENT_USER, TreeKey + L"\\Missing");
    EXPECT_EQ(tree->Count(), 0);
}
