#include "fmx/win32/FormWindow.h"

#include <algorithm>
#include <cwctype>
#include <iterator>

#include "fmx/StdCtrls.h"
#include "fmx/TApplication.h"
#include "fmx/TMainMenu.h"
#include "fmx/TMenuItem.h"
#include "fmx/win32/ControlFactory.h"
#include "fmx/win32/Dpi.h"
#include "fmx/win32/EditWindow.h"
#include "fmx/win32/MemoWindow.h"
#include "fmx/win32/NativeControl.h"
#include "fmx/win32/NativeUpdateBatch.h"
#include "fmx/win32/PlatformState.h"
#include "fmx/win32/Win32Error.h"
#include "rtl/ScopeExit.h"

namespace {

// Posted to a form's window to show its main menu again after changes of it.
constexpr UINT WM_SHOW_MENU = WM_APP + 2;

// GetKeyState returns a negative value while a key is down. It reports the state as of the last
// message taken from the queue, so it fits the key being handled even if the user has let go
// since.
TShiftState CurrentShift() {
    TShiftState shift;
    if (GetKeyState(VK_SHIFT) < 0) shift.Include(TShiftStateItem::ssShift);
    if (GetKeyState(VK_CONTROL) < 0) shift.Include(TShiftStateItem::ssCtrl);
    if (GetKeyState(VK_MENU) < 0) shift.Include(TShiftStateItem::ssAlt);
    return shift;
}

// The letter after a single "&" in a text, or 0.
wchar_t MnemonicOf(const String& text) {
    // A doubled "&" stands for a plain ampersand and is skipped as a pair: in "Save && E&xit" the
    // first two are passed over and the result is 'X'. An "&" at the very end marks nothing.
    const std::wstring_view view = text.view();
    for (size_t i = 0; i + 1 < view.size(); ++i) {
        if (view[i] != L'&') continue;
        if (view[i + 1] != L'&') return static_cast<wchar_t>(std::towupper(view[i + 1]));
        ++i;
    }
    return 0;
}

// The letter must be upper case, as MnemonicOf returns it, and not 0, which is what a text without
// a mnemonic gives.
bool HoldsMnemonic(const TControl& control, wchar_t letter) {
    if (auto* button = dynamic_cast<const TButton*>(&control)) return MnemonicOf(button->Text()) == letter;
    if (auto* box = dynamic_cast<const TCheckBox*>(&control)) return MnemonicOf(box->Text()) == letter;
    return false;
}

}  // namespace

TDisabledWindows::TDisabledWindows(HWND modal) : FModal(modal) {
    EnumThreadWindows(GetCurrentThreadId(), &TDisabledWindows::Disable, reinterpret_cast<LPARAM>(this));
}

TDisabledWindows::~TDisabledWindows() {
    // Only the windows that this object disabled are enabled again.
    for (HWND window : FWindows) EnableWindow(window, TRUE);
}

BOOL CALLBACK TDisabledWindows::Disable(HWND window, LPARAM data) {
    auto* self = reinterpret_cast<TDisabledWindows*>(data);
    // Windows that are hidden or already disabled are not recorded. So with a second modal form
    // above a first, closing the second enables the first but leaves the main window disabled,
    // which the first one recorded.
    if (window != self->FModal && IsWindowVisible(window) && IsWindowEnabled(window)) {
        EnableWindow(window, FALSE);
        self->FWindows.push_back(window);
    }
    return TRUE;
}

TFormWindow::TFormWindow(TForm& form) : FForm(form) {
    DWORD style = 0, exStyle = 0;
    WindowStyles(form, style, exStyle);
    // The window starts hidden, and this size is provisional because it leaves out the frame and
    // the menu bar. The last argument reaches WindowProc with WM_NCCREATE. Until FWindow holds the
    // handle, WindowProc gives every message the default handling.
    FWindow.reset(CheckWin32(CreateWindowExW(exStyle, ClassName, form.Caption().c_str(), style, CW_USEDEFAULT,
                                             CW_USEDEFAULT, Dpi::ToPixels(form.ClientWidth()),
                                             Dpi::ToPixels(form.ClientHeight()), ChooseOwner(), nullptr,
                                             GetModuleHandleW(nullptr), this),
                             L"CreateWindowExW", form.Caption()));
    FHandle.SetWnd(Window());
    Win32Platform().Display().FormWindowCreated(*this);
    // The destructor does not run when a constructor throws, so this guard takes the window down
    // if one of the next steps fails.
    auto destroy = ScopeExit([this] { DestroyNativeWindow(); });
    // The menu comes first because the window's outer size depends on it; Place comes last because
    // centring needs the final size.
    ShowMenu();
    ApplyClientSize();
    PresentChildren(form, Window());
    Place();
    destroy.release();
}

