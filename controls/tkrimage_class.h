#pragma once
// TkrImage: the system's picture; the framework's TImage as it is.
#include "fmx/TImage.h"

class TkrImage : public TImage {
    FMX_CLASS(TkrImage, TImage)
public:
    explicit TkrImage(TComponent* owner);

    // Puts the class on the palette page "kestrune fmx".
    static void Register();
};
