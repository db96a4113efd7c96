#pragma once
// The library's general container: a doubly linked list of untyped pointers (the items)
// with a cached cursor. The list allocates and frees only its own nodes and its cursor
// block; it never owns, frees or copies what an item points to.
//
// Every positional lookup walks from the cursor, and no lookup moves it: the cursor
// changes only as far as a structural operation needs to keep it naming the node at its
// index. Operations report by int status: 0 success, -1 bad index or empty list, and the
// further negative codes given with each operation; a rejected call changes nothing.
#include <memory>

#include "lib/stListCursor.h"

struct stListNode {
    stListNode* Next = nullptr;
    stListNode* Prev = nullptr;
    void* Data = nullptr;
};

class TLwList {
public:
    TLwList();
    ~TLwList();
    TLwList(const TLwList&) = delete;
    TLwList& operator=(const TLwList&) = delete;

    // Single items.
    int Clear();
    int Add(void* item);
    int AddEmpty();
    int AddFirst(void* item);
    int Insert(int index, void* item);  // before the node at index; never appends
    int Delete(int index);
    int DeleteFirst();
    int DeleteLast();
    void* PopFirst();
    void* PopLast();
    [[nodiscard]] void* PeekFirst() const;
    [[nodiscard]] void* PeekLast() const;
    [[nodiscard]] int Count() const { return FNodeCount; }
    [[nodiscard]] bool IsEmpty() const { return FNodeCount == 0; }
    [[nodiscard]] int CursorIndex() const { return FCursorCache->Index; }
    [[nodiscard]] void* ItemByPos(int index) const;
    [[nodiscard]] const stListNode* NodeAt(int index) const;
    int SetItem(int index, void* item);
    [[nodiscard]] int IndexOf(const void* item) const;  // the cursor's index first when it carries the item
    int Exchange(int a, int b);           // -2 equal indexes, -3 a lookup failed
    int RemoveNulls();                    // 1 when nothing was removed, 0 otherwise
    [[nodiscard]] int SuccessorCount(const stListNode* node) const;
    [[nodiscard]] int StepsTo(const stListNode* start, const stListNode* target) const;
    int DumpList() const;  // writes the items to standard output

    // Read-only view of the chain and the cursor for code that walks the links itself.
    [[nodiscard]] const stListNode* FirstNode() const { return FFirstNode; }
    [[nodiscard]] const stListNode* LastNode() const { return FLastNode; }
    [[nodiscard]] const stListNode* CursorNode() const { return FCursorCache->Node; }

    // Whole other lists moved in; the other list is left empty and usable. A list is
    // never moved into itself (-1).
    int AppendList(TLwList& other);
    int PrependList(TLwList& other);
    int TakeOver(TLwList& other);
    int InsertList(int index, TLwList& other);
    int MoveFrom(int a, TLwList& other, int b, int c);  // other's run b..c before index a

    // Copies: new nodes carrying the same item pointers; the caller owns a returned list.
    int AppendCopy(const TLwList& other);
    [[nodiscard]] std::unique_ptr<TLwList> CutRange(int a, int b);  // empty list when the run is not valid
    [[nodiscard]] std::unique_ptr<TLwList> CopyItem(int index) const;
    [[nodiscard]] std::unique_ptr<TLwList> CopyRange(int a, int b) const;  // none when the run is not valid
    [[nodiscard]] std::unique_ptr<TLwList> Clone() const;

    // Reordering in place by relinking.
    int Move(int a, int b);
    int MoveRange(int a, int b, int c);  // run a..b before the node at c
    int SwapRanges(int a, int b, int c, int e);
    int Reverse();

    // Deleting runs.
    int DeleteRange(int a, int b);
    int DeleteCount(int a, int n);
    int DeleteCountClipped(int a, int n);
    int DeleteThrough(int a);
    int TruncateAt(int index);
    int Resize(int n);

private:
    stListNode* FFirstNode = nullptr;
    stListNode* FLastNode = nullptr;
    int FNodeCount = 0;
    std::unique_ptr<stListCursor<>> FCursorCache;

    bool IsValidIndex(int index) const { return index >= 0 && index < FNodeCount; }
    // The lookup walk from the cursor; none only when count and links disagree.
    stListNode* WalkTo(int index) const;
    void ResetCursor() { *FCursorCache = {}; }
    // Links the chain first..last before `before` (at the end when it is none).
    void LinkBefore(stListNode* first, stListNode* last, stListNode* before);
    // Cuts the run first..last out of the chain and closes its ends; counts are the caller's.
    void Unlink(stListNode* first, stListNode* last);
    // Frees one node at its position, moving the cursor by Delete's rule.
    void DeleteNodeAt(stListNode* node, int index);
    // Frees the run first..last (L nodes) and returns the node that followed it.
    stListNode* FreeRun(stListNode* first, stListNode* last, int length);
    // Exchanges the places of two runs; run A stands before run B.
    void SwapRuns(stListNode* firstA, stListNode* lastA, stListNode* firstB, stListNode* lastB);
    // Takes other's chain, count and cursor into this empty list and empties other.
    void TakeChainOf(TLwList& other);
    // Forgets the chain without freeing it (its nodes have moved elsewhere).
    void ForgetChain();
    static void FreeChain(stListNode* first);
};
