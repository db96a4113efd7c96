#pragma once
// TEditWindow: a TEdit as a one-line EDIT. Typing reaches the model as TypeText (OnChangeTracking
// per change); text that the model sets is not reported back as typing, although a one-line EDIT
// sends EN_CHANGE for WM_SETTEXT too. The native length limit is lifted (the rows of the main
// window hold long path lists). Enter and leaving the edit are the model's (TForm::KeyDown,
// focus changes).
#include "fmx/TEdit.h"
#include "fmx/win32/NativeControl.h"

class TEditWindow : public TNativeControl {
public:
    explicit TEditWindow(TEdit& edit);

    bool Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

protected:
    HWND CreateWindowIn(HWND host, const RECT& bounds) override;
    void ShowState() override;
    void ControlChanged(TChange change) override;

private:
    void ShowText();
    void ShowOptions();

    TEdit& FEdit;
    bool FSettingText = false;
};

// The whole text of a window.
String WindowText(HWND window);
