#pragma once
// TMemoWindow: a TMemo as a multi-line EDIT with scroll bars (no horizontal one when it wraps
// words). Typing reaches the model as TypeText; the model's lines are shown without the line
// break that ends the last one. The text prompt is drawn while the memo is empty, since a
// multi-line EDIT shows no cue banner.
#include "fmx/TMemo.h"
#include "fmx/win32/NativeControl.h"

class TMemoWindow : public TNativeControl {
public:
    explicit TMemoWindow(TMemo& memo);

    bool Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

protected:
    HWND CreateWindowIn(HWND host, const RECT& bounds) override;
    void ShowState() override;
    void ControlChanged(TChange change) override;
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    String ModelText() const;
    void ShowText();
    void DrawPrompt();

    TMemo& FMemo;
    bool FWordWrap = false;
    bool FScrollBars = true;
    bool FSettingText = false;
};