TFormWindow::~TFormWindow() { DestroyNativeWindow(); }

void TFormWindow::DestroyNativeWindow() {
    // The other windows are enabled while this one still exists, so that the activation can go to
    // its owner when it is destroyed.
    FDisabled.reset();
    Win32Platform().Display().FormWindowDestroyed(*this);
    // The window sees no more of its messages while it goes.
    SetWindowLongPtrW(Window(), GWLP_USERDATA, 0);
    // The builder destroys the menus, not the window.
    SetMenu(Window(), nullptr);
    FWindow.reset();
}

TFormWindow* TFormWindow::FromWindow(HWND window) {
    const HWND root = window ? GetAncestor(window, GA_ROOT) : nullptr;
    if (!root) return nullptr;
    wchar_t className[32] = {};
    GetClassNameW(root, className, 32);
    // The class is checked before the user data is read, since a window of another class may keep
    // something else there. The result is also null for a form window whose user data is not set
    // yet or already cleared.
    if (std::wstring_view(className) != ClassName) return nullptr;
    return reinterpret_cast<TFormWindow*>(GetWindowLongPtrW(root, GWLP_USERDATA));
}

void TFormWindow::WindowStyles(const TForm& form, DWORD& style, DWORD& exStyle) {
    const TBorderIcons icons = form.BorderIcons();
    const bool systemMenu = icons.Contains(TBorderIcon::biSystemMenu);
    // Windows shows these boxes only together with the system menu, so a form without biSystemMenu
    // gets neither, whatever its other icons say.
    const DWORD minimize = systemMenu && icons.Contains(TBorderIcon::biMinimize) ? WS_MINIMIZEBOX : 0;
    const DWORD maximize = systemMenu && icons.Contains(TBorderIcon::biMaximize) ? WS_MAXIMIZEBOX : 0;
    const DWORD caption = WS_CAPTION | (systemMenu ? WS_SYSMENU : 0);
    exStyle = WS_EX_CONTROLPARENT;
    switch (form.BorderStyle()) {
        case TFmxFormBorderStyle::None: style = WS_POPUP; break;
        // A single border is not resizable and has no maximise box.
        case TFmxFormBorderStyle::Single: style = WS_OVERLAPPED | caption | minimize; break;
        case TFmxFormBorderStyle::Sizeable: style = WS_OVERLAPPED | caption | WS_THICKFRAME | minimize | maximize; break;
        case TFmxFormBorderStyle::ToolWindow:
            style = WS_OVERLAPPED | caption;
            exStyle |= WS_EX_TOOLWINDOW;
            break;
        case TFmxFormBorderStyle::SizeToolWin:
            style = WS_OVERLAPPED | caption | WS_THICKFRAME;
            exStyle |= WS_EX_TOOLWINDOW;
            break;
    }
    style |= WS_CLIPCHILDREN;
}

TMainMenu* TFormWindow::MainMenuOf(const TForm& form) {
    for (int i = 0; i < form.ChildrenCount(); ++i) {
        // The first main menu among the children decides: if it is empty, the form has no menu
        // bar, even if a later one has items.
        if (auto* menu = dynamic_cast<TMainMenu*>(form.Children(i))) return menu->Count() > 0 ? menu : nullptr;
    }
    return nullptr;
}

HWND TFormWindow::ChooseOwner() const {
    // A window opened while one of ours is active stays above it (message boxes, dialogs).
    const HWND active = GetActiveWindow();
    if (active && FromWindow(active)) return active;
    // With none of our windows active, the visible main form becomes the owner. The main form
    // itself gets no owner here.
    TForm* mainForm = Application->MainForm();
    if (mainForm && mainForm != &FForm) {
        if (auto* main = dynamic_cast<TFormWindow*>(mainForm->Presentation()); main && IsWindowVisible(main->Window())) {
            return main->Window();
        }
    }
    return nullptr;
}

