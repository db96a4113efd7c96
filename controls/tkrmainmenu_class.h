#pragma once
// TkrMainMenu: the system's menu bar; the framework's TMainMenu as it is.
#include "fmx/TMainMenu.h"

class TkrMainMenu : public TMainMenu {
    FMX_CLASS(TkrMainMenu, TMainMenu)
public:
    explicit TkrMainMenu(TComponent* owner);

    // Puts the class on the palette page "kestrune fmx".
    static void Register();
};
