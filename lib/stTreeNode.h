#pragma once
// One node of the tree container TLwTree: a text, the user's data pointer (never owned) and the
// links of three chains: its siblings, its children and the tree's creation order. Only a
// parent's first child holds the parent in UpLink; the tree container keeps the links true.
#include <memory>

#include "rtl/String.h"

struct stTreeNode {
    String NodeText;
    stTreeNode* ParentNode = nullptr;
    stTreeNode* UpLink = nullptr;
    stTreeNode* PrevSibling = nullptr;
    stTreeNode* PrevNode = nullptr;
    stTreeNode* NextNode = nullptr;
    stTreeNode* NextSibling = nullptr;
    stTreeNode* FirstChild = nullptr;
    void* Data = nullptr;
    stTreeNode* LastChild = nullptr;
    int ChildCount = 0;

    stTreeNode() = default;
    stTreeNode(const stTreeNode&) = delete;
    stTreeNode& operator=(const stTreeNode&) = delete;
    ~stTreeNode() { Reset(); }

    void* GetData() const { return Data; }
    // A new node with the same text, links, data and child count; nothing links back to it.
    std::unique_ptr<stTreeNode> Clone() const;
    // Empties the text and clears every link and the child count (the data stays).
    void Reset();
};
