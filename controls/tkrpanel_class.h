#pragma once
// TkrPanel: the system's panel; the framework's TPanel with the style lookup "panelstyle".
#include "fmx/TPanel.h"

class TkrPanel : public TPanel {
    FMX_CLASS(TkrPanel, TPanel)
public:
    explicit TkrPanel(TComponent* owner);

    // Puts the class on the palette page "kestrune fmx".
    static void Register();
};
