#pragma once
// TEditWindow: a TEdit as a one-line EDIT. Typing reaches the model as TypeText (OnChangeTracking
// per change); text that the model sets is not reported back as typing, although a one-line EDIT
// sends EN_CHANGE for WM_SETTEXT too. The native length limit is lifted (the rows of the main
// window hold long path lists). Enter and leaving the edit are the model's (TForm::KeyDown,
// focus changes).
//
// The text that the control cannot lay out (Wine, long rows) and the text that the control has not
// been given yet (below) are drawn by the window's TEditTextRenderer; nothing else of this class
// draws.
//
// Each text given to the control is laid out whole (about 45 ms for a 100,000-character row
// under Wine), and a handler may change a row many times (the add command appends folder by
// folder): text that the model sets while a native callback runs reaches the control once,
// when the callback returns (DeferUntilCallbacksReturn). The model's events are not deferred.
// A row that this window draws itself and that does not have the focus is not laid out by
// the control when its text only grows (the text's end is out of view, and a longer text
// cannot become one that the control lays out): the control gets the text before it handles
// any message that could use it (focus, keys, mouse, WM_GETTEXT, edit messages), so that it
// always works on the text the model holds.
#include "fmx/TEdit.h"
#include "fmx/win32/EditTextRenderer.h"
#include "fmx/win32/NativeControl.h"
#include "fmx/win32/NativeUpdateBatch.h"

class TEditWindow : public TNativeControl, private TDeferredUpdate {
public:
    explicit TEditWindow(TEdit& edit);
    ~TEditWindow() override;

    bool Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    // The first character that the window shows while it draws the text itself.
    int FirstShown() const { return FRenderer.FirstShown(); }
    // The control holds an older text, of which the model's text is a continuation.
    bool NativeBehind() const { return FNativeBehind; }
    // The text as shown: the model's while the control is behind, else the control's.
    std::wstring ShownText() const;

protected:
    HWND CreateWindowIn(HWND host, const RECT& bounds) override;
    void ShowState() override;
    void ControlChanged(TChange change) override;
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void ApplyDeferred() override;
    void ShowText();
    // Gives the control the model's text that it has not been given yet.
    void CatchUpNativeText();
    void ShowOptions();

    TEdit& FEdit;
    bool FSettingText = false;
    // The control holds an older text (FNativeText), of which the model's text is a continuation.
    bool FNativeBehind = false;
    std::wstring FNativeText;
    TEditTextRenderer FRenderer{*this};
};

// The whole text of a window.
String WindowText(HWND window);
