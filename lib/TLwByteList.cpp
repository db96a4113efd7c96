/*
 * Manages owned TLwByte objects through a TLwList that stores only their addresses. Ownership
 * passes in with a unique_ptr, which is released once a node holds the pointer, and ends here with
 * a delete. Because the TLwList knows nothing of the objects, a removal frees the object first,
 * while its node can still be found, and then the node. Searches compare byte values, not
 * addresses.
 */
#include "lib/TLwByteList.h"

#include "lib/TLwByte.h"
#include "lib/TLwList.h"

TLwByteList::TLwByteList() : FList(std::make_unique<TLwList>()) {}

TLwByteList::~TLwByteList() { FreeItems(); }

void TLwByteList::FreeItems() {
    for (const stListNode* node = FList->FirstNode(); node; node = node->Next) delete static_cast<TLwByte*>(node->Data);
}

void TLwByteList::Remove(int index) {
    // Both calls use the same index, so the object has to go before its node: after FList->Delete
    // the index would name the next item. Callers pass an index that is in range.
    delete Get(index);
    FList->Delete(index);
}

int TLwByteList::Clear() {
    FreeItems();
    FList->Clear();
    return 0;
}

int TLwByteList::Add(std::unique_ptr<TLwByte> item) {
    FList->Add(item.get());
    item.release();
    return 0;
}

int TLwByteList::AddFirst(std::unique_ptr<TLwByte> item) {
    FList->AddFirst(item.get());
    item.release();
    return 0;
}

int TLwByteList::Insert(int index, std::unique_ptr<TLwByte>&& item) {
    const int result = FList->Insert(index, item.get());
    // The parameter is a reference to the caller's pointer, so leaving it unreleased after a
    // failure keeps the object with the caller.
    if (result == 0) item.release();
    return result;
}

TLwByte* TLwByteList::Get(int index) const { return static_cast<TLwByte*>(FList->ItemByPos(index)); }

int TLwByteList::Count() const { return FList->Count(); }

bool TLwByteList::IsEmpty() const { return FList->IsEmpty(); }

int TLwByteList::Delete(int index) {
    if (index < 0 || index >= Count()) return -1;
    Remove(index);
    return 0;
}

int TLwByteList::DeleteRange(int start, int end) {
    if (start < 0 || end >= Count()) return -1;
    // The indexes stay put during this loop because the nodes are removed only afterwards, in one
    // call.
    for (int i = start; i <= end; ++i) delete Get(i);
    return FList->DeleteRange(start, end);
}

int TLwByteList::Exchange(int a, int b) { return FList->Exchange(a, b); }

int TLwByteList::SwapRanges(int a, int b, int c, int e) { return FList->SwapRanges(a, b, c, e); }

int TLwByteList::IndexOf(const TLwByte& value) const {
    for (int i = 0; i < Count(); ++i) {
        if (Get(i)->Compare(value) == 0) return i;
    }
    return -1;
}

int TLwByteList::RemoveAll(const TLwByte& value) {
    bool removed = false;
    // After a removal the next item slides into position i, so i advances only past an item that
    // stays. Removing 7 from 7, 7, 3 deletes twice at 0 and then steps over the 3.
    for (int i = 0; i < Count();) {
        if (Get(i)->Compare(value) == 0) {
            Remove(i);
            removed = true;
        } else {
            ++i;
        }
    }
    return removed ? 0 : -1;
}

int TLwByteList::CollapseRuns(const TLwByte& value) {
    bool removed = false;
    // Tells whether the item just before i equals the value. Collapsing 0 in 0, 0, 5, 0 gives 0,
    // 5, 0: the 5 resets the flag, so the last 0 starts a new run and stays.
    bool previousEqual = false;
    for (int i = 0; i < Count();) {
        if (Get(i)->Compare(value) != 0) {
            previousEqual = false;
            ++i;
        } else if (!previousEqual) {
            previousEqual = true;
            ++i;
        } else {
            Remove(i);
            removed = true;
        }
    }
    return removed ? 0 : -1;
}

int TLwByteList::TakeOver(TLwByteList& other) {
    // Freeing this list's objects first would free the very objects to be taken.
    if (&other == this) return -1;
    FreeItems();
    return FList->TakeOver(*other.FList);
}

int TLwByteList::AppendList(TLwByteList& other) { return FList->AppendList(*other.FList); }

std::unique_ptr<TLwByteList> TLwByteList::Clone() const {
    auto copy = std::make_unique<TLwByteList>();
    for (const stListNode* node = FList->FirstNode(); node; node = node->Next) {
        // Copies the object and not just its address; two lists holding the same object would both
        // free it.
        copy->Add(static_cast<const TLwByte*>(node->Data)->Clone());
    }
    return copy;
}
