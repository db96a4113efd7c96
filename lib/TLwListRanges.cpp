// The list's operations on runs of nodes and on two lists at once. They relink, allocate
// or free nodes and copy item pointers; items themselves are never touched.
#include "lib/TLwList.h"

// Unlink leaves the counts and the cursor alone, so the count drops here and the caller must
// repair the cursor, which may still name a freed node. The result is null when the run ended the
// list.
stListNode* TLwList::FreeRun(stListNode* first, stListNode* last, int length) {
    stListNode* follower = last->Next;
    Unlink(first, last);
    FreeChain(first);
    FNodeCount -= length;
    return follower;
}

// This list must be empty, or its own nodes would be lost without being freed. The nodes keep
// their addresses, so other's cursor is right for this list without any change.
void TLwList::TakeChainOf(TLwList& other) {
    FFirstNode = other.FFirstNode;
    FLastNode = other.FLastNode;
    FNodeCount = other.FNodeCount;
    *FCursorCache = *other.FCursorCache;
    other.ForgetChain();
}

int TLwList::AppendList(TLwList& other) {
    if (&other == this) return -1;
    if (other.IsEmpty()) return 0;
    if (IsEmpty()) {
        TakeChainOf(other);
        return 0;
    }
    // Nodes added at the end shift no existing index, so this list's cursor stays as it is.
    LinkBefore(other.FFirstNode, other.FLastNode, nullptr);
    FNodeCount += other.FNodeCount;
    other.ForgetChain();
    return 0;
}

int TLwList::PrependList(TLwList& other) {
    if (&other == this) return -1;
    if (other.IsEmpty()) return 0;
    if (IsEmpty()) {
        TakeChainOf(other);
        return 0;
    }
    LinkBefore(other.FFirstNode, other.FLastNode, FFirstNode);
    FNodeCount += other.FNodeCount;
    // The cursor keeps its node, which now stands further back: index 2 becomes 5 when three nodes
    // are put in front.
    FCursorCache->Index += other.FNodeCount;
    other.ForgetChain();
    return 0;
}

int TLwList::TakeOver(TLwList& other) {
    // Taking over oneself would free the very nodes to be taken.
    if (&other == this) return -1;
    Clear();
    if (!other.IsEmpty()) TakeChainOf(other);
    return 0;
}

int TLwList::InsertList(int index, TLwList& other) {
    if (&other == this || !IsValidIndex(index)) return -1;
    if (other.IsEmpty()) return 0;
    stListNode* at = WalkTo(index);
    if (!at) return -1;
    LinkBefore(other.FFirstNode, other.FLastNode, at);
    FNodeCount += other.FNodeCount;
    // A cursor at or behind index keeps its node and shifts with it: inserting four nodes at 2
    // turns cursor 2 into 6 and leaves cursor 1 alone.
    if (index <= FCursorCache->Index) FCursorCache->Index += other.FNodeCount;
    other.ForgetChain();
    return 0;
}

// The run's nodes themselves change lists, with no allocation. Indexes are checked and the three
// nodes found before the first link changes, so a negative result leaves both lists as they were.
int TLwList::MoveFrom(int a, TLwList& other, int b, int c) {
    if (&other == this || !IsValidIndex(a)) return -1;
    if (b < 0 || c >= other.FNodeCount) return -2;
    if (c < b) return -3;
    stListNode* at = WalkTo(a);
    if (!at) return -4;
    stListNode* first = other.WalkTo(b);
    stListNode* last = other.WalkTo(c);
    if (!first || !last) return -5;
    const int length = c - b + 1;

    stListNode* follower = last->Next;
    other.Unlink(first, last);
    other.FNodeCount -= length;
    // Behind the run, other's cursor keeps its node. Inside the run it goes to the follower, now
    // at index b, or else to the new last node at b - 1. That is never -1, because a run from 0
    // without a follower empties the list, which is handled first.
    stListCursor<>& otherCursor = *other.FCursorCache;
    if (other.FNodeCount == 0) other.ResetCursor();
    else if (otherCursor.Index > c) otherCursor.Index -= length;
    else if (otherCursor.Index >= b) otherCursor = follower ? stListCursor<>{b, follower} : stListCursor<>{b - 1, other.FLastNode};

    LinkBefore(first, last, at);
    FNodeCount += length;
    // A cursor behind a keeps its node and gains length. A cursor at a keeps its index and takes
    // the run's first node, except at 0, where it keeps its node: with a run of three, cursor 0
    // becomes 3.
    stListCursor<>& cursor = *FCursorCache;
    if (a < cursor.Index || (a == 0 && cursor.Index == 0)) cursor.Index += length;
    else if (a == cursor.Index) cursor.Node = first;
    return 0;
}

