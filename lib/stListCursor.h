#pragma once
// The cursor block of the library's linked containers: {Index, Node} names the node at
// position Index, and holds {-1, none} while the container is empty. TLwList keeps one over
// its stListNode chain (the default); the tree container keeps one over its own nodes.
struct stListNode;

template <typename TNode = stListNode>
struct stListCursor {
    int Index = -1;
    TNode* Node = nullptr;
};

// The node at the index, walked from the cursor along the container's forward and backward
// links; none when the links end first.
template <typename TNode>
TNode* WalkFromCursor(const stListCursor<TNode>& cursor, int index, TNode* TNode::*next, TNode* TNode::*prev) {
    int position = cursor.Index;
    TNode* node = cursor.Node;
    while (node && position < index) {
        node = node->*next;
        ++position;
    }
    while (node && position > index) {
        node = node->*prev;
        --position;
    }
    return node;
}
