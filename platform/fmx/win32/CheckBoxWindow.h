#pragma once
// TCheckBoxWindow: a TCheckBox as a check-box BUTTON that does not tick itself: a click runs the
// model's Click (IsChecked toggles, OnChange, then OnClick) and the box shows IsChecked.
#include "fmx/TCheckBox.h"
#include "fmx/win32/NativeControl.h"

class TCheckBoxWindow : public TNativeControl {
public:
    explicit TCheckBoxWindow(TCheckBox& checkBox);

    bool Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

protected:
    HWND CreateWindowIn(HWND host, const RECT& bounds) override;
    void ShowState() override;
    void ControlChanged(TChange change) override;
    HFONT Font() const override;

private:
    void ShowChecked();

    TCheckBox& FCheckBox;
};
