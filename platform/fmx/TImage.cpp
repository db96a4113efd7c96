/*
 * Implements a control that keeps its own bitmap and wrap mode and reports an image change when a
 * new one is set.
 */
#include "fmx/TImage.h"

FMX_PUBLISHED(TImage) {
    return {
        Property(L"WrapMode", &TImage::WrapMode, &TImage::SetWrapMode).Default(),
    };
}

TImage::TImage(TComponent* owner) : TControl(owner) { Size().SetDefault({100, 100}); }

void TImage::SetBitmap(const TBitmap* source) {
    FBitmap.Assign(source);
    Changed(TChange::Image);
}

void TImage::SetWrapMode(TImageWrapMode value) {
    if (value == FWrapMode) return;
    FWrapMode = value;
    Changed(TChange::Image);
}
