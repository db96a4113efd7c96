#pragma once
// TkrAction: the system's action; the framework's TAction as it is.
#include "fmx/TAction.h"

class TkrAction : public TAction {
    FMX_CLASS(TkrAction, TAction)
public:
    explicit TkrAction(TComponent* owner);

    // Puts the class on the palette page "kestrune fmx".
    static void Register();
};
