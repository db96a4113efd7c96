#pragma once
// TCollection: an owned, ordered list of items with published properties of their own, written
// in layouts as "Name = < item ... end item ... end >" (an image list's Source and Destination).
// TCollectionOf<T> is the typed form; a collection with properties of its own derives from it.
#include <functional>
#include <memory>
#include <vector>

#include "fmx/TPersistent.h"

class TCollection;

class TCollectionItem : public TPersistent {
    FMX_CLASS(TCollectionItem, TPersistent)
public:
    explicit TCollectionItem(TCollection& collection) : FCollection(&collection) {}

    TCollection& Collection() const { return *FCollection; }
    int Index() const;

protected:
    // Tells the collection (and its owner) that the item changed.
    void Changed();

private:
    TCollection* FCollection;
};

class TCollection : public TPersistent {
    FMX_CLASS(TCollection, TPersistent)
public:
    using TItemFactory = std::function<std::unique_ptr<TCollectionItem>(TCollection&)>;

    TCollection(TItemFactory factory, std::function<void()> ownerChanged);

    int Count() const { return static_cast<int>(FItems.size()); }
    TCollectionItem* Items(int index) const;
    TCollectionItem* AddItem();
    void Delete(int index);
    void Clear();
    int IndexOf(const TCollectionItem* item) const;
    void Changed();

private:
    TItemFactory FFactory;
    std::function<void()> FOwnerChanged;
    std::vector<std::unique_ptr<TCollectionItem>> FItems;
};

template <class T>
class TCollectionOf : public TCollection {
public:
    explicit TCollectionOf(std::function<void()> ownerChanged = {})
        : TCollection([](TCollection& collection) { return std::make_unique<T>(collection); },
                      std::move(ownerChanged)) {}

    T* Add() { return static_cast<T*>(AddItem()); }
    T* Item(int index) const { return static_cast<T*>(Items(index)); }
};
