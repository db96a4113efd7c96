#pragma once
// TNativeControl: the presentation of one control as a native child window. It keeps the
// window in step with the model (bounds, visibility, enabled state, font, redraw during an
// update bracket) and passes what the user does to the model. Each kind of control derives
// from it (TEditWindow, TButtonWindow, ...); ControlFactory picks the kind.
//
// Every window it makes is subclassed (its window procedure replaced: comctl32's subclassing
// asks the Wine server for a window property on every message, thousands at start-up, and so
// did a lookup of the presentation by property), so that its messages reach HandleMessage first; the
// host window (a form or a panel) hands notifications of its children (WM_COMMAND, WM_NOTIFY,
// WM_DRAWITEM, WM_CTLCOLOR*) back to them through Reflected. After a call into the model
// (events may run any code, even delete the control) a handler returns at once.
#include "fmx/Presentation.h"
#include "fmx/TControl.h"
#include "fmx/win32/Handles.h"

class TFormWindow;

class TNativeControl : public IPresentation {
public:
    explicit TNativeControl(TControl& control);
    ~TNativeControl() override;
    TNativeControl(const TNativeControl&) = delete;
    TNativeControl& operator=(const TNativeControl&) = delete;

    TControl& Control() const { return FControl; }
    HWND Window() const { return FWindow.get(); }
    // The presentation whose window this is, or none.
    static TNativeControl* FromWindow(HWND window);
    // The presentation of a model object, or none.
    static TNativeControl* Of(const TFmxObject& object);

    // Makes the native window inside the host window and shows the control's whole state.
    void Create(HWND host);

    void ObjectChanged(TFmxObject& object, TChange change) override;

    // A notification that the host window received from this control's window.
    virtual bool Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // Hands a host's notification to the child it came from; false when it is none of ours.
    static bool ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // Whether the control's child controls get native windows inside this one.
    virtual bool HostsChildren() const { return false; }
    // Enabled as the user sees it: the control and every control it sits in.
    bool EffectivelyEnabled() const;
    // Enabled state of this window and of the windows of the controls inside it.
    void ApplyEnabledToSubtree();

protected:
    // Makes the window of this kind, not visible yet, at `bounds` (pixels) in the host.
    virtual HWND CreateWindowIn(HWND host, const RECT& bounds) = 0;
    // Shows the whole state of the control in a new window (after the common parts).
    virtual void ShowState() {}
    // A change of the control itself; the window exists.
    virtual void ControlChanged(TChange change);
    // A change of an object below the control that has no presentation of its own.
    virtual void DescendantChanged(TFmxObject& object, TChange change);
    // A message of the window before its default handling; true when handled (result set).
    virtual bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // The font of the window's text.
    virtual HFONT Font() const;
    // The window's own handling of a message (its class's procedure).
    LRESULT CallDefault(UINT message, WPARAM wParam, LPARAM lParam) const;

    // Makes the window again in the same host, for style bits that a window cannot change.
    void Recreate();
    // CreateWindowExW, checked; the window starts hidden unless its host is not on screen yet.
    HWND MakeWindow(DWORD exStyle, const wchar_t* className, DWORD style, HWND host, const RECT& bounds,
                    const wchar_t* text = L"") const;
    RECT BoundsInHost() const;
    void ApplyBounds();
    void ApplyFont();
    // Marks the window for painting again; nothing while it is not on screen (it paints whole
    // when shown), which spares a call to the Wine server for each control a form shows.
    void Invalidate() const;
    bool RedrawSuspended() const { return FRedrawSuspended; }
    // The form's presentation, or none.
    TFormWindow* FormWindow() const;
    // WM_PAINT and WM_ERASEBKGND of a window that draws itself with paint(dc), background
    // included; false for any other message.
    template <class Painter>
    bool HandleSelfPaint(UINT message, LRESULT& result, Painter paint) {
        if (message == WM_ERASEBKGND) {
            result = 1;
            return true;
        }
        if (message != WM_PAINT) return false;
        TPaintScope scope(Window());
        paint(scope.DC());
        result = 0;
        return true;
    }

private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Attach(HWND window);
    void Detach();
    void ApplyVisible();
    void SuspendRedraw(bool suspend);
    bool ShowPopupMenu(LPARAM position);

    TControl& FControl;
    TWindowOwner FWindow;
    bool FRedrawSuspended = false;
};
