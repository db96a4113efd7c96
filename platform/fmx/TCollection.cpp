/*
 * Owns a list of items built by a factory and reports changes to the owner through a callback.
 * Items send their own changes the same way, through the collection they belong to.
 */
#include "fmx/TCollection.h"

#include "fmx/Published.h"
#include "rtl/Exception.h"

FMX_PUBLISHED(TCollectionItem) { return {}; }
FMX_PUBLISHED(TCollection) { return {}; }

// Found by a search on each call, so the index follows deletions of earlier items; it is -1 if the
// collection does not hold the item.
int TCollectionItem::Index() const { return FCollection->IndexOf(this); }

void TCollectionItem::Changed() { FCollection->Changed(); }

TCollection::TCollection(TItemFactory factory, std::function<void()> ownerChanged)
    : FFactory(std::move(factory)), FOwnerChanged(std::move(ownerChanged)) {}

TCollectionItem* TCollection::Items(int index) const {
    if (index < 0 || index >= Count()) {
        throw EListError(FormatText(L"List index out of bounds (%d)", {IntToStr(index)}));
    }
    return FItems[static_cast<size_t>(index)].get();
}

TCollectionItem* TCollection::AddItem() {
    FItems.push_back(FFactory(*this));
    // The item is in the list before the owner is told, so the callback can already see it.
    Changed();
    return FItems.back().get();
}

void TCollection::Delete(int index) {
    Items(index);  // raises for a bad index
    FItems.erase(FItems.begin() + index);
    Changed();
}

void TCollection::Clear() {
    if (FItems.empty()) return;
    FItems.clear();
    Changed();
}

int TCollection::IndexOf(const TCollectionItem* item) const {
    for (size_t i = 0; i < FItems.size(); ++i) {
        if (FItems[i].get() == item) return static_cast<int>(i);
    }
    return -1;
}

void TCollection::Changed() {
    if (FOwnerChanged) FOwnerChanged();
}
