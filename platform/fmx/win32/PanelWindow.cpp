/*
 * Draws a container window filled with the system's button-face colour, framed when it is
 * bordered. Messages go first to the child window that they came from, then to the painting code,
 * then to the base class.
 */
#include "fmx/win32/PanelWindow.h"

TPanelWindow::TPanelWindow(TControl& control, bool bordered) : TNativeControl(control), FBordered(bordered) {}

// WS_CLIPCHILDREN keeps the fill in Paint from drawing over the child windows.
HWND TPanelWindow::CreateWindowIn(HWND host, const RECT& bounds) {
    return MakeWindow(WS_EX_CONTROLPARENT, ClassName, WS_CLIPCHILDREN, host, bounds);
}

void TPanelWindow::Paint(HDC dc) const {
    RECT client{};
    GetClientRect(Window(), &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    if (FBordered) FrameRect(dc, &client, GetSysColorBrush(COLOR_BTNSHADOW));
}

bool TPanelWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (TNativeControl::ReflectToChild(message, wParam, lParam, result)) return true;
    if (HandleSelfPaint(message, result, [this](HDC dc) { Paint(dc); })) return true;
    switch (message) {
        case WM_PRINTCLIENT:
            Paint(reinterpret_cast<HDC>(wParam));
            result = 0;
            return true;
        // The frame follows the edges, so a new size needs the whole area painted again.
        case WM_SIZE:
            InvalidateRect(Window(), nullptr, FALSE);
            return false;
        default: return TNativeControl::HandleMessage(message, wParam, lParam, result);
    }
}