int TLwList::AppendCopy(const TLwList& other) {
    // The copies are built apart first, so a failed allocation leaves this list unchanged
    // and a list copied onto itself is doubled, not chased forever.
    TLwList copies;
    for (const stListNode* node = other.FFirstNode; node; node = node->Next) copies.Add(node->Data);
    // The nodes move out of copies, so its destructor has none of them left to free.
    return AppendList(copies);
}

std::unique_ptr<TLwList> TLwList::CutRange(int a, int b) {
    auto cut = std::make_unique<TLwList>();
    if (a < 0 || b < a || b >= FNodeCount) return cut;
    stListNode* first = WalkTo(a);
    stListNode* last = WalkTo(b);
    if (!first || !last) return cut;
    const int length = b - a + 1;
    stListCursor<>& cursor = *FCursorCache;
    // Read before the cut because both lists need it. For the run 2..4, a cursor at 3 goes to the
    // cut list as index 1 and this list's cursor restarts at 0, while a cursor at 6 stays here and
    // becomes 3.
    const bool cursorInRun = cursor.Index >= a && cursor.Index <= b;

    Unlink(first, last);
    FNodeCount -= length;
    cut->FFirstNode = first;
    cut->FLastNode = last;
    cut->FNodeCount = length;
    *cut->FCursorCache = cursorInRun ? stListCursor<>{cursor.Index - a, cursor.Node} : stListCursor<>{0, first};

    if (FNodeCount == 0) ResetCursor();
    else if (cursorInRun) cursor = {0, FFirstNode};
    else if (cursor.Index > b) cursor.Index -= length;
    return cut;
}

std::unique_ptr<TLwList> TLwList::CopyItem(int index) const {
    auto copy = std::make_unique<TLwList>();
    if (const stListNode* node = NodeAt(index)) copy->Add(node->Data);
    return copy;
}

std::unique_ptr<TLwList> TLwList::CopyRange(int a, int b) const {
    if (a < 0 || a > b || b >= FNodeCount) return nullptr;
    const stListNode* node = WalkTo(a);
    if (!node) return nullptr;
    auto copy = std::make_unique<TLwList>();
    for (int i = a; i <= b && node; ++i, node = node->Next) copy->Add(node->Data);
    return copy;
}

std::unique_ptr<TLwList> TLwList::Clone() const {
    auto clone = std::make_unique<TLwList>();
    for (const stListNode* node = FFirstNode; node; node = node->Next) clone->Add(node->Data);
    if (!clone->IsEmpty()) {
        // The clone's cursor takes the same index, but its node must be looked up in the clone,
        // since a cursor has to name a node of its own list.
        const int index = FCursorCache->Index;
        *clone->FCursorCache = {index, clone->WalkTo(index)};
    }
    return clone;
}

