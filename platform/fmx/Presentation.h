#pragma once
// The seam between the object model and a native presentation (platform/fmx/win32).
//
// Model to native: an object that is shown natively holds an IPresentation (SetPresentation).
// Every setter of the model that changes what is shown calls TFmxObject::Changed(what), which
// reaches the presentation of the object or, for objects without one of their own (tree and
// list items, menu items, style parts), of the nearest ancestor that has one.
//
// Native to model: the native side changes the model through its ordinary setters when the
// change is the same for code and user (a check box ticked, an item selected, a form resized),
// and through the "user" entry points where the events differ (TEdit::TypeText and
// TEdit::ConfirmTyping, TMemo::TypeText, TControl::Click, TForm::KeyDown, TForm::Close for the
// close box, TForm::Activate when the user comes back to a window: Show and ShowModal activate
// the form themselves). A setter never reports its change back as typing. A C++ exception must
// not leave a window procedure: native entry points catch everything and pass it to
// Application->HandleException (the model's own events already do).
//
// Application level: IDisplayService (registered with Application->SetDisplayService) shows
// forms, runs the modal and main message loops and pops up menus.
#include <cstdint>

class TFmxObject;
class TForm;
class TPopupMenu;

enum class TChange {
    Bounds,        // position, size or alignment
    Visible,
    Enabled,
    Text,          // Text of a control, Caption of a form
    TextSettings,  // font, colour, alignment, word wrap
    Lines,         // the lines of a memo
    Items,         // a list box, tree view or menu gained or lost items, or their order changed
    ChildAdded,    // the object is the new child
    ChildRemoved,  // the object is the child that goes (still whole, and still its parent's child)
    Checked,       // IsChecked of a check box or an item
    Selected,      // selection of an item or ItemIndex of a list box
    Expanded,      // a tree item expanded or collapsed
    Focus,         // the form's focused control changed
    Image,         // a bitmap, an image list or an image index
    Style,         // StyleLookup or the applied style
    UpdateBegin,   // the outermost BeginUpdate: redraw may be suspended
    UpdateEnd,     // the matching EndUpdate
    Other,         // any other shown property (hint, read-only, prompt, border, ...)
};

// The native platform's handle of a form's window.
class TWindowHandle {
public:
    virtual ~TWindowHandle() = default;
};

// The Windows form of it: Wnd() is the HWND (kept as void* so that no header needs windows.h).
class TWinWindowHandle : public TWindowHandle {
public:
    explicit TWinWindowHandle(void* wnd = nullptr) : FWnd(wnd) {}
    void* Wnd() const { return FWnd; }
    void SetWnd(void* wnd) { FWnd = wnd; }

private:
    void* FWnd;
};

// The Windows handle object of a form's handle; none for none.
TWinWindowHandle* WindowHandleToPlatform(TWindowHandle* handle);

class IPresentation {
public:
    virtual ~IPresentation() = default;
    // `object` is the presentation's own object or an object below it without a presentation.
    virtual void ObjectChanged(TFmxObject& object, TChange change) = 0;
    // A form's presentation gives its native window handle.
    virtual TWindowHandle* Handle() { return nullptr; }
};

class IDisplayService {
public:
    virtual ~IDisplayService() = default;
    // Makes the form's native window (when it has none) and shows it; returns at once.
    virtual void ShowForm(TForm& form) = 0;
    virtual void HideForm(TForm& form) = 0;
    // Runs a modal message loop for a shown form until form.ModalResult() is not mrNone.
    virtual void RunModalLoop(TForm& form) = 0;
    // Runs the main message loop until TerminateMessageLoop is called.
    virtual void RunMessageLoop() = 0;
    virtual void TerminateMessageLoop() = 0;
    // Shows a pop-up menu at screen coordinates and returns when it closes.
    virtual void Popup(TPopupMenu& menu, float x, float y) = 0;
};
