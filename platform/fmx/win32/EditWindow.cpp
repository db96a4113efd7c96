#include "fmx/win32/EditWindow.h"

#include <utility>

namespace {

// Messages that neither read nor change the control's text: the control handles them while it
// is behind the model's text.
bool LeavesTextAlone(UINT message) {
    switch (message) {
        case WM_PAINT:
        case WM_PRINTCLIENT:
        case WM_ERASEBKGND:
        case WM_NCPAINT:
        case WM_NCCALCSIZE:
        case WM_NCHITTEST:
        case WM_SETCURSOR:
        case WM_MOUSEMOVE:
        case WM_NCMOUSEMOVE:
        case WM_MOUSELEAVE:
        case WM_WINDOWPOSCHANGING:
        case WM_WINDOWPOSCHANGED:
        case WM_MOVE:
        case WM_SIZE:
        case WM_SHOWWINDOW:
        case WM_ENABLE:
        case WM_SETREDRAW:
        case WM_GETFONT:
        case EM_SETREADONLY:
        case EM_SETCUEBANNER:
        case WM_GETDLGCODE:
        case WM_STYLECHANGING:
        case WM_STYLECHANGED:
        case WM_DESTROY:
        case WM_NCDESTROY:
        case EM_GETRECT: return true;
        default: return TEditTextRenderer::IsOwnMessage(message);
    }
}

}  // namespace

String WindowText(HWND window) {
    // One more than the reported length, for the terminating null; the resize then cuts the string
    // to the characters really copied.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return String(std::move(text));
}

TEditWindow::TEditWindow(TEdit& edit) : TNativeControl(edit), FEdit(edit) {}

// The list of deferred updates holds plain pointers, so this one must leave it before the object
// goes.
TEditWindow::~TEditWindow() { CancelDeferredUpdate(*this); }

HWND TEditWindow::CreateWindowIn(HWND host, const RECT& bounds) {
    FRenderer.Reset();
    FNativeBehind = false;
    return MakeWindow(WS_EX_CLIENTEDGE, WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL, host, bounds);
}

void TEditWindow::ShowState() {
    // The largest limit a one-line EDIT takes; the default (32,767) would cut long rows.
    SendMessageW(Window(), EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
    ShowText();
    ShowOptions();
}

void TEditWindow::ApplyDeferred() {
    if (Window()) ShowText();
}

void TEditWindow::ShowText() {
    const std::wstring& text = FEdit.Text().str();
    if (FNativeBehind) {
        if (text.starts_with(FNativeText) && GetFocus() != Window()) {
            InvalidateRect(Window(), nullptr, TRUE);
            return;
        }
        CatchUpNativeText();
        return;
    }
    const std::wstring native = WindowText(Window()).str();
    if (native == text) return;
    // A first text longer than the row can show: the control would lay all of it out (some
    // 0.5 ms per 1,000 characters, and under Wine it then cannot place it) only to show its
    // start, so the window draws the start until the control needs the text.
    const bool firstLongText = native.empty() && FRenderer.LongerThanShown(static_cast<int>(text.size()));
    const bool unplaced = FRenderer.KnownToFail(static_cast<int>(native.size()));
    if ((unplaced || firstLongText) && GetFocus() != Window() && text.starts_with(native)) {
        FNativeBehind = true;
        FNativeText = native;
        FRenderer.ShowFromStart();
        InvalidateRect(Window(), nullptr, TRUE);
        return;
    }
    FSettingText = true;
    SetWindowTextW(Window(), text.c_str());
    FSettingText = false;
}

void TEditWindow::CatchUpNativeText() {
    // Cleared before the text is set: WM_SETTEXT passes through HandleMessage, which would
    // otherwise call this method again without end.
    FNativeBehind = false;
    FNativeText.clear();
    FSettingText = true;
    SetWindowTextW(Window(), FEdit.Text().c_str());
    FSettingText = false;
}

// While the control is behind, its own text is out of date and the model's is the one to draw.
std::wstring TEditWindow::ShownText() const { return FNativeBehind ? FEdit.Text().str() : WindowText(Window()).str(); }

void TEditWindow::ShowOptions() {
    // Setting the style is a call to the Wine server: only when it changes.
    const bool readOnly = (GetWindowLongPtrW(Window(), GWL_STYLE) & ES_READONLY) != 0;
    if (readOnly != FEdit.ReadOnly()) SendMessageW(Window(), EM_SETREADONLY, FEdit.ReadOnly(), 0);
    SendMessageW(Window(), EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(FEdit.TextPrompt().c_str()));
}

void TEditWindow::ControlChanged(TChange change) {
    if (change == TChange::Text) {
        if (!DeferUntilCallbacksReturn(*this)) ShowText();
    } else if (change == TChange::Other) {
        ShowOptions();
    } else {
        TNativeControl::ControlChanged(change);
    }
}

bool TEditWindow::Reflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_COMMAND || HIWORD(wParam) != EN_CHANGE) return false;
    FRenderer.TextChanged();
    if (FSettingText) return false;
    result = 0;
    FEdit.TypeText(WindowText(Window()));
    return true;
}

bool TEditWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (FNativeBehind && !LeavesTextAlone(message)) CatchUpNativeText();
    if (FRenderer.HandleMessage(message, wParam, lParam, result)) return true;
    return TNativeControl::HandleMessage(message, wParam, lParam, result);
}
