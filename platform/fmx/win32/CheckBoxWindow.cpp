/*
 * Shows the model's check state through a native button that leaves its tick alone. A click goes
 * to the model's Click, and the tick follows when ControlChanged reports TChange::Checked; a new
 * window gets it from ShowState.
 */
#include "fmx/win32/CheckBoxWindow.h"

#include "fmx/win32/FontCache.h"
#include "fmx/win32/PlatformState.h"

TCheckBoxWindow::TCheckBoxWindow(TCheckBox& checkBox) : TNativeControl(checkBox), FCheckBox(checkBox) {}

HWND TCheckBoxWindow::CreateWindowIn(HWND host, const RECT& bounds) {
    // BS_CHECKBOX, not BS_AUTOCHECKBOX: the automatic style would flip the tick on the click
    // itself, ahead of the model.
    return MakeWindow(0, WC_BUTTONW, WS_TABSTOP | BS_CHECKBOX, host, bounds, FCheckBox.Text().c_str());
}

HFONT TCheckBoxWindow::Font() const { return Win32Platform().Fonts().FontFor(FCheckBox.TextSettings().Font()); }

void TCheckBoxWindow::ShowState() {
    // Made with its text (see CreateWindowIn) and unchecked.
    if (FCheckBox.IsChecked()) ShowChecked();
}

void TCheckBoxWindow::ShowChecked() {
    SendMessageW(Window(), BM_SETCHECK, FCheckBox.IsChecked() ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TCheckBoxWindow::ControlChanged(TChange change) {
    switch (change) {
        case TChange::Text: SetWindowTextW(Window(), FCheckBox.Text().c_str()); break;
        case TChange::Checked: ShowChecked(); break;
        default: TNativeControl::ControlChanged(change);
    }
}

bool TCheckBoxWindow::Reflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return false;
    result = 0;
    FCheckBox.Click();
    return true;
}
