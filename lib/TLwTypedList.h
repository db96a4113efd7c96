#pragma once
// TLwTypedList<T>: a TLwList seen as a list of T*. It casts the list's untyped items back in
// this one place, so that no caller does; the list stays a plain TLwList (its owner keeps
// it, and the view adds no state), with the list's status codes and cursor rule unchanged.
// Like the list, the view never owns the items.
#include "lib/TLwList.h"

template <class T>
class TLwTypedList {
public:
    explicit TLwTypedList(TLwList& list) : FList(list) {}

    int Add(T* item) { return FList.Add(item); }
    int Delete(int index) { return FList.Delete(index); }
    int Clear() { return FList.Clear(); }
    [[nodiscard]] int Count() const { return FList.Count(); }
    // None when the index is not valid.
    [[nodiscard]] T* ItemByPos(int index) const { return static_cast<T*>(FList.ItemByPos(index)); }

private:
    TLwList& FList;
};
