#pragma once
// TkrMenuItem: an entry of the system's menus; the framework's TMenuItem as it is.
#include "fmx/TMenuItem.h"

class TkrMenuItem : public TMenuItem {
    FMX_CLASS(TkrMenuItem, TMenuItem)
public:
    explicit TkrMenuItem(TComponent* owner);

    // Puts the class on the palette page "kestrune fmx".
    static void Register();
};
