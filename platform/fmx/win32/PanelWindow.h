#pragma once
// TPanelWindow: a control that holds controls (a TPanel, with a border, or any other control
// without a native kind of its own) as a container window (class "CorvantaPanel"); the
// controls inside it get their windows in it, and its children's notifications go back to them.
#include "fmx/win32/NativeControl.h"

class TPanelWindow : public TNativeControl {
public:
    TPanelWindow(TControl& control, bool bordered);

    static constexpr const wchar_t* ClassName = L"CorvantaPanel";

    bool HostsChildren() const override { return true; }

protected:
    HWND CreateWindowIn(HWND host, const RECT& bounds) override;
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void Paint(HDC dc) const;

    bool FBordered;
};
