#pragma once
// TkrMemo: the system's multi-line edit; the framework's TMemo with the style lookup "memostyle".
#include "fmx/TMemo.h"

class TkrMemo : public TMemo {
    FMX_CLASS(TkrMemo, TMemo)
public:
    explicit TkrMemo(TComponent* owner);

    // Puts the class on the palette page "kestrune fmx".
    static void Register();
};
