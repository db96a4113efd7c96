/*
 * Turns PNG data, or pixels given in code, into scaled bitmaps looked up by image index and size.
 * A request goes from the destination item to its first layer, from the layer's name to a source
 * item, and from there to one resolution, whose pixels are decoded on first use. Both collections
 * share one change callback, which empties the cache of scaled results, so a pointer handed out
 * earlier must not be used after a picture has changed.
 */
#include "fmx/TImageList.h"

#include <cmath>

#include "fmx/PlatformServices.h"
#include "rtl/Compare.h"

FMX_PUBLISHED(TBitmapItem) {
    using C = TBitmapItem;
    return {
        Property(L"Scale", &C::Scale, &C::SetScale).Default(),
        Property(L"Width", &C::Width, &C::SetWidth).Default(),
        Property(L"Height", &C::Height, &C::SetHeight).Default(),
        Property(L"PNG", &C::PNG, &C::SetPNG).Default(),
    };
}

FMX_PUBLISHED(TMultiResBitmap) {
    return {
        Property(L"Width", &TMultiResBitmap::Width, &TMultiResBitmap::SetWidth).Default(),
        Property(L"Height", &TMultiResBitmap::Height, &TMultiResBitmap::SetHeight).Default(),
    };
}

FMX_PUBLISHED(TCustomSourceItem) {
    return {
        Object(L"MultiResBitmap", &TCustomSourceItem::MultiResBitmap),
        Property(L"Name", &TCustomSourceItem::Name, &TCustomSourceItem::SetName).Default(),
    };
}

FMX_PUBLISHED(TLayer) {
    return {
        Property(L"Name", &TLayer::Name, &TLayer::SetName).Default(),
        Object(L"SourceRect", &TLayer::SourceRect),
    };
}

FMX_PUBLISHED(TCustomDestinationItem) {
    return {
        Object(L"Layers", &TCustomDestinationItem::Layers),
    };
}

FMX_PUBLISHED(TImageList) {
    return {
        Object(L"Source", &TImageList::Source),
        Object(L"Destination", &TImageList::Destination),
    };
}

void TBitmapItem::SetScale(float value) {
    if (value == FScale) return;
    FScale = value;
    Changed();
}

void TBitmapItem::SetPNG(const std::vector<std::uint8_t>& data) {
    FPng = data;
    // Drops the pixels of the previous data, so that the next Bitmap() decodes the new data.
    FBitmap = TBitmap();
    FDecoded = false;
    Changed();
}

const TBitmap& TBitmapItem::Bitmap() const {
    if (!FDecoded && !FPng.empty()) {
        // Set before the attempt, so data that fail to decode are not tried again on each call;
        // SetPNG clears the flag.
        FDecoded = true;
        if (auto* codec = TPlatformServices::Current().SupportsPlatformService<IFMXBitmapCodecService>()) {
            if (!codec->DecodePng(FPng, FBitmap)) FBitmap = TBitmap();
        }
    }
    return FBitmap;
}

void TBitmapItem::SetBitmap(const TBitmap& bitmap) {
    FBitmap = bitmap;
    // Without this, a later Bitmap() would decode any PNG data held here over the given pixels.
    FDecoded = true;
    Changed();
}

TBitmapItem* TMultiResBitmap::ItemForScale1() const {
    for (int i = 0; i < Count(); ++i) {
        // With scales 2, 1 and 1 the second item is returned; with 1.5 and 2 none matches and the
        // first item is.
        if (Item(i)->Scale() == 1) return Item(i);
    }
    return Count() > 0 ? Item(0) : nullptr;
}

TCustomSourceItem::TCustomSourceItem(TCollection& collection)
    : TCollectionItem(collection), FMultiResBitmap([this] { Changed(); }) {}

void TCustomSourceItem::SetName(const String& value) {
    if (value == FName) return;
    FName = value;
    Changed();
}

TLayer::TLayer(TCollection& collection) : TCollectionItem(collection), FSourceRect(TRectF{}, [this] { Changed(); }) {}

void TLayer::SetName(const String& value) {
    if (value == FName) return;
    FName = value;
    Changed();
}

TCustomDestinationItem::TCustomDestinationItem(TCollection& collection)
    : TCollectionItem(collection), FLayers([this] { Changed(); }) {}

TImageList::TImageList(TComponent* owner)
    : TComponent(owner), FSource([this] { PicturesChanged(); }), FDestination([this] { PicturesChanged(); }) {}

TCustomSourceItem* TImageList::SourceByName(const String& name) const {
    for (int i = 0; i < FSource.Count(); ++i) {
        if (CompareText(FSource.Item(i)->Name(), name) == 0) return FSource.Item(i);
    }
    return nullptr;
}

TBitmap* TImageList::Bitmap(TSizeF size, int index) {
    // Rounding comes before the cache lookup: 15.6 x 16.4 and 16 x 16 share one entry, and a side
    // of 0.4 becomes 0, which gives none.
    const int width = static_cast<int>(std::lround(size.Width));
    const int height = static_cast<int>(std::lround(size.Height));
    if (index < 0 || index >= Count() || width <= 0 || height <= 0) return nullptr;
    const auto key = std::make_tuple(index, width, height);
    if (auto cached = FCache.find(key); cached != FCache.end()) return cached->second.get();

    const TCollectionOf<TLayer>& layers = FDestination.Item(index)->Layers();
    if (layers.Count() == 0) return nullptr;
    const TLayer& layer = *layers.Item(0);
    const TCustomSourceItem* source = SourceByName(layer.Name());
    const TBitmapItem* item = source ? source->MultiResBitmap().ItemForScale1() : nullptr;
    // Nothing is cached on this path, so a later call looks for the picture again.
    if (!item || item->Bitmap().IsEmpty()) return nullptr;
    const TBitmap& picture = item->Bitmap();
    TRectF part = layer.SourceRect().Rect();
    if (part.IsEmpty()) part = {0, 0, static_cast<float>(picture.Width()), static_cast<float>(picture.Height())};
    auto bitmap = std::make_unique<TBitmap>(picture.Scaled(part, width, height));
    // The map owns the bitmap through a pointer, so adding other entries does not move it.
    return FCache.emplace(key, std::move(bitmap)).first->second.get();
}