void TFormWindow::Place() {
    RECT window{};
    GetWindowRect(Window(), &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    RECT area{};
    switch (FForm.Position()) {
        case TFormPosition::Designed:
            SetWindowPos(Window(), nullptr, Dpi::ToPixels(FForm.Left()), Dpi::ToPixels(FForm.Top()), 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            return;
        case TFormPosition::MainFormCenter:
        case TFormPosition::OwnerFormCenter:
            // Without a visible owner there is nothing to centre on, and the work area of the
            // monitor is used instead.
            if (HWND owner = GetWindow(Window(), GW_OWNER); owner && IsWindowVisible(owner)) {
                GetWindowRect(owner, &area);
                break;
            }
            [[fallthrough]];
        case TFormPosition::ScreenCenter:
        case TFormPosition::DesktopCenter: {
            MONITORINFO monitor{};
            monitor.cbSize = sizeof(monitor);
            GetMonitorInfoW(MonitorFromWindow(Window(), MONITOR_DEFAULTTOPRIMARY), &monitor);
            area = monitor.rcWork;
            break;
        }
        default: return;  // where the system puts a new window
    }
    // In an area from 0 to 1920, a window 800 wide goes to (1920 - 800) / 2 = 560. One 2000 wide
    // would start at -40 and is moved to 0, so that its left edge stays in view.
    const int left = std::max<int>(area.left + (area.right - area.left - width) / 2, 0);
    const int top = std::max<int>(area.top + (area.bottom - area.top - height) / 2, 0);
    SetWindowPos(Window(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TFormWindow::ApplyClientSize() {
    DWORD style = 0, exStyle = 0;
    WindowStyles(FForm, style, exStyle);
    RECT bounds{0, 0, Dpi::ToPixels(FForm.ClientWidth()), Dpi::ToPixels(FForm.ClientHeight())};
    // The rectangle grows outwards from the client area, so left and top become negative. With a
    // frame of 8 pixels, a client width of 400 becomes -8 to 408, and the window is 416 wide.
    AdjustWindowRectEx(&bounds, style, FHasMenu, exStyle);
    // SetWindowPos sends WM_SIZE before it returns; the flag keeps that message from writing the
    // size back to the form.
    FApplyingSize = true;
    SetWindowPos(Window(), nullptr, 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    FApplyingSize = false;
}

void TFormWindow::ApplyStyles() {
    DWORD style = 0, exStyle = 0;
    WindowStyles(FForm, style, exStyle);
    // These bits are the window's current state, not part of the form's style. Without them the
    // new style would mark a shown window as hidden, or one disabled by a modal form as enabled.
    const DWORD visible = GetWindowLongPtrW(Window(), GWL_STYLE) & (WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE);
    SetWindowLongPtrW(Window(), GWL_STYLE, style | visible);
    SetWindowLongPtrW(Window(), GWL_EXSTYLE, exStyle);
    // Windows keeps using the old frame until SWP_FRAMECHANGED makes it work out a new one. The
    // new frame may be thicker or thinner, so the client size is applied again afterwards.
    SetWindowPos(Window(), nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    ApplyClientSize();
}

void TFormWindow::ApplyFocus() {
    if (!IsWindowVisible(Window()) || !IsWindowEnabled(Window())) return;
    TControl* focused = FForm.Focused();
    // A focused control without a native window, or no focused control at all, leaves the native
    // focus on the form's own window.
    TNativeControl* native = focused ? TNativeControl::Of(*focused) : nullptr;
    const HWND target = native ? native->Window() : Window();
    // Focusing the form's window sends it WM_SETFOCUS, which calls this method again; the
    // comparison ends that round.
    if (GetFocus() != target) SetFocus(target);
}

void TFormWindow::Show() {
    // A repeated Show keeps the existing object. A replacement would be built first and find the
    // windows already disabled, and then the old one would enable them all as it went.
    if (FForm.IsModal() && !FDisabled) FDisabled = std::make_unique<TDisabledWindows>(Window());
    // Covers an activation that is lost and regained while the calls below run, when FActive alone
    // would let Activate through.
    FShowing = true;
    // The form runs its own Activate once it is shown; the activation of showing is not another.
    FActive = true;
    ShowWindow(Window(), SW_SHOW);
    SetForegroundWindow(Window());
    FShowing = false;
}

void TFormWindow::Hide() {
    // The owner is enabled again first, so that the activation goes back to it.
    FDisabled.reset();
    ShowWindow(Window(), SW_HIDE);
}

bool TFormWindow::IsMenuObject(const TFmxObject& object) const {
    // The walk goes up from the object and stops at the form. While no menu is shown FMenuSource
    // is null, which no node equals.
    for (const TFmxObject* node = &object; node && node != &FForm; node = node->Parent()) {
        if (node == FMenuSource) return true;
    }
    return false;
}

void TFormWindow::RequestMenu() {
    // However many changes come before the message is handled, one message is posted and the menu
    // is built once.
    if (FMenuPending) return;
    FMenuPending = true;
    PostMessageW(Window(), WM_SHOW_MENU, 0, 0);
}

void TFormWindow::ShowMenu() {
    // Cleared before the build, so that a change made from here on posts a new request.
    FMenuPending = false;
    TMainMenu* menu = MainMenuOf(FForm);
    FMenuSource = menu;
    const bool hadMenu = FHasMenu;
    FHasMenu = menu != nullptr;
    // The client area shrinks or grows with the bar: that is no resize of the form.
    FApplyingSize = true;
    SetMenu(Window(), menu ? FMenu.Build(*menu, menu->Images(), false) : nullptr);
    FApplyingSize = false;
    // The old menu may go only after SetMenu has taken it off the window.
    if (!menu) FMenu.Clear();
    // A bar that appears takes its height from the client area and one that goes gives it back, so
    // the form's client size has to be restored.
    if (hadMenu != FHasMenu) ApplyClientSize();
}

void TFormWindow::ChildChanged(TFmxObject& object, TChange change) {
    if (change == TChange::ChildAdded) {
        if (dynamic_cast<TMainMenu*>(&object)) {
            RequestMenu();
        } else {
            PresentObject(object, Window());
            RestackChildren(FForm);
        }
    } else {
        if (&object == FMenuSource) {
            // Its items may be going: their commands name nothing from here on.
            FMenu.Clear();
            // Forgotten at once, so that nothing is compared with the address of a menu that may
            // be gone. The posted request then looks for a menu among the children that are left.
            FMenuSource = nullptr;
            RequestMenu();
        }
        ReleasePresentations(object);
    }
}

void TFormWindow::ObjectChanged(TFmxObject& object, TChange change) {
    if (&object != &FForm) {
        // Direct children of the form are presented or released; deeper objects matter here only
        // if they belong to a menu. The parent test catches the first item of an empty menu, which
        // FMenuSource does not point to yet.
        if ((change == TChange::ChildAdded || change == TChange::ChildRemoved) && object.Parent() == &FForm) {
            ChildChanged(object, change);
        } else if (IsMenuObject(object) || dynamic_cast<TMainMenu*>(object.Parent())) {
            // The rebuild waits for a posted message, and a command that arrives before it must
            // not find an item that has been removed.
            if (change == TChange::ChildRemoved) FMenu.Clear();
            RequestMenu();
        }
        return;
    }
    switch (change) {
        case TChange::Text: SetWindowTextW(Window(), FForm.Caption().c_str()); break;
        case TChange::Bounds:
            // While the flag is set, the new bounds came from the window itself and are not
            // applied to it again.
            if (!FApplyingSize) ApplyClientSize();
            if (FForm.Position() == TFormPosition::Designed) Place();
            break;
        case TChange::Other: ApplyStyles(); break;
        case TChange::Focus: ApplyFocus(); break;
        case TChange::Items: RestackChildren(FForm); break;
        case TChange::UpdateBegin:
            // WM_SETREDRAW works through the window's visible bit, and turning it on again would
            // make a hidden window visible. FRedrawSuspended records that UpdateEnd has something
            // to undo.
            if (IsWindowVisible(Window())) {
                SendMessageW(Window(), WM_SETREDRAW, FALSE, 0);
                FRedrawSuspended = true;
            }
            break;
        case TChange::UpdateEnd:
            if (FRedrawSuspended) {
                FRedrawSuspended = false;
                SendMessageW(Window(), WM_SETREDRAW, TRUE, 0);
                // Whatever changed while drawing was off was not painted, so the frame and all
                // child windows are drawn anew.
                RedrawWindow(Window(), nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
            }
            break;
        default: break;
    }
}

bool TFormWindow::RouteKey(const MSG& message) {
    Word key = static_cast<Word>(message.wParam);
    wchar_t keyChar = 0;
    const auto* native = TNativeControl::FromWindow(message.hwnd);
    // A memo keeps Enter for its new line.
    if (key == VK_RETURN && dynamic_cast<const TMemoWindow*>(native)) return false;
    // KeyDown receives the key by reference, and 0 afterwards means that the form has used it up.
    FForm.KeyDown(key, keyChar, CurrentShift());
    if (key == 0) return true;
    // A one-line edit would only beep at them.
    return (key == VK_RETURN || key == VK_ESCAPE) && dynamic_cast<const TEditWindow*>(native);
}

bool TFormWindow::RouteMnemonic(wchar_t letter) {
    letter = static_cast<wchar_t>(std::towupper(letter));
    const std::vector<TControl*> tabList = FForm.TabList();
    std::vector<TControl*> holders;
    std::copy_if(tabList.begin(), tabList.end(), std::back_inserter(holders),
                 [letter](const TControl* control) { return HoldsMnemonic(*control, letter); });
    if (holders.empty()) return false;
    if (holders.size() == 1) {
        TControl* control = holders.front();
        // A check box takes the focus before it is clicked; a button is clicked without the focus
        // moving.
        if (dynamic_cast<TCheckBox*>(control)) control->SetFocus();
        control->Click();
        return true;
    }
    // Shared by several: the focus goes to the next of them after the focused control, in tab
    // order and round again from the first; nothing is pressed.
    const auto focused = std::find(tabList.begin(), tabList.end(), FForm.Focused());
    // With holders at places 1 and 3 of the tab order, focus on 1 leads to 3, and from 3 the
    // search finds nothing and goes back to 1. If the focused control is not in the list, the
    // first holder gets the focus.
    const auto after = focused == tabList.end() ? tabList.end() : focused + 1;
    const auto next = std::find_if(after, tabList.end(), [letter](const TControl* control) { return HoldsMnemonic(*control, letter); });
    (next == tabList.end() ? holders.front() : *next)->SetFocus();
    return true;
}

bool TFormWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (TNativeControl::ReflectToChild(message, wParam, lParam, result)) return true;
    result = 0;
    switch (message) {
        // The default handling would destroy the window; here the form decides what closing does.
        case WM_CLOSE: FForm.Close(); return true;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                if (FActive) {
                    FActive = false;
                    FForm.Deactivate();
                }
                return true;
            }
            // Runs Activate only on a change from inactive to active, not on each message.
            if (!FActive) {
                FActive = true;
                if (!FShowing) FForm.Activate();
            }
            // The high word is set for a minimised window, which gets no focus. The default
            // handling is skipped because it would put the focus on the form's window instead of
            // its control.
            if (!HIWORD(wParam)) ApplyFocus();
            return true;
        case WM_SETFOCUS: ApplyFocus(); return true;
        case WM_SIZE:
            if (!FApplyingSize && IsWindowVisible(Window()) && (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED)) {
                // Width and height are set one after the other, and each can report new bounds.
                // Without the flag, a drag from 400x300 to 500x350 would be set back to a height
                // of 300 as soon as the width was stored.
                FApplyingSize = true;
                FForm.SetClientWidth(Dpi::ToLogical(LOWORD(lParam)));
                FForm.SetClientHeight(Dpi::ToLogical(HIWORD(lParam)));
                FApplyingSize = false;
            }
            return false;
        case WM_COMMAND:
            // Both are 0 only for a menu command: a control passes its handle in lParam, an
            // accelerator a 1 in the high word. A number that FMenu does not know is dropped.
            if (lParam == 0 && HIWORD(wParam) == 0) {
                if (TMenuItem* item = FMenu.ItemOf(LOWORD(wParam))) item->Click();
                return true;
            }
            return false;
        case WM_SHOW_MENU: ShowMenu(); return true;
        case WM_PRINTCLIENT: {
            RECT client{};
            GetClientRect(Window(), &client);
            // Paints the form's background into a device context that the sender supplies, such as
            // that of a themed control drawing what lies behind it.
            FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
            return true;
        }
        default: return false;
    }
}

LRESULT CALLBACK TFormWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* form = reinterpret_cast<TFormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form || !form->Window()) return DefWindowProcW(window, message, wParam, lParam);
    LRESULT result = 0;
    bool handled = false;
    RunModelCallback([&] { handled = form->HandleMessage(message, wParam, lParam, result); });
    return handled ? result : DefWindowProcW(window, message, wParam, lParam);
}
