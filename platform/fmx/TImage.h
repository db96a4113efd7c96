#pragma once
// TImage: shows a bitmap (Bitmap().Assign(imageList->Bitmap(size, index))).
#include "fmx/TBitmap.h"
#include "fmx/TControl.h"

class TImage : public TControl {
    FMX_CLASS(TImage, TControl)
public:
    explicit TImage(TComponent* owner);

    const TBitmap& Bitmap() const { return FBitmap; }
    // Copies the source's pixels (none: no picture).
    void SetBitmap(const TBitmap* source);
    TImageWrapMode WrapMode() const { return FWrapMode; }
    void SetWrapMode(TImageWrapMode value);

private:
    TBitmap FBitmap;
    TImageWrapMode FWrapMode = TImageWrapMode::Fit;
};
