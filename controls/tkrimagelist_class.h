#pragma once
// TkrImageList: the system's image list; the framework's TImageList as it is.
#include "fmx/TImageList.h"

class TkrImageList : public TImageList {
    FMX_CLASS(TkrImageList, TImageList)
public:
    explicit TkrImageList(TComponent* owner);

    // Puts the class on the palette page "kestrune fmx".
    static void Register();
};
