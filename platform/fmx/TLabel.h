#pragma once
// TLabel: a text on a form. By default it wraps words, starts its text at the leading edge and
// keeps its size; with AutoSize on, the presentation sizes it to its text.
#include "fmx/TTextControl.h"

class TLabel : public TTextControl {
    FMX_CLASS(TLabel, TTextControl)
public:
    explicit TLabel(TComponent* owner);

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);

private:
    bool FAutoSize = false;
};
