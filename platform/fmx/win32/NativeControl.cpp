#include "fmx/win32/NativeControl.h"

#include <unordered_map>

#include "fmx/TForm.h"
#include "fmx/TPopupMenu.h"
#include "fmx/win32/ControlFactory.h"
#include "fmx/win32/Dpi.h"
#include "fmx/win32/FormWindow.h"
#include "fmx/win32/NativeUpdateBatch.h"
#include "fmx/win32/Win32Error.h"
#include "fmx/win32/PlatformState.h"

namespace {

// The presentation of each window it made, for the one UI thread.
std::unordered_map<HWND, TNativeControl*>& Presentations() {
    static std::unordered_map<HWND, TNativeControl*> presentations;
    return presentations;
}

// Asked from the window class each time and not stored with the presentation, so SubclassProc can
// still pass messages on after Detach.
WNDPROC ClassProcedure(HWND window) { return reinterpret_cast<WNDPROC>(GetClassLongPtrW(window, GCLP_WNDPROC)); }

}  // namespace

TNativeControl::TNativeControl(TControl& control) : FControl(control) {}

TNativeControl::~TNativeControl() { Detach(); }

TNativeControl* TNativeControl::FromWindow(HWND window) {
    const auto found = Presentations().find(window);
    return found == Presentations().end() ? nullptr : found->second;
}

// Gives null for an object without a presentation and for one whose presentation is of another
// kind, such as a form's.
TNativeControl* TNativeControl::Of(const TFmxObject& object) {
    return dynamic_cast<TNativeControl*>(object.Presentation());
}

// The window must be attached before its state is applied. Messages sent during creation itself do
// not reach HandleMessage yet. Visibility comes last, so a window that was made hidden appears
// complete.
void TNativeControl::Create(HWND host) {
    Attach(CreateWindowIn(host, BoundsInHost()));
    ApplyFont();
    ApplyEnabledToSubtree();
    ShowState();
    ApplyVisible();
}

// For settings that a window takes only at creation. The host and the focus are read first,
// because both are lost with the old window, and the new one has to be put back into its place
// among its siblings.
void TNativeControl::Recreate() {
    const HWND host = GetParent(Window());
    const bool focused = GetFocus() == Window();
    Detach();
    Create(host);
    RestackChildren(*FControl.Parent());
    if (focused) SetFocus(Window());
}

void TNativeControl::Attach(HWND window) {
    FWindow.reset(window);
    // Entered before the procedure is switched, so that SubclassProc finds the presentation from
    // its first message on.
    Presentations()[window] = this;
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TNativeControl::SubclassProc));
}

// May be called again, as the destructor does after an earlier call: without a window it does
// nothing.
void TNativeControl::Detach() {
    const HWND window = FWindow.get();
    if (!window) return;
    // From here on nothing that the dying window sends reaches the model. Whoever subclassed
    // the window after us still calls SubclassProc, which passes everything on from now.
    Presentations().erase(window);
    // If someone else has subclassed the window since, putting the class procedure back would cut
    // them out of the chain.
    if (GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&TNativeControl::SubclassProc)) {
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ClassProcedure(window)));
    }
    FWindow.reset();
    // The suspension belonged to the old window; a recreated one starts with drawing on.
    FRedrawSuspended = false;
}

HWND TNativeControl::MakeWindow(DWORD exStyle, const wchar_t* className, DWORD style, HWND host, const RECT& bounds,
                                const wchar_t* text) const {
    // Inside a window that is not on screen yet (a form being shown) the window may be visible
    // from the start; elsewhere it shows once its whole state is there.
    const DWORD visible = FControl.Visible() && !IsWindowVisible(host) ? WS_VISIBLE : 0;
    // WS_VISIBLE in the caller's style is ignored: the mask removes it, and the rule above
    // decides.
    return CheckWin32(CreateWindowExW(exStyle, className, text, ((style | WS_CHILD | WS_CLIPSIBLINGS) & ~WS_VISIBLE) | visible,
                                      bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                                      host, nullptr, GetModuleHandleW(nullptr), nullptr),
                      L"CreateWindowExW", className);
}

