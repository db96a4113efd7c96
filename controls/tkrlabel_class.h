#pragma once
// TkrLabel: the system's label; the framework's TLabel as it is.
#include "fmx/TLabel.h"

class TkrLabel : public TLabel {
    FMX_CLASS(TkrLabel, TLabel)
public:
    explicit TkrLabel(TComponent* owner);

    // Puts the class on the palette page "kestrune fmx".
    static void Register();
};
