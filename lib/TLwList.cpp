/*
 * Implements a doubly linked list of untyped pointers, with a cursor that pairs one position with
 * its node. LinkBefore and Unlink change only the links; their callers keep the node count and the
 * cursor in step. The rule to preserve is that in a list with items the cursor's Index is the true
 * position of its Node, because WalkTo and IndexOf rely on it. The list owns its nodes but never
 * frees the items they point to.
 */
#include "lib/TLwList.h"

#include <cstdio>
#include <utility>

TLwList::TLwList() : FCursorCache(std::make_unique<stListCursor<>>()) {}

TLwList::~TLwList() { FreeChain(FFirstNode); }

void TLwList::FreeChain(stListNode* first) {
    while (first) {
        // The successor has to be read before the node is deleted.
        stListNode* next = first->Next;
        delete first;
        first = next;
    }
}

// Drops the chain without freeing it, so its nodes must already be freed or belong to someone
// else.
void TLwList::ForgetChain() {
    FFirstNode = nullptr;
    FLastNode = nullptr;
    FNodeCount = 0;
    ResetCursor();
}

stListNode* TLwList::WalkTo(int index) const {
    return WalkFromCursor(*FCursorCache, index, &stListNode::Next, &stListNode::Prev);
}

void TLwList::LinkBefore(stListNode* first, stListNode* last, stListNode* before) {
    // Links an already connected run first..last in front of a node; null means at the end. The
    // old neighbour is read here, before the links that lead to it are overwritten.
    stListNode* prev = before ? before->Prev : FLastNode;
    first->Prev = prev;
    last->Next = before;
    if (prev) prev->Next = first;
    else FFirstNode = first;
    if (before) before->Prev = last;
    else FLastNode = last;
}

void TLwList::Unlink(stListNode* first, stListNode* last) {
    if (first->Prev) first->Prev->Next = last->Next;
    else FFirstNode = last->Next;
    if (last->Next) last->Next->Prev = first->Prev;
    else FLastNode = first->Prev;
    // The run stays connected inside and only its outer ends are cleared, so LinkBefore can put it
    // back elsewhere.
    first->Prev = nullptr;
    last->Next = nullptr;
}

void TLwList::DeleteNodeAt(stListNode* node, int index) {
    // Unlink clears node->Next, so the follower is saved first. The index must be the node's real
    // position, as the cursor is corrected from it.
    stListNode* follower = node->Next;
    Unlink(node, node);
    delete node;
    --FNodeCount;
    // With the cursor at 3, deleting 1 leaves it on the same node, now at 2. Deleting 3 moves it
    // to the node that slides into 3, or, if 3 was the last position, to the new last node at 2.
    stListCursor<>& cursor = *FCursorCache;
    if (FNodeCount == 0) {
        ResetCursor();
    } else if (index < cursor.Index) {
        --cursor.Index;
    } else if (index == cursor.Index) {
        if (follower) cursor.Node = follower;
        else cursor = {cursor.Index - 1, FLastNode};
    }
}

int TLwList::Clear() {
    FreeChain(FFirstNode);
    ForgetChain();
    return 0;
}

int TLwList::Add(void* item) {
    auto* node = new stListNode{nullptr, nullptr, item};
    LinkBefore(node, node, nullptr);
    // Appending shifts no position, so the cursor needs setting only when the first node arrives.
    if (++FNodeCount == 1) *FCursorCache = {0, node};
    return 0;
}

int TLwList::AddEmpty() { return Add(nullptr); }

int TLwList::AddFirst(void* item) {
    auto* node = new stListNode{nullptr, nullptr, item};
    LinkBefore(node, node, FFirstNode);
    // Every old node moves up by one. A cursor at 2 follows its node to 3, while a cursor at 0
    // stays there and takes the new first node.
    stListCursor<>& cursor = *FCursorCache;
    if (++FNodeCount == 1) cursor = {0, node};
    else if (cursor.Index > 0) ++cursor.Index;
    else cursor.Node = node;
    return 0;
}

int TLwList::Insert(int index, void* item) {
    if (!IsValidIndex(index)) return -1;
    stListNode* at = WalkTo(index);
    if (!at) return -1;
    auto* node = new stListNode{nullptr, nullptr, item};
    LinkBefore(node, node, at);
    ++FNodeCount;
    // The new node takes over this index and the old one moves up: a cursor beyond it shifts
    // along, a cursor exactly on it switches to the new node.
    stListCursor<>& cursor = *FCursorCache;
    if (index < cursor.Index) ++cursor.Index;
    else if (index == cursor.Index) cursor.Node = node;
    return 0;
}

int TLwList::Delete(int index) {
    if (!IsValidIndex(index)) return -1;
    stListNode* node = WalkTo(index);
    if (!node) return -1;
    DeleteNodeAt(node, index);
    return 0;
}

int TLwList::DeleteFirst() {
    if (IsEmpty()) return -1;
    DeleteNodeAt(FFirstNode, 0);
    return 0;
}

