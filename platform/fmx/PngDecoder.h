#pragma once
// A PNG decoder for the common pictures (8 bits a sample, not interlaced, every colour type),
// so that decoding the image lists' pictures does not load a system imaging library: on
// Windows the first use of WIC costs 10-30 ms of start-up. zlib does the inflating.
//
// The data come from layouts and are treated as untrusted: every length is checked, the
// chunks' CRCs and the zlib stream's end are verified, and the size is bounded before any
// pixel memory is taken.
#include <cstdint>
#include <vector>

class TBitmap;

enum class TPngDecoding {
    Decoded,     // the bitmap holds the picture
    NotHandled,  // a valid PNG of a kind this decoder leaves to another (16-bit, interlaced, ...)
    Refused,     // not a PNG, or a damaged, truncated or over-large one
};

// The largest picture decoded, in pixels on each side.
inline constexpr std::uint32_t PngMaxSide = 4096;

// The data begin with the PNG signature.
bool HasPngSignature(const std::vector<std::uint8_t>& data);

// Decodes to straight-alpha 0xAARRGGBB pixels; the bitmap is changed only when Decoded.
TPngDecoding DecodeCommonPng(const std::vector<std::uint8_t>& data, TBitmap& bitmap);
