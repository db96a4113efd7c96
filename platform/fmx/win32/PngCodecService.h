#pragma once
// The PNG decoder of the framework's bitmap codec service: the framework's own decoder for the
// common pictures, and the Windows Imaging Component for the kinds it leaves (16-bit,
// interlaced, ...). WIC is loaded only then: its first use costs 10-30 ms.
#include "fmx/PlatformServices.h"

class TPngCodecService : public IFMXBitmapCodecService {
public:
    bool DecodePng(const std::vector<std::uint8_t>& data, TBitmap& bitmap) override;
    // Any PNG that WIC reads, converted to straight-alpha 0xAARRGGBB.
    static bool DecodePngWithWic(const std::vector<std::uint8_t>& data, TBitmap& bitmap);
};