int TLwList::DeleteLast() {
    if (IsEmpty()) return -1;
    DeleteNodeAt(FLastNode, FNodeCount - 1);
    return 0;
}

void* TLwList::PopFirst() {
    // Null is also what a stored null item gives, so a caller that uses AddEmpty must check
    // IsEmpty to tell the two apart.
    if (IsEmpty()) return nullptr;
    void* item = FFirstNode->Data;
    DeleteNodeAt(FFirstNode, 0);
    return item;
}

void* TLwList::PopLast() {
    if (IsEmpty()) return nullptr;
    void* item = FLastNode->Data;
    DeleteNodeAt(FLastNode, FNodeCount - 1);
    return item;
}

void* TLwList::PeekFirst() const { return FFirstNode ? FFirstNode->Data : nullptr; }

void* TLwList::PeekLast() const { return FLastNode ? FLastNode->Data : nullptr; }

void* TLwList::ItemByPos(int index) const {
    const stListNode* node = NodeAt(index);
    return node ? node->Data : nullptr;
}

const stListNode* TLwList::NodeAt(int index) const { return IsValidIndex(index) ? WalkTo(index) : nullptr; }

int TLwList::SetItem(int index, void* item) {
    if (!IsValidIndex(index)) return -1;
    stListNode* node = WalkTo(index);
    if (!node) return -1;
    node->Data = item;
    return 0;
}

int TLwList::IndexOf(const void* item) const {
    // Has to come before the cursor is used, since an empty list has no node for it to hold.
    if (IsEmpty()) return -1;
    // The cursor's node is tried before the walk from the front. For an item stored at 0 and 2 the
    // answer is therefore 2 while the cursor stands at 2.
    if (FCursorCache->Node->Data == item) return FCursorCache->Index;
    int position = 0;
    for (const stListNode* node = FFirstNode; node; node = node->Next, ++position) {
        if (node->Data == item) return position;
    }
    return -1;
}

void TLwList::SwapRuns(stListNode* firstA, stListNode* lastA, stListNode* firstB, stListNode* lastB) {
    // Run A must lie before run B without overlap. When they touch there is no node between them
    // to serve as an anchor, so moving B in front of A is enough.
    if (lastA->Next == firstB) {
        Unlink(firstB, lastB);
        LinkBefore(firstB, lastB, firstA);
        return;
    }
    // Both anchors are read before Unlink clears the outer links. Swapping 1 2 with 4 5 in 1 2 3 4
    // 5 puts 4 5 before 3 and then 1 2 at the end: 4 5 3 1 2.
    stListNode* firstBetween = lastA->Next;
    stListNode* afterB = lastB->Next;
    Unlink(firstA, lastA);
    Unlink(firstB, lastB);
    LinkBefore(firstB, lastB, firstBetween);
    LinkBefore(firstA, lastA, afterB);
}

int TLwList::Exchange(int a, int b) {
    if (!IsValidIndex(a) || !IsValidIndex(b)) return -1;
    if (a == b) return -2;
    // SwapRuns expects the earlier run first.
    if (a > b) std::swap(a, b);
    stListNode* nodeA = WalkTo(a);
    stListNode* nodeB = WalkTo(b);
    if (!nodeA || !nodeB) return -3;
    SwapRuns(nodeA, nodeA, nodeB, nodeB);
    // Only positions a and b changed nodes; with single nodes swapped, everything between keeps
    // its position, so any other cursor stays right.
    stListCursor<>& cursor = *FCursorCache;
    if (cursor.Index == a) cursor.Node = nodeB;
    else if (cursor.Index == b) cursor.Node = nodeA;
    return 0;
}

int TLwList::RemoveNulls() {
    bool removed = false;
    // Counts the nodes kept so far, which is the current node's index after the deletions. For
    // null, X, null it deletes at 0, keeps X and deletes at 1.
    int position = 0;
    stListNode* node = FFirstNode;
    while (node) {
        stListNode* next = node->Next;
        if (node->Data) {
            ++position;
        } else {
            DeleteNodeAt(node, position);
            removed = true;
        }
        node = next;
    }
    return removed ? 0 : 1;
}

int TLwList::SuccessorCount(const stListNode* node) const {
    // A null node and the last node both give 0; the first of four gives 3.
    int successors = 0;
    for (; node && node->Next; node = node->Next) ++successors;
    return successors;
}

int TLwList::StepsTo(const stListNode* start, const stListNode* target) const {
    // If the target does not lie ahead, the step past the last node counts too: from the first of
    // three nodes the result is 3. A null start gives 0.
    int steps = 0;
    // The start node itself is never compared: the first comparison is after one step.
    for (const stListNode* node = start; node;) {
        node = node->Next;
        ++steps;
        if (node == target) break;
    }
    return steps;
}

int TLwList::DumpList() const {
    std::printf("- pointers to objects in the list ----------\n");
    for (int i = 0; i < FNodeCount; ++i) std::printf("List->ItemByPos(%i):%p\n", i, ItemByPos(i));
    // Pushes buffered output out at once, so the dump is visible before the program goes on.
    std::fflush(stdout);
    return 0;
}