// The node ends at index b in either direction, and the cursor keeps its index, not its node.
// Moving 1 to 3 in A B C D E gives A C D B E, so a cursor at 2 takes D, found at old index 3.
int TLwList::Move(int a, int b) {
    if (!IsValidIndex(a)) return -1;
    if (a == b) return -2;
    if (!IsValidIndex(b)) return -3;
    stListNode* moving = WalkTo(a);
    stListNode* target = WalkTo(b);
    if (!moving || !target || moving == target) return -4;

    // The node that will stand at the cursor's index, found before relinking.
    int source = FCursorCache->Index;
    if (source == b) source = a;
    else if (a < b && source >= a && source < b) ++source;
    else if (a > b && source > b && source <= a) --source;
    stListNode* atCursor = WalkTo(source);

    Unlink(moving, moving);
    // When the node moves towards the end, the target slips one place forward, so the node must go
    // behind it to stand at b. If the target is the last node, its Next is null and LinkBefore
    // appends.
    LinkBefore(moving, moving, a < b ? target->Next : target);
    FCursorCache->Node = atCursor;
    return 0;
}

// Since c must name a node outside the run, that node stays behind the run, and the run cannot be
// made the tail this way.
int TLwList::MoveRange(int a, int b, int c) {
    if (!IsValidIndex(a) || !IsValidIndex(b)) return -1;
    if (b < a) return -2;
    if (!IsValidIndex(c)) return -3;
    if (a <= c && c <= b) return -4;
    if (c == b + 1) return 0;
    stListNode* first = WalkTo(a);
    stListNode* last = WalkTo(b);
    stListNode* target = WalkTo(c);
    if (!first || !last || !target) return -5;
    const int length = b - a + 1;

    // Unlike in Move, the cursor follows its node. With run 1..2 moved before 5, cursor 1 becomes
    // 1 + (5 - 2 - 1) = 3 and cursor 3 becomes 1. The exception is a cursor at c when the run
    // comes from behind it: the index stays and the node becomes the run's first.
    stListCursor<>& cursor = *FCursorCache;
    const bool inRun = cursor.Index >= a && cursor.Index <= b;
    if (c > b) {
        if (inRun) cursor.Index += c - b - 1;
        else if (cursor.Index > b && cursor.Index < c) cursor.Index -= length;
    } else {
        if (inRun) cursor.Index = c + (cursor.Index - a);
        else if (cursor.Index > c && cursor.Index < a) cursor.Index += length;
        else if (cursor.Index == c) cursor.Node = first;
    }
    Unlink(first, last);
    LinkBefore(first, last, target);
    return 0;
}

int TLwList::SwapRanges(int a, int b, int c, int e) {
    const bool inList = IsValidIndex(a) && IsValidIndex(b) && IsValidIndex(c) && IsValidIndex(e);
    if (!inList || a > b || c > e || !(b < c || e < a)) return -1;
    // Putting the earlier run first lets the sums below and SwapRuns rely on run A standing before
    // run B.
    if (e < a) {
        std::swap(a, c);
        std::swap(b, e);
    }
    stListNode* firstA = WalkTo(a);
    stListNode* lastA = WalkTo(b);
    stListNode* firstB = WalkTo(c);
    stListNode* lastB = WalkTo(e);
    if (!firstA || !lastA || !firstB || !lastB) return -1;

    // Afterwards a.. holds run B, then the nodes between, then run A, ending at e.
    const int lengthB = e - c + 1;
    const int between = c - b - 1;
    // The cursor keeps its index, so this finds the old index of the node that will stand there.
    // Swapping 1..2 with 4..6 puts old nodes 4 5 6 3 1 2 at indexes 1 to 6: cursor 4 has offset 3,
    // just past run B, and gives 3; cursor 5 gives 1.
    int source = FCursorCache->Index;
    if (source >= a && source <= e) {
        const int offset = source - a;
        if (offset < lengthB) source = c + offset;
        else if (offset < lengthB + between) source = b + 1 + (offset - lengthB);
        else source = a + (offset - lengthB - between);
    }
    stListNode* atCursor = WalkTo(source);

    SwapRuns(firstA, lastA, firstB, lastB);
    FCursorCache->Node = atCursor;
    return 0;
}

