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
