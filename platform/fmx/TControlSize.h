#pragma once
// TControlSize: a width and a height with the owner's default, written as Size.Width and
// Size.Height when they differ from it; PlatformDefault is kept as the layout gives it. The
// same class serves a scroll box's viewport size (Viewport.Width).
#include <functional>

#include "fmx/Types.h"
#include "fmx/TPersistent.h"

class TControlSize : public TPersistent {
    FMX_CLASS(TControlSize, TPersistent)
public:
    explicit TControlSize(TSizeF defaultValue = {}, std::function<void()> ownerChanged = {});

    float Width() const { return FSize.Width; }
    float Height() const { return FSize.Height; }
    void SetWidth(float value) { SetSize({value, FSize.Height}); }
    void SetHeight(float value) { SetSize({FSize.Width, value}); }
    const TSizeF& Size() const { return FSize; }
    void SetSize(const TSizeF& size);
    // A class's own default size, set by its constructor before anything else.
    void SetDefault(const TSizeF& size) { FDefault = FSize = size; }
    bool PlatformDefault() const { return FPlatformDefault; }
    void SetPlatformDefault(bool value) { FPlatformDefault = value; }

    bool WidthStored() const { return FSize.Width != FDefault.Width; }
    bool HeightStored() const { return FSize.Height != FDefault.Height; }

private:
    TSizeF FSize;
    TSizeF FDefault;
    bool FPlatformDefault = true;
    std::function<void()> FOwnerChanged;
};