int TLwList::Reverse() {
    if (IsEmpty()) return -1;
    if (FNodeCount == 1) return 0;
    // The cursor keeps its index and takes the mirrored node: among five nodes, index 1 will hold
    // the one now at 3.
    stListNode* atCursor = WalkTo(FNodeCount - 1 - FCursorCache->Index);
    // After the swap Prev holds the old Next, so stepping by Prev still runs through the old
    // order.
    for (stListNode* node = FFirstNode; node; node = node->Prev) std::swap(node->Next, node->Prev);
    std::swap(FFirstNode, FLastNode);
    FCursorCache->Node = atCursor;
    return 0;
}

// A run of one goes through Delete, so a bad single index gives -2 where a longer run gives -3.
int TLwList::DeleteRange(int a, int b) {
    if (a > b) return -1;
    if (a == b) return Delete(a) == 0 ? 0 : -2;
    if (a < 0 || a >= FNodeCount || b >= FNodeCount) return -3;
    stListNode* first = WalkTo(a);
    stListNode* last = WalkTo(b);
    if (!first || !last) return -4;
    const int length = b - a + 1;
    stListCursor<>& cursor = *FCursorCache;
    const int index = cursor.Index;
    stListNode* follower = FreeRun(first, last, length);
    if (FNodeCount == 0) ResetCursor();
    else if (index > b) cursor.Index -= length;
    else if (index >= a) cursor = follower ? stListCursor<>{a, follower} : stListCursor<>{0, FFirstNode};
    return 0;
}

// Comparing n with FNodeCount - a cannot overflow, as a + n could for a huge n. A cursor caught in
// a run at the tail goes to the new last node, whereas DeleteRange sends it to the first.
int TLwList::DeleteCount(int a, int n) {
    // A run that passes the end is rejected whole, however far it passes: nothing is freed.
    if (!IsValidIndex(a) || n <= 0 || n > FNodeCount - a) return -1;
    stListNode* first = WalkTo(a);
    stListNode* last = WalkTo(a + n - 1);
    if (!first || !last) return -1;
    stListCursor<>& cursor = *FCursorCache;
    const int index = cursor.Index;
    stListNode* follower = FreeRun(first, last, n);
    if (FNodeCount == 0) ResetCursor();
    else if (index >= a + n) cursor.Index -= n;
    else if (index >= a) cursor = follower ? stListCursor<>{a, follower} : stListCursor<>{a - 1, FLastNode};
    return 0;
}

int TLwList::DeleteCountClipped(int a, int n) {
    if (!IsValidIndex(a) || n <= 0) return -1;
    // With ten nodes and a = 7, n = 3 still fits; n = 5 passes the end, so the last three nodes
    // are cut off instead.
    if (n <= FNodeCount - a) return DeleteCount(a, n);
    TruncateAt(a);
    return 0;
}

int TLwList::DeleteThrough(int a) {
    if (!IsValidIndex(a)) return -1;
    stListNode* last = WalkTo(a);
    if (!last) return -1;
    stListCursor<>& cursor = *FCursorCache;
    const int index = cursor.Index;
    // The run is 0..a, hence a + 1 nodes; with a = 2, a cursor at 5 becomes 2.
    FreeRun(FFirstNode, last, a + 1);
    if (FNodeCount == 0) ResetCursor();
    else if (index <= a) cursor = {0, FFirstNode};
    else cursor.Index -= a + 1;
    return 0;
}

int TLwList::TruncateAt(int index) {
    if (!IsValidIndex(index)) return -1;
    if (index == 0) return Clear();
    stListNode* first = WalkTo(index);
    if (!first) return -2;
    FreeRun(first, FLastNode, FNodeCount - index);
    // Index 0 went to Clear, so at least one node remains and index - 1 is the new last position.
    if (FCursorCache->Index >= index) *FCursorCache = {index - 1, FLastNode};
    return 0;
}

int TLwList::Resize(int n) {
    if (n <= 0) return Clear();
    if (n < FNodeCount) return TruncateAt(n);
    // The new empty items are built apart, so a failed allocation leaves the list as it was.
    TLwList added;
    for (int i = FNodeCount; i < n; ++i) added.AddEmpty();
    // When n equals the count, added is empty and AppendList changes nothing.
    AppendList(added);
    return 0;
}
