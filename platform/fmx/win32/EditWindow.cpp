#include "fmx/win32/EditWindow.h"

String WindowText(HWND window) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return String(std::move(text));
}

TEditWindow::TEditWindow(TEdit& edit) : TNativeControl(edit), FEdit(edit) {}

HWND TEditWindow::CreateWindowIn(HWND host, const RECT& bounds) {
    return MakeWindow(WS_EX_CLIENTEDGE, WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL, host, bounds);
}

void TEditWindow::ShowState() {
    // The largest limit a one-line EDIT takes; the default (32,767) would cut long rows.
    SendMessageW(Window(), EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
    ShowText();
    ShowOptions();
}

void TEditWindow::ShowText() {
    if (WindowText(Window()) == FEdit.Text()) return;
    FSettingText = true;
    SetWindowTextW(Window(), FEdit.Text().c_str());
    FSettingText = false;
}

void TEditWindow::ShowOptions() {
    SendMessageW(Window(), EM_SETREADONLY, FEdit.ReadOnly(), 0);
    SendMessageW(Window(), EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(FEdit.TextPrompt().c_str()));
}

void TEditWindow::ControlChanged(TChange change) {
    if (change == TChange::Text) {
        ShowText();
    } else if (change == TChange::Other) {
        ShowOptions();
    } else {
        TNativeControl::ControlChanged(change);
    }
}

bool TEditWindow::Reflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_COMMAND || HIWORD(wParam) != EN_CHANGE || FSettingText) return false;
    result = 0;
    FEdit.TypeText(WindowText(Window()));
    return true;
}
