/*
 * Shows a memo's text in a multi-line EDIT and passes typing back to the model. An EN_CHANGE sends
 * the whole window text to TypeText; when the model then reports its lines, ShowText finds the
 * text equal and leaves the caret alone. FSettingText marks our own changes so that they do not
 * come back as typing. Changes of wrapping or scroll bars make a new window.
 */
#include "fmx/win32/MemoWindow.h"

#include "fmx/win32/EditWindow.h"
#include "fmx/win32/Handles.h"

TMemoWindow::TMemoWindow(TMemo& memo) : TNativeControl(memo), FMemo(memo) {}

HWND TMemoWindow::CreateWindowIn(HWND host, const RECT& bounds) {
    // Both settings become window styles at creation; ControlChanged compares these copies with
    // the model to decide on a new window.
    FWordWrap = FMemo.WordWrap();
    FScrollBars = FMemo.ShowScrollBars();
    DWORD style = WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | ES_NOHIDESEL;
    // A multi-line EDIT wraps its lines when it has no automatic horizontal scrolling.
    if (!FWordWrap) style |= ES_AUTOHSCROLL;
    if (FScrollBars) style |= WS_VSCROLL | (FWordWrap ? 0 : WS_HSCROLL);
    return MakeWindow(WS_EX_CLIENTEDGE, WC_EDITW, style, host, bounds);
}

void TMemoWindow::ShowState() {
    // Zero lifts the EDIT's default length limit to its maximum.
    SendMessageW(Window(), EM_SETLIMITTEXT, 0, 0);
    ShowText();
    SendMessageW(Window(), EM_SETREADONLY, FMemo.ReadOnly(), 0);
}

// Takes off one final line break: "one\r\ntwo\r\n" has 10 characters and the first 8 are kept. An
// empty last line survives, since "a\r\n\r\n" becomes "a\r\n".
String TMemoWindow::ModelText() const {
    String text = FMemo.Text();
    if (text.view().ends_with(L"\r\n")) text = text.SubString(1, text.Length() - 2);
    return text;
}

void TMemoWindow::ShowText() {
    const String text = ModelText();
    // Setting the same text again would move the caret to the start and lose the undo state.
    if (WindowText(Window()) == text) return;
    FSettingText = true;
    SetWindowTextW(Window(), text.c_str());
    FSettingText = false;
    InvalidateRect(Window(), nullptr, TRUE);
}

void TMemoWindow::ControlChanged(TChange change) {
    switch (change) {
        case TChange::Lines:
            // The lines that the user's own typing just set are on the screen already, and
            // ShowText leaves them (and the caret) alone.
            ShowText();
            break;
        case TChange::TextSettings:
        case TChange::Other:
            if (FMemo.WordWrap() != FWordWrap || FMemo.ShowScrollBars() != FScrollBars) {
                Recreate();
                // The new window has been through ShowState already, so nothing is left to apply.
                return;
            }
            SendMessageW(Window(), EM_SETREADONLY, FMemo.ReadOnly(), 0);
            InvalidateRect(Window(), nullptr, TRUE);
            break;
        default: TNativeControl::ControlChanged(change);
    }
}

bool TMemoWindow::Reflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_COMMAND || HIWORD(wParam) != EN_CHANGE || FSettingText) return false;
    result = 0;
    // The prompt comes and goes with the text as a whole.
    if (!FMemo.TextPrompt().IsEmpty()) InvalidateRect(Window(), nullptr, TRUE);
    FMemo.TypeText(WindowText(Window()));
    return true;
}

void TMemoWindow::DrawPrompt() {
    if (FMemo.TextPrompt().IsEmpty() || GetWindowTextLengthW(Window()) > 0) return;
    RECT area{};
    // The formatting rectangle is where the EDIT puts its own text, so the prompt starts where
    // typing will.
    SendMessageW(Window(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    TWindowDC dc(Window());
    TSelection font(dc.get(), Font());
    SetBkMode(dc.get(), TRANSPARENT);
    SetTextColor(dc.get(), GetSysColor(COLOR_GRAYTEXT));
    DrawTextW(dc.get(), FMemo.TextPrompt().c_str(), -1, &area, DT_LEFT | DT_TOP | DT_NOPREFIX | DT_WORDBREAK);
}

bool TMemoWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_PAINT) {
        result = DefSubclassProc(Window(), message, wParam, lParam);
        DrawPrompt();
        return true;
    }
    return TNativeControl::HandleMessage(message, wParam, lParam, result);
}
