#pragma once
// TFormWindow: the presentation of a TForm as a top-level window (class "CorvantaForm"), made
// by the display service when the form is first shown and kept until the form goes.
//
// The window has the form's client size (the frame and the menu bar come on top), caption,
// border style and icons; it is placed once, as Position says. It shows the form's main menu
// and holds the native windows of the form's controls. The close box is the form's Close;
// activation runs the form's Activate (OnActivate) and gives the native focus to the form's
// focused control; keys go through the form's KeyDown first (see RouteKey).
#include <memory>
#include <vector>

#include "fmx/TForm.h"
#include "fmx/win32/Handles.h"
#include "fmx/win32/MenuBuilder.h"

class TMainMenu;

// While a modal form is shown, the program's other windows are disabled (its owner among
// them); they are enabled again when it goes.
class TDisabledWindows {
public:
    explicit TDisabledWindows(HWND modal);
    ~TDisabledWindows();
    TDisabledWindows(const TDisabledWindows&) = delete;
    TDisabledWindows& operator=(const TDisabledWindows&) = delete;

private:
    static BOOL CALLBACK Disable(HWND window, LPARAM data);

    HWND FModal;
    std::vector<HWND> FWindows;
};

class TFormWindow : public IPresentation {
public:
    explicit TFormWindow(TForm& form);
    ~TFormWindow() override;
    TFormWindow(const TFormWindow&) = delete;
    TFormWindow& operator=(const TFormWindow&) = delete;

    static constexpr const wchar_t* ClassName = L"CorvantaForm";
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The presentation of a form's window (or of the form window a child window is in), or none.
    static TFormWindow* FromWindow(HWND window);
    // The window styles of the form's border style and icons.
    static void WindowStyles(const TForm& form, DWORD& style, DWORD& exStyle);
    // The visible items of the form's main menu, or none.
    static TMainMenu* MainMenuOf(const TForm& form);

    TForm& Form() const { return FForm; }
    HWND Window() const { return FWindow.get(); }
    TWindowHandle* Handle() override { return &FHandle; }
    void ObjectChanged(TFmxObject& object, TChange change) override;

    // Shows the window (activating it; a modal form disables the others) and hides it.
    void Show();
    void Hide();
    // A key pressed in this window or in one of its controls: the form's KeyDown (OnKeyDown, the
    // focused control, Tab, Enter, Esc) sees it first; true when the form used it up, so the
    // native control does not see it.
    bool RouteKey(const MSG& message);
    // Alt+letter: clicks the shown, enabled button or check box whose text has that mnemonic.
    bool RouteMnemonic(wchar_t letter);

private:
    HWND ChooseOwner() const;
    void DestroyNativeWindow();
    void Place();
    void ApplyClientSize();
    void ApplyStyles();
    void ApplyFocus();
    void RequestMenu();
    void ShowMenu();
    bool IsMenuObject(const TFmxObject& object) const;
    void ChildChanged(TFmxObject& object, TChange change);
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    TForm& FForm;
    TWindowOwner FWindow;
    TWinWindowHandle FHandle;
    TMenuBuilder FMenu;
    std::unique_ptr<TDisabledWindows> FDisabled;
    const TMainMenu* FMenuSource = nullptr;
    bool FMenuPending = false;
    bool FHasMenu = false;
    bool FActive = false;
    bool FShowing = false;
    bool FApplyingSize = false;
    bool FRedrawSuspended = false;
};
