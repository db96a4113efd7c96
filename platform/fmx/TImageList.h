#pragma once
// TImageList: the pictures of a form, addressed by index. As in layouts, Source holds named
// pictures (each a TMultiResBitmap of one or more resolutions, the PNG data kept as read) and
// Destination the indexed images, each made of layers that name a source picture and the part
// of it to show. Bitmap(size, index) hands out image `index` at the requested size (a bitmap
// that the image list keeps until its pictures change), or none when there is no picture.
// PNG data are decoded through the platform's IFMXBitmapCodecService; a bitmap item can also be
// given its pixels in code (SetBitmap).
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "fmx/TBitmap.h"
#include "fmx/TBounds.h"
#include "fmx/TCollection.h"
#include "fmx/TComponent.h"

// One resolution of a picture.
class TBitmapItem : public TCollectionItem {
    FMX_CLASS(TBitmapItem, TCollectionItem)
public:
    explicit TBitmapItem(TCollection& collection) : TCollectionItem(collection) {}

    float Scale() const { return FScale; }
    void SetScale(float value);
    int Width() const { return FWidth; }
    void SetWidth(int value) { FWidth = value; }
    int Height() const { return FHeight; }
    void SetHeight(int value) { FHeight = value; }
    const std::vector<std::uint8_t>& PNG() const { return FPng; }
    void SetPNG(const std::vector<std::uint8_t>& data);
    // The pixels: given in code, or decoded from the PNG data when a codec is registered.
    const TBitmap& Bitmap() const;
    void SetBitmap(const TBitmap& bitmap);

private:
    float FScale = 1;
    int FWidth = 0;
    int FHeight = 0;
    std::vector<std::uint8_t> FPng;
    mutable TBitmap FBitmap;
    mutable bool FDecoded = false;
};

class TMultiResBitmap : public TCollectionOf<TBitmapItem> {
    FMX_CLASS(TMultiResBitmap, TCollection)
public:
    explicit TMultiResBitmap(std::function<void()> ownerChanged) : TCollectionOf(std::move(ownerChanged)) {}

    // The picture's size in logical units.
    int Width() const { return FWidth; }
    void SetWidth(int value) { FWidth = value; }
    int Height() const { return FHeight; }
    void SetHeight(int value) { FHeight = value; }
    // The item of scale 1, else the first; none when empty.
    TBitmapItem* ItemForScale1() const;

private:
    int FWidth = 0;
    int FHeight = 0;
};

class TCustomSourceItem : public TCollectionItem {
    FMX_CLASS(TCustomSourceItem, TCollectionItem)
public:
    explicit TCustomSourceItem(TCollection& collection);

    const String& Name() const { return FName; }
    void SetName(const String& value);
    TMultiResBitmap& MultiResBitmap() { return FMultiResBitmap; }
    const TMultiResBitmap& MultiResBitmap() const { return FMultiResBitmap; }

private:
    String FName;
    TMultiResBitmap FMultiResBitmap;
};

class TLayer : public TCollectionItem {
    FMX_CLASS(TLayer, TCollectionItem)
public:
    explicit TLayer(TCollection& collection);

    const String& Name() const { return FName; }
    void SetName(const String& value);
    // The part of the source picture, in its pixels; empty: all of it.
    TBounds& SourceRect() { return FSourceRect; }
    const TBounds& SourceRect() const { return FSourceRect; }

private:
    String FName;
    TBounds FSourceRect;
};

class TCustomDestinationItem : public TCollectionItem {
    FMX_CLASS(TCustomDestinationItem, TCollectionItem)
public:
    explicit TCustomDestinationItem(TCollection& collection);

    TCollectionOf<TLayer>& Layers() { return FLayers; }
    const TCollectionOf<TLayer>& Layers() const { return FLayers; }

private:
    TCollectionOf<TLayer> FLayers;
};

class TImageList : public TComponent {
    FMX_CLASS(TImageList, TComponent)
public:
    explicit TImageList(TComponent* owner);

    TCollectionOf<TCustomSourceItem>& Source() { return FSource; }
    TCollectionOf<TCustomDestinationItem>& Destination() { return FDestination; }
    // The number of images (destination items).
    int Count() const { return FDestination.Count(); }
    // The source picture of that name, or none.
    TCustomSourceItem* SourceByName(const String& name) const;
    // Image `index` at the size, or none for a bad index, an image without a picture or an empty size.
    TBitmap* Bitmap(TSizeF size, int index);

private:
    void PicturesChanged() { FCache.clear(); }

    TCollectionOf<TCustomSourceItem> FSource;
    TCollectionOf<TCustomDestinationItem> FDestination;
    std::map<std::tuple<int, int, int>, std::unique_ptr<TBitmap>> FCache;
};

// The name under which code that takes any image list refers to it.
using TCustomImageList = TImageList;
