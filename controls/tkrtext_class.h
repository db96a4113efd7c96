#pragma once
// TkrText: the system's plain text (used for links); the framework's TText as it is.
#include "fmx/TText.h"

class TkrText : public TText {
    FMX_CLASS(TkrText, TText)
public:
    explicit TkrText(TComponent* owner);

    // Puts the class on the palette page "kestrune fmx".
    static void Register();
};
