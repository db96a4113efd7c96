/*
 * Stores pixels in one row-major vector whose length is Width times Height, with bounds-checked
 * access, copying and scaling on top of it. Scaled builds a new bitmap and leaves this one
 * unchanged.
 */
#include "fmx/TBitmap.h"

#include <algorithm>
#include <cmath>

TBitmap::TBitmap(int width, int height, TAlphaColor fill) {
    SetSize(width, height);
    Clear(fill);
}

void TBitmap::SetSize(int width, int height) {
    FWidth = std::max(0, width);
    FHeight = std::max(0, height);
    // Each factor is widened before multiplying, so the product is not limited to the range of
    // int; negative sizes have already become 0.
    FPixels.assign(static_cast<size_t>(FWidth) * static_cast<size_t>(FHeight), claNull);
}

void TBitmap::Clear(TAlphaColor color) { std::fill(FPixels.begin(), FPixels.end(), color); }

TAlphaColor TBitmap::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return claNull;
    return FPixels[static_cast<size_t>(y) * static_cast<size_t>(FWidth) + static_cast<size_t>(x)];
}

void TBitmap::SetPixel(int x, int y, TAlphaColor color) {
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return;
    FPixels[static_cast<size_t>(y) * static_cast<size_t>(FWidth) + static_cast<size_t>(x)] = color;
}

void TBitmap::Assign(const TBitmap* source) {
    if (source == this) return;
    if (!source) {
        SetSize(0, 0);
        return;
    }
    FWidth = source->FWidth;
    FHeight = source->FHeight;
    FPixels = source->FPixels;
}

TBitmap TBitmap::Scaled(const TRectF& source, int width, int height) const {
    TBitmap result(width, height);
    const float left = std::clamp(source.Left, 0.0f, static_cast<float>(FWidth));
    const float top = std::clamp(source.Top, 0.0f, static_cast<float>(FHeight));
    // Using left as the lower limit keeps the clamp range valid and turns an inverted rectangle
    // into an empty one, which gives a fully transparent result.
    const float right = std::clamp(source.Right, left, static_cast<float>(FWidth));
    const float bottom = std::clamp(source.Bottom, top, static_cast<float>(FHeight));
    if (IsEmpty() || right <= left || bottom <= top) return result;
    // Nearest neighbour: each target pixel takes the source pixel under its centre.
    for (int y = 0; y < result.FHeight; ++y) {
        // With a source span of 2 pixels from 0 and a target of 4, the centres fall at 0.25, 0.75,
        // 1.25 and 1.75, so the rows read are 0, 0, 1, 1.
        const int sy = static_cast<int>(std::floor(top + (y + 0.5f) * (bottom - top) / static_cast<float>(height)));
        for (int x = 0; x < result.FWidth; ++x) {
            const int sx = static_cast<int>(std::floor(left + (x + 0.5f) * (right - left) / static_cast<float>(width)));
            result.SetPixel(x, y, Pixel(sx, sy));
        }
    }
    return result;
}
