#include "fmx/win32/MessageDispatch.h"

#include "fmx/win32/FormWindow.h"
#include "fmx/win32/NativeUpdateBatch.h"

void DispatchWindowMessage(const MSG& message) {
    TFormWindow* form = TFormWindow::FromWindow(message.hwnd);
    if (form && IsWindowEnabled(form->Window())) {
        bool used = false;
        if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
            RunModelCallback([&] { used = form->RouteKey(message); });
        } else if (message.message == WM_SYSCHAR) {
            RunModelCallback([&] { used = form->RouteMnemonic(static_cast<wchar_t>(message.wParam)); });
        }
        if (used) return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}
