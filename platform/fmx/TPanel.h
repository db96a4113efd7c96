#pragma once
// TPanel: a styled container of controls.
#include "fmx/TStyledControl.h"

class TPanel : public TStyledControl {
    FMX_CLASS(TPanel, TStyledControl)
public:
    explicit TPanel(TComponent* owner);
};
