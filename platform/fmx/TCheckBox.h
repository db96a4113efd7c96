#pragma once
// TCheckBox: a check box with a text. Setting IsChecked to a different value fires OnChange,
// by code as by the user (not while loading or destroying); a click toggles it and then runs
// OnClick.
#include "fmx/TTextControl.h"

class TCheckBox : public TTextControl {
    FMX_CLASS(TCheckBox, TTextControl)
public:
    explicit TCheckBox(TComponent* owner);

    bool IsChecked() const { return FIsChecked; }
    void SetIsChecked(bool value);

    void Click() override;
    void KeyDown(Word& key, wchar_t& keyChar, TShiftState shift) override;

    TNotifyEvent OnChange;

private:
    bool FIsChecked = false;
};
