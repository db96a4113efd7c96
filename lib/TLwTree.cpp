/*
 * Keeps each node in two structures at once: a flat chain in creation order, which owns the nodes
 * and serves index lookup and freeing, and the sibling and child links that form the tree. Adding
 * a node sets its tree links and passes it through AppendToCreationChain, which takes ownership.
 * CollectData and FillTreeView follow the tree links instead, parents before their children. Only
 * a first child carries UpLink, so climbing goes back along the siblings before it goes up.
 */
#include "lib/TLwTree.h"

#include <utility>
#include <vector>

#include "controls/tkrtreeviewitem_class.h"
#include "fmx/TTreeView.h"
#include "lib/TLwList.h"
#include "rtl/ScopeExit.h"

TLwTree::TLwTree() : FCursorCache(std::make_unique<stListCursor<stTreeNode>>()) {}

TLwTree::~TLwTree() { Clear(); }

std::unique_ptr<TLwTree> TLwTree::NewTree() { return std::make_unique<TLwTree>(); }

std::unique_ptr<stTreeNode> TLwTree::NewNode(String text, void* data, stTreeNode* parent) {
    auto node = std::make_unique<stTreeNode>();
    node->NodeText = std::move(text);
    node->Data = data;
    node->ParentNode = parent;
    return node;
}

// New nodes go to the end whatever their place in the tree, so existing indexes never shift and
// the cursor needs setting only for the first node.
stTreeNode* TLwTree::AppendToCreationChain(std::unique_ptr<stTreeNode> owned) {
    stTreeNode* node = owned.release();
    if (!FFirstNode) {
        FFirstNode = FLastNode = node;
        FNodeCount = 1;
        *FCursorCache = {0, node};
        return node;
    }
    node->PrevNode = FLastNode;
    FLastNode->NextNode = node;
    FLastNode = node;
    ++FNodeCount;
    return node;
}

stTreeNode* TLwTree::AppendRoot(std::unique_ptr<stTreeNode> owned) {
    // An empty chain also means no roots, since a child can only be added below an existing node.
    if (!FFirstNode) {
        stTreeNode* node = AppendToCreationChain(std::move(owned));
        FLastRoot = node;
        FRootCount = 1;
        return node;
    }
    owned->PrevSibling = FLastRoot;
    stTreeNode* node = AppendToCreationChain(std::move(owned));
    FLastRoot->NextSibling = node;
    FLastRoot = node;
    ++FRootCount;
    return node;
}

stTreeNode* TLwTree::AddRoot(String text, void* data) { return AppendRoot(NewNode(std::move(text), data, nullptr)); }

// The parent must not be null. A later child hangs on its previous sibling and gets no UpLink;
// ParentNode is set on every child.
stTreeNode* TLwTree::AddChild(stTreeNode* parent, String text, void* data) {
    auto owned = NewNode(std::move(text), data, parent);
    if (parent->LastChild) {
        owned->PrevSibling = parent->LastChild;
        stTreeNode* node = AppendToCreationChain(std::move(owned));
        parent->LastChild->NextSibling = node;
        parent->LastChild = node;
        ++parent->ChildCount;
        return node;
    }
    owned->UpLink = parent;
    stTreeNode* node = AppendToCreationChain(std::move(owned));
    parent->FirstChild = parent->LastChild = node;
    parent->ChildCount = 1;
    return node;
}

stTreeNode* TLwTree::InsertSibling(stTreeNode* node, String text, void* data) {
    stTreeNode* parent = node->ParentNode;
    // A new sibling of a root goes behind the last root, not right behind the given node.
    if (!parent) return AppendRoot(NewNode(std::move(text), data, nullptr));
    auto owned = NewNode(std::move(text), data, parent);
    // Right behind the given node; what followed it now follows the new node, so no sibling
    // drops out of the chain when the given node is not the last child.
    owned->PrevSibling = node;
    // Must be read before node->NextSibling is pointed at the new node below, or the rest of the
    // siblings would be lost.
    owned->NextSibling = node->NextSibling;
    stTreeNode* added = AppendToCreationChain(std::move(owned));
    if (added->NextSibling) {
        added->NextSibling->PrevSibling = added;
    } else {
        parent->LastChild = added;
    }
    node->NextSibling = added;
    ++parent->ChildCount;
    return added;
}

int TLwTree::Clear() {
    // The creation chain reaches every node without recursion, however deep the tree is; the next
    // link is read before the node is deleted.
    for (stTreeNode* node = FFirstNode; node;) {
        stTreeNode* next = node->NextNode;
        node->Reset();
        delete node;
        node = next;
    }
    FFirstNode = FLastNode = FLastRoot = nullptr;
    FNodeCount = 0;
    FRootCount = 0;
    *FCursorCache = {};
    return 0;
}

// The index counts nodes in creation order, not in the order the tree shows them.
stTreeNode* TLwTree::NodeAt(int index) const {
    if (index < 0 || index >= FNodeCount) return nullptr;
    return WalkFromCursor(*FCursorCache, index, &stTreeNode::NextNode, &stTreeNode::PrevNode);
}

// Visits each node before its children and children before the next sibling: root R1 with children
// A and B, then root R2, gives the data of R1, A, B, R2. Null data pointers are added too, so the
// list has one item per node.
std::unique_ptr<TLwList> TLwTree::CollectData() const {
    auto list = std::make_unique<TLwList>();
    stTreeNode* node = FFirstNode;
    if (!node) return list;
    list->Add(node->Data);
    for (;;) {
        if (node->FirstChild) {
            node = node->FirstChild;
        } else if (node->NextSibling) {
            node = node->NextSibling;
        } else {
            // Climb until an ancestor has a next sibling; the first root ends the walk.
            for (;;) {
                while (node->PrevSibling) node = node->PrevSibling;
                if (!node->UpLink) return list;
                node = node->UpLink;
                if (node->NextSibling) break;
            }
            node = node->NextSibling;
        }
        list->Add(node->Data);
    }
}

// Uses its own stack in place of recursion, with at most one entry per tree level. Nothing here
// clears the view, so items it already holds stay.
TTreeView* TLwTree::FillTreeView(TTreeView* treeView) const {
    // Each entry: the next node of a sibling chain still to fill and the item that is its parent
    // (none for the roots, which go to the tree view).
    struct TPending {
        stTreeNode* Node;
        TTreeViewItem* ParentItem;
    };
    std::vector<TPending> pending;
    const TUpdateScope<TTreeView> update(*treeView);  // one redraw for the whole fill
    if (FFirstNode) pending.push_back({FFirstNode, nullptr});
    while (!pending.empty()) {
        TPending& top = pending.back();
        // Both fields are copied out because the entry may be popped, or moved by a growing
        // vector, before the item is finished.
        stTreeNode* node = top.Node;
        TTreeViewItem* parentItem = top.ParentItem;
        // The entry advances to the next sibling before the children are pushed on top of it, so a
        // node's whole subtree is filled before that sibling.
        if (node->NextSibling) {
            top.Node = node->NextSibling;
        } else {
            pending.pop_back();
        }
        auto item = std::make_unique<TkrTreeViewItem>(parentItem);
        item->SetText(node->NodeText);
        if (parentItem) {
            item->SetParent(parentItem);
        } else {
            item->SetParent(treeView);
        }
        TTreeViewItem* added = item.release();  // its parent frees it now
        if (node->FirstChild) pending.push_back({node->FirstChild, added});
    }
    return treeView;
}
