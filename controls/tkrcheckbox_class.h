#pragma once
// TkrCheckBox: the system's check box; the framework's TCheckBox with the style lookup "checkboxstyle".
#include "fmx/TCheckBox.h"

class TkrCheckBox : public TCheckBox {
    FMX_CLASS(TkrCheckBox, TCheckBox)
public:
    explicit TkrCheckBox(TComponent* owner);

    // Puts the class on the palette page "kestrune fmx".
    static void Register();
};
