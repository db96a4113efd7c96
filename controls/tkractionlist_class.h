#pragma once
// TkrActionList: the system's action list; the framework's TActionList as it is.
#include "fmx/TActionList.h"

class TkrActionList : public TActionList {
    FMX_CLASS(TkrActionList, TActionList)
public:
    explicit TkrActionList(TComponent* owner);

    // Puts the class on the palette page "kestrune fmx".
    static void Register();
};
