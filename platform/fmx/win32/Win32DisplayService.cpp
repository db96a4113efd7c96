#include "fmx/win32/Win32DisplayService.h"

#include <algorithm>

#include "fmx/TApplication.h"
#include "fmx/TMenuItem.h"
#include "fmx/TPopupMenu.h"
#include "fmx/win32/ControlFactory.h"
#include "fmx/win32/Dpi.h"
#include "fmx/win32/FormWindow.h"
#include "fmx/win32/MenuBuilder.h"
#include "fmx/win32/MessageDispatch.h"
#include "fmx/win32/PlatformState.h"
#include "fmx/win32/TextWindow.h"

namespace {

// Makes the window on first need and hands it to the form as its presentation. The reference is
// taken before the move empties the pointer.
TFormWindow& WindowOf(TForm& form) {
    if (auto* window = dynamic_cast<TFormWindow*>(form.Presentation())) return *window;
    auto window = std::make_unique<TFormWindow>(form);
    TFormWindow& made = *window;
    form.SetPresentation(std::move(window));
    return made;
}

}  // namespace

void TWin32DisplayService::ShowForm(TForm& form) {
    TFormWindow& window = WindowOf(form);
    // Showing the form that is already the newest modal one adds no second entry. The entry exists
    // before Show runs.
    if (form.IsModal() && (FModalForms.empty() || FModalForms.back().first != &form)) {
        FModalForms.emplace_back(&form, std::make_unique<TModalCallbacks>());
    }
    window.Show();
}

void TWin32DisplayService::HideForm(TForm& form) {
    if (auto* window = dynamic_cast<TFormWindow*>(form.Presentation())) window->Hide();
    std::erase_if(FModalForms, [&form](const auto& modal) { return modal.first == &form; });
}

void TWin32DisplayService::RunModalLoop(TForm& form) {
    // Called for its effect: the form has a window before the loop starts waiting.
    WindowOf(form);
    while (form.ModalResult() == mrNone) {
        if (FQuitting) {
            // The program ends: the modal form closes as by its close box.
            form.SetModalResult(mrCancel);
            break;
        }
        MSG message{};
        // GetMessageW gives 0 for WM_QUIT and -1 for a failure; both count as quitting. Going
        // round again tests ModalResult first, so a result set during the wait is kept instead of
        // becoming mrCancel.
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
            FQuitting = true;
            continue;
        }
        DispatchWindowMessage(message);
    }
}

void TWin32DisplayService::RunMessageLoop() {
    FQuitting = false;
    MSG message{};
    // A modal loop or ProcessMessages running inside a dispatch may have taken WM_QUIT already.
    // Without this test GetMessageW would wait for a message that has gone.
    while (!FQuitting) {
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) break;
        DispatchWindowMessage(message);
    }
    FQuitting = false;
}

void TWin32DisplayService::TerminateMessageLoop() { PostQuitMessage(0); }

void TWin32DisplayService::ProcessMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // PM_REMOVE has consumed the quit message, so the flag carries it to the loop outside.
            FQuitting = true;
            return;
        }
        DispatchWindowMessage(message);
    }
}

void TWin32DisplayService::Popup(TPopupMenu& menu, float x, float y) {
    HWND owner = GetActiveWindow();
    // The active window may be none or no form's; the newest form window then owns the menu.
    if (!TFormWindow::FromWindow(owner)) owner = FWindows.empty() ? nullptr : FWindows.back()->Window();
    if (!owner) return;
    TMenuBuilder builder;
    const HMENU shown = builder.Build(menu, menu.Images(), true);
    // TPM_RETURNCMD makes the call return the chosen command, or 0 on dismissal, so the builder
    // must outlive the look-up below.
    const auto command = static_cast<UINT>(TrackPopupMenu(shown, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                                          Dpi::ToPixels(x), Dpi::ToPixels(y), 0, owner, nullptr));
    if (TMenuItem* item = builder.ItemOf(command)) item->Click();
}

void TWin32DisplayService::FrameExtent(const TForm& form, float& width, float& height) {
    DWORD style = 0, exStyle = 0;
    TFormWindow::WindowStyles(form, style, exStyle);
    RECT frame{0, 0, 0, 0};
    // An empty client area grows by the borders, caption and menu bar, so the result is the frame
    // alone: {-8, -31, 8, 8} means 16 by 39 pixels.
    AdjustWindowRectEx(&frame, style, TFormWindow::MainMenuOf(form) != nullptr, exStyle);
    width = Dpi::ToLogical(frame.right - frame.left);
    height = Dpi::ToLogical(frame.bottom - frame.top);
}

TSizeF TWin32DisplayService::TextExtent(const String& text, const TFont& font, float maxWidth) {
    const HDC dc = Win32Platform().Fonts().MeasuringDC();
    TSelection selected(dc, Win32Platform().Fonts().FontFor(font));
    RECT area{0, 0, Dpi::ToPixels(maxWidth), 0};
    // DT_CALCRECT draws nothing and only fits the rectangle to the text. An empty text is measured
    // as a space and so keeps the height of a line.
    DrawTextW(dc, text.IsEmpty() ? L" " : text.c_str(), -1, &area, TTextWindow::WrappedTextFlags | DT_CALCRECT);
    return {Dpi::ToLogical(area.right - area.left), Dpi::ToLogical(area.bottom - area.top)};
}

TRectF TWin32DisplayService::WorkArea() {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    return {Dpi::ToLogical(work.left), Dpi::ToLogical(work.top), Dpi::ToLogical(work.right), Dpi::ToLogical(work.bottom)};
}

void TWin32DisplayService::FormWindowCreated(TFormWindow& window) { FWindows.push_back(&window); }

void TWin32DisplayService::FormWindowDestroyed(TFormWindow& window) {
    // A modal form whose window goes without being hidden first.
    std::erase_if(FModalForms, [&window](const auto& modal) { return modal.first == &window.Form(); });
    FWindows.erase(std::remove(FWindows.begin(), FWindows.end(), &window), FWindows.end());
}

void TWin32DisplayService::ReleaseAllWindows() {
    while (!FWindows.empty()) {
        // Taken before the release, which can remove the list entry it is read from.
        TForm& form = FWindows.back()->Form();
        ReleasePresentations(form);
        // A presentation that did not go with its form would loop here for ever.
        if (!FWindows.empty() && &FWindows.back()->Form() == &form) FWindows.pop_back();
    }
}
