#pragma once
// An ordered list of TLwByte objects on TLwList. The list owns the objects it holds and frees
// each one that leaves it; Get lends an object without passing ownership. Status codes are
// those of the TLwList operation each one forwards to.
#include <memory>

class TLwByte;
class TLwList;

class TLwByteList {
public:
    TLwByteList();
    ~TLwByteList();
    TLwByteList(const TLwByteList&) = delete;
    TLwByteList& operator=(const TLwByteList&) = delete;

    int Clear();
    int Add(std::unique_ptr<TLwByte> item);
    int AddFirst(std::unique_ptr<TLwByte> item);
    // Takes the object only on success (0); on -1 it stays with the caller.
    int Insert(int index, std::unique_ptr<TLwByte>&& item);
    TLwByte* Get(int index) const;
    int Count() const;
    bool IsEmpty() const;
    int Delete(int index);
    // -1 when start < 0 or end >= Count(); else frees the objects start..end and removes them.
    int DeleteRange(int start, int end);
    int Exchange(int a, int b);
    int SwapRanges(int a, int b, int c, int e);

    // By value, from index 0 on.
    int IndexOf(const TLwByte& value) const;
    // Removes every item equal to the value: 0 when one was removed, -1 when none was.
    int RemoveAll(const TLwByte& value);
    // Keeps the first of every run of items equal to the value: 0 when one was removed, else -1.
    int CollapseRuns(const TLwByte& value);

    // This list's objects are freed and the other's move here; the other is left empty. A list
    // is never taken over or appended by itself (-1, nothing changes).
    int TakeOver(TLwByteList& other);
    int AppendList(TLwByteList& other);
    // New objects with the same values in order.
    std::unique_ptr<TLwByteList> Clone() const;

private:
    void FreeItems();
    // Frees the object at the index and removes its node.
    void Remove(int index);

    std::unique_ptr<TLwList> FList;
};
