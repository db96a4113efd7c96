#pragma once
// The PNG decoder of the framework's bitmap codec service, on the Windows Imaging Component.
#include "fmx/PlatformServices.h"

class TPngCodecService : public IFMXBitmapCodecService {
public:
    bool DecodePng(const std::vector<std::uint8_t>& data, TBitmap& bitmap) override;
};
