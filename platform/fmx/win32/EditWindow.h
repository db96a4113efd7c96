#pragma once
// TEditWindow: a TEdit as a one-line EDIT. Typing reaches the model as TypeText (OnChangeTracking
// per change); text that the model sets is not reported back as typing, although a one-line EDIT
// sends EN_CHANGE for WM_SETTEXT too. The native length limit is lifted (the rows of the main
// window hold long path lists). Enter and leaving the edit are the model's (TForm::KeyDown,
// focus changes).
//
// Wine's EDIT lays its text out with one ScriptStringAnalyse of the whole text, and Wine 8's
// ScriptStringAnalyse fails (E_INVALIDARG) once ScriptItemize makes 255 items of it; Wine makes an
// item of every run of punctuation, so a path list of about 600 characters is enough. The control
// then draws nothing and places every character, the caret and every click at the left margin.
// While the control is in that state (every character at the same place) this window draws the
// text itself from a first shown character of its own, keeps the caret in view, and maps clicks
// and drags to characters; the text, the keys and the selection stay the native control's. Where
// the control lays its text out (short texts, Windows) nothing of this runs.
//
// Each text given to the control is laid out whole (about 45 ms for a 100,000-character row
// under Wine), and a handler may change a row many times (the add command appends folder by
// folder): text that the model sets while a native callback runs reaches the control once,
// when the callback returns (DeferUntilCallbacksReturn). The model's events are not deferred.
// A row that this window draws itself and that does not have the focus is not laid out by
// the control when its text only grows (the text's end is out of view, and a longer text
// cannot become one that the control lays out): the control gets the text before it handles
// any message that could use it (focus, keys, mouse, WM_GETTEXT, edit messages), so that it
// always works on the text the model holds.
#include "fmx/TEdit.h"
#include "fmx/win32/CallbackGuard.h"
#include "fmx/win32/NativeControl.h"

class TEditWindow : public TNativeControl, private TDeferredUpdate {
public:
    explicit TEditWindow(TEdit& edit);
    ~TEditWindow() override;

    bool Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    // The first character that the window shows while it draws the text itself (see above).
    int FirstShown() const { return FFirstShown; }

protected:
    HWND CreateWindowIn(HWND host, const RECT& bounds) override;
    void ShowState() override;
    void ControlChanged(TChange change) override;
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void ApplyDeferred() override;
    void ShowText();
    // Gives the control the model's text that it has not been given yet.
    void CatchUpNativeText();
    // The text as shown: the model's while the control is behind, else the control's.
    std::wstring ShownText() const;
    void ShowOptions();

    bool NativeLayoutFails();
    bool HandleUnplacedText(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC dc);
    // Brings FFirstShown and the caret's end up to date with the native selection and focus.
    void FollowCaret();
    void FollowCaret(HDC dc, const std::wstring& text);
    void TrackSelection(const std::wstring& text);
    void KeepCaretInView(HDC dc, const std::wstring& text, int width);
    int CharacterAt(int x);

    TEdit& FEdit;
    bool FSettingText = false;
    // The control holds an older text (FNativeText), of which the model's text is a continuation.
    bool FNativeBehind = false;
    std::wstring FNativeText;
    // What NativeLayoutFails found, for the text length and font it was found with.
    enum class TLayout { Unknown, Placed, Unplaced } FLayout = TLayout::Unknown;
    int FLayoutLength = -1;
    bool FRefreshPosted = false;
    int FFirstShown = 0;
    // The selection's fixed end and the caret's end (EM_GETSEL gives the two ends only in order).
    int FAnchor = 0;
    int FCaret = 0;
};

// The whole text of a window.
String WindowText(HWND window);
