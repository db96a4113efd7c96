#pragma once
// The library's tree container: nodes of (text, data) added as roots, as last children of a
// node or as further siblings of a node. Every node is also chained in creation order, which
// gives it an index. The tree owns its nodes and never frees or copies the data pointers.
//
// The cursor block names index 0 and the first node once the tree has one (-1 and none while
// it is empty); lookups walk from it and never move it. The walks here are loops, not
// recursion, so a tree of any depth is walked without exhausting the stack.
#include <memory>

#include "lib/stListCursor.h"
#include "lib/stTreeNode.h"
#include "rtl/String.h"

class TLwList;
class TTreeView;

class TLwTree {
public:
    TLwTree();
    ~TLwTree();
    TLwTree(const TLwTree&) = delete;
    TLwTree& operator=(const TLwTree&) = delete;

    static std::unique_ptr<TLwTree> NewTree();

    // Node arguments must be nodes of this tree.
    stTreeNode* AddRoot(String text, void* data = nullptr);
    stTreeNode* AddChild(stTreeNode* parent, String text, void* data = nullptr);
    // A root given: the new node goes after the last root. A child given: the new node goes
    // right behind it among its siblings (the parent's last child when the given one was).
    stTreeNode* InsertSibling(stTreeNode* node, String text, void* data = nullptr);
    int Clear();

    int Count() const { return FNodeCount; }
    int RootCount() const { return FRootCount; }
    stTreeNode* FirstNode() const { return FFirstNode; }
    stTreeNode* LastNode() const { return FLastNode; }
    stTreeNode* LastRoot() const { return FLastRoot; }
    const stListCursor<stTreeNode>& Cursor() const { return *FCursorCache; }
    // The node at a creation index; none outside 0..Count()-1.
    stTreeNode* NodeAt(int index) const;

    // Every node's data pointer (none included), depth first: each node before its children.
    std::unique_ptr<TLwList> CollectData() const;
    // One TkrTreeViewItem per node, nested as the tree; only the texts are passed on.
    TTreeView* FillTreeView(TTreeView* treeView) const;

private:
    static std::unique_ptr<stTreeNode> NewNode(String text, void* data, stTreeNode* parent);
    // Links the node behind the last node of the creation chain (the first node of an empty tree).
    stTreeNode* AppendToCreationChain(std::unique_ptr<stTreeNode> node);
    stTreeNode* AppendRoot(std::unique_ptr<stTreeNode> node);

    stTreeNode* FFirstNode = nullptr;
    stTreeNode* FLastNode = nullptr;
    int FNodeCount = 0;
    std::unique_ptr<stListCursor<stTreeNode>> FCursorCache;
    stTreeNode* FLastRoot = nullptr;
    int FRootCount = 0;
};
