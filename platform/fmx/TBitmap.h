#pragma once
// TBitmap: a picture of Width x Height pixels, each a 32-bit colour (0xAARRGGBB), row by row
// from the top left. An empty bitmap has no pixels. A value type: copies copy the pixels.
#include <cstdint>
#include <vector>

#include "fmx/Types.h"

class TBitmap {
public:
    TBitmap() = default;
    TBitmap(int width, int height, TAlphaColor fill = claNull);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    bool IsEmpty() const { return FWidth == 0 || FHeight == 0; }
    // New size; every pixel becomes transparent.
    void SetSize(int width, int height);
    void Clear(TAlphaColor color);
    // A pixel outside the bitmap reads as claNull and is not written.
    TAlphaColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TAlphaColor color);
    const std::vector<TAlphaColor>& Pixels() const { return FPixels; }

    // Copies size and pixels of the source (none: empties this one).
    void Assign(const TBitmap* source);
    // A copy of the part `source` (in pixels, clipped to the bitmap) scaled to the size.
    TBitmap Scaled(const TRectF& source, int width, int height) const;

private:
    int FWidth = 0;
    int FHeight = 0;
    std::vector<TAlphaColor> FPixels;
};
