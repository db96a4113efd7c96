/*
 * Holds a size and calls the owner back when it changes; the constructor makes the first size the
 * default as well, so a fresh object stores neither Width nor Height.
 */
#include "fmx/TControlSize.h"

#include "fmx/Published.h"

FMX_PUBLISHED(TControlSize) {
    return {
        Property(L"Width", &TControlSize::Width, &TControlSize::SetWidth).StoredWhen(&TControlSize::WidthStored),
        Property(L"Height", &TControlSize::Height, &TControlSize::SetHeight).StoredWhen(&TControlSize::HeightStored),
        Property(L"PlatformDefault", &TControlSize::PlatformDefault, &TControlSize::SetPlatformDefault).Default(),
    };
}

TControlSize::TControlSize(TSizeF defaultValue, std::function<void()> ownerChanged)
    : FSize(defaultValue), FDefault(defaultValue), FOwnerChanged(std::move(ownerChanged)) {}

void TControlSize::SetSize(const TSizeF& size) {
    // SetWidth and SetHeight pass through here too.
    if (size == FSize) return;
    FSize = size;
    if (FOwnerChanged) FOwnerChanged();
}
