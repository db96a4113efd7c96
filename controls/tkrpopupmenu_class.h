#pragma once
// TkrPopupMenu: the system's context menu; the framework's TPopupMenu as it is.
#include "fmx/TPopupMenu.h"

class TkrPopupMenu : public TPopupMenu {
    FMX_CLASS(TkrPopupMenu, TPopupMenu)
public:
    explicit TkrPopupMenu(TComponent* owner);

    // Puts the class on the palette page "kestrune fmx".
    static void Register();
};