RECT TNativeControl::BoundsInHost() const {
    return Dpi::ToPixels(FControl.Position().X(), FControl.Position().Y(), FControl.Width(), FControl.Height());
}

void TNativeControl::ApplyBounds() {
    const RECT bounds = BoundsInHost();
    SetWindowPos(Window(), nullptr, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

HFONT TNativeControl::Font() const { return Win32Platform().Fonts().DialogFont(); }

void TNativeControl::ApplyFont() {
    // A window not on screen yet draws with its font once shown: no redraw, which would cost
    // a call to the Wine server per control while a form is being built.
    SendMessageW(Window(), WM_SETFONT, reinterpret_cast<WPARAM>(Font()), IsWindowVisible(Window()));
}

void TNativeControl::Invalidate() const {
    if (IsWindowVisible(Window())) InvalidateRect(Window(), nullptr, TRUE);
}

void TNativeControl::ApplyVisible() {
    // Reads the window's own style bit. IsWindowVisible would also be false when merely a parent
    // is hidden, and the two states would look different when they are not.
    const bool shown = (GetWindowLongPtrW(Window(), GWL_STYLE) & WS_VISIBLE) != 0;
    if (shown != FControl.Visible()) ShowWindow(Window(), FControl.Visible() ? SW_SHOWNA : SW_HIDE);
}

// A control counts as enabled only if each of its parents is too. Windows does not mark the
// children of a disabled window as disabled, so they would not look it.
bool TNativeControl::EffectivelyEnabled() const {
    for (const TControl* control = &FControl; control; control = control->ParentControl()) {
        if (!control->Enabled()) return false;
    }
    return true;
}

// Each window gets its own combined state, so enabling a panel leaves a button on it disabled if
// the button's own Enabled is false. The walk goes down through children that have a native
// presentation.
void TNativeControl::ApplyEnabledToSubtree() {
    if (Window()) EnableWindow(Window(), EffectivelyEnabled());
    for (int i = 0; i < FControl.ChildrenCount(); ++i) {
        if (TNativeControl* child = Of(*FControl.Children(i))) child->ApplyEnabledToSubtree();
    }
}

// The flag is set only when drawing was really turned off, so the end of a bracket that began on a
// hidden window sends nothing. A second suspend changes nothing.
void TNativeControl::SuspendRedraw(bool suspend) {
    if (suspend) {
        // WM_SETREDRAW TRUE would make a hidden window visible: only a shown one is suspended.
        if (FRedrawSuspended || !IsWindowVisible(Window())) return;
        SendMessageW(Window(), WM_SETREDRAW, FALSE, 0);
        FRedrawSuspended = true;
    } else if (FRedrawSuspended) {
        FRedrawSuspended = false;
        SendMessageW(Window(), WM_SETREDRAW, TRUE, 0);
        // Turning drawing on does not repaint what was missed, so the frame, the background and
        // all child windows are marked here.
        RedrawWindow(Window(), nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
}

TFormWindow* TNativeControl::FormWindow() const {
    TForm* form = FControl.ParentForm();
    return form ? dynamic_cast<TFormWindow*>(form->Presentation()) : nullptr;
}

// Without a window the change is dropped; Create reads the current state from the model anyway.
void TNativeControl::ObjectChanged(TFmxObject& object, TChange change) {
    if (!Window()) return;
    if (&object == &FControl) {
        ControlChanged(change);
    } else {
        DescendantChanged(object, change);
    }
}

// Handles the changes common to all controls. Derived classes take their own first and pass the
// rest on here; a change that is not listed does nothing.
void TNativeControl::ControlChanged(TChange change) {
    switch (change) {
        case TChange::Bounds: ApplyBounds(); break;
        case TChange::Visible: ApplyVisible(); break;
        case TChange::Enabled: ApplyEnabledToSubtree(); break;
        case TChange::TextSettings:
            ApplyFont();
            Invalidate();
            break;
        case TChange::UpdateBegin: SuspendRedraw(true); break;
        case TChange::UpdateEnd: SuspendRedraw(false); break;
        default: break;
    }
}

void TNativeControl::DescendantChanged(TFmxObject& object, TChange change) {
    // Only direct children of a hosting control matter here.
    if (!HostsChildren() || object.Parent() != &FControl) return;
    if (change == TChange::ChildAdded) {
        PresentObject(object, Window());
        // The new child's window has to exist before the windows can be put in the order of the
        // model.
        RestackChildren(FControl);
    } else if (change == TChange::ChildRemoved) {
        ReleasePresentations(object);
    } else if (change == TChange::Items) {
        RestackChildren(FControl);
    }
}

bool TNativeControl::Reflected(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

// Controls report to their parent window. This finds the control that a message is about and lets
// its Reflected answer; false leaves the message to the parent.
bool TNativeControl::ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_CONTEXTMENU) {
        // Wine's tree view sends the menu request of a right click to its parent, naming itself.
        TNativeControl* control = FromWindow(reinterpret_cast<HWND>(wParam));
        if (!control || !control->ShowPopupMenu(lParam)) return false;
        result = 0;
        return true;
    }
    HWND child = nullptr;
    switch (message) {
        // A WM_COMMAND from a menu has no window here, so no presentation is found below and the
        // parent handles it.
        case WM_COMMAND: child = reinterpret_cast<HWND>(lParam); break;
        case WM_NOTIFY: child = reinterpret_cast<const NMHDR*>(lParam)->hwndFrom; break;
        case WM_DRAWITEM: child = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem; break;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN: child = reinterpret_cast<HWND>(lParam); break;
        default: return false;
    }
    TNativeControl* control = FromWindow(child);
    return control && control->Reflected(message, wParam, lParam, result);
}

bool TNativeControl::ShowPopupMenu(LPARAM position) {
    TPopupMenu* menu = FControl.PopupMenu();
    if (!menu) return false;
    // The coordinates are signed, since screens to the left of or above the main one have negative
    // positions.
    POINT point{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    if (point.x == -1 && point.y == -1) {  // from the keyboard: the middle of the control
        RECT bounds{};
        GetWindowRect(Window(), &bounds);
        // A control from x = 100 to 300 on the screen gives x = 200.
        point = {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
    }
    menu->SetPopupComponent(&FControl);
    menu->Popup(Dpi::ToLogical(point.x), Dpi::ToLogical(point.y));
    return true;
}

bool TNativeControl::HandleMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_SETFOCUS:
            // The user (or the system) moved the focus here: the form's focused control follows.
            if (FControl.CanFocus()) {
                // When the form itself moved the focus it names this control already; the
                // comparison stops the change from going round again.
                if (TForm* form = FControl.ParentForm(); form && form->Focused() != &FControl) {
                    form->SetFocused(&FControl);
                }
            }
            // Left unhandled on purpose: the control's own procedure needs the message too, for
            // example to show a caret.
            return false;
        case WM_CONTEXTMENU:
            if (ShowPopupMenu(lParam)) {
                result = 0;
                return true;
            }
            return false;
        default: return false;
    }
}

// Runs the class procedure directly, past SubclassProc, so a handler can use it without being
// entered again.
LRESULT TNativeControl::CallDefault(UINT message, WPARAM wParam, LPARAM lParam) const {
    return CallWindowProcW(ClassProcedure(Window()), Window(), message, wParam, lParam);
}

LRESULT CALLBACK TNativeControl::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    bool handled = false;
    if (TNativeControl* control = FromWindow(window)) {
        RunModelCallback([&] { handled = control->HandleMessage(message, wParam, lParam, result); });
    }
    // A window taken down with its parent: its handle may come back for another window.
    if (message == WM_NCDESTROY) Presentations().erase(window);
    return handled ? result : CallWindowProcW(ClassProcedure(window), window, message, wParam, lParam);
}
