/*
 * Copies a framework bitmap into a new DIB section, scaling each colour channel by the pixel's
 * alpha. Rows of 32-bit pixels have no padding, so one pointer runs through the whole section;
 * Pixels() must not yield more than Width times Height colours.
 */
#include "fmx/win32/DibBitmap.h"

#include <cstdint>

#include "fmx/win32/Win32Error.h"

TBitmapHandle CreateDibBitmap(const TBitmap& bitmap) {
    if (bitmap.IsEmpty()) return TBitmapHandle();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = bitmap.Width();
    info.bmiHeader.biHeight = -bitmap.Height();  // top-down, as the framework's rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    TBitmapHandle dib(CheckWin32(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0),
                                 L"CreateDIBSection"));
    auto* pixel = static_cast<std::uint32_t*>(bits);
    for (TAlphaColor color : bitmap.Pixels()) {
        const std::uint32_t value = ColorValue(color);
        const std::uint32_t alpha = value >> 24;
        // Adding 127 rounds to the nearest value: channel 200 at alpha 128 gives 25727 / 255 =
        // 100, and alpha 255 leaves a channel unchanged.
        const auto premultiply = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
        // BGRA in memory is 0xAARRGGBB as a little-endian 32-bit value.
        *pixel++ = (alpha << 24) | (premultiply((value >> 16) & 0xFF) << 16) |
                   (premultiply((value >> 8) & 0xFF) << 8) | premultiply(value & 0xFF);
    }
    GdiFlush();
    return dib;
}
