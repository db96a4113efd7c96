#pragma once
// TEditTextRenderer: draws the text of a one-line EDIT in the control's place, from a first
// shown character of its own, keeps the caret in view and maps clicks and drags to characters;
// the text, the keys and the selection stay the native control's. TEditWindow owns one and lets
// it draw only while the control does not lay out the text it shows: while the control is behind
// the model's text (see TEditWindow), and where the control cannot lay its text out, as follows.
//
// Wine's EDIT lays its text out with one ScriptStringAnalyse of the whole text, and Wine 8's
// ScriptStringAnalyse fails (E_INVALIDARG) once ScriptItemize makes 255 items of it; Wine makes an
// item of every run of punctuation, so a path list of about 600 characters is enough. The control
// then draws nothing and places every character, the caret and every click at the left margin.
// NativeLayoutFails tells that state (every character at the same place); where the control lays
// its text out (short texts, Windows, a Wine that mends it) it is false and nothing here draws.
#include <string>

#include "fmx/win32/Win32Api.h"

class TEditWindow;

class TEditTextRenderer {
public:
    explicit TEditTextRenderer(TEditWindow& edit) : FEdit(edit) {}

    // A new native window: nothing is known of its layout yet.
    void Reset();
    // The control's text changed.
    void TextChanged() { FLayout = TLayout::Unknown; }
    // Whether the control shows its text at none of the places it lays it out at (see above),
    // or is behind the model's text; found once for each text length and font.
    bool NativeLayoutFails();
    // Known already to be the case for the control's text of this length.
    bool KnownToFail(int length) const { return FLayout == TLayout::Unplaced && FLayoutLength == length; }
    // Whether a text of this length is longer than the control can show.
    bool LongerThanShown(int length) const;
    // The row shows its text from the start (its control has just fallen behind).
    void ShowFromStart() { FFirstShown = 0; }
    // The messages that the renderer follows or handles; true when handled (result set).
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // Whether a message is the renderer's own (it neither reads nor changes the control's text).
    static bool IsOwnMessage(UINT message);

    // The first character shown while the renderer draws the text.
    int FirstShown() const { return FFirstShown; }

private:
    bool HandleUnplacedText(UINT message, WPARAM wParam, LPARAM lParam);
    void Refresh();
    void Paint(HDC dc);
    // Brings FFirstShown and the caret's end up to date with the native selection and focus.
    void FollowCaret();
    void FollowCaret(HDC dc, const std::wstring& text);
    void TrackSelection(const std::wstring& text);
    void KeepCaretInView(HDC dc, const std::wstring& text, int width);
    int CharacterAt(int x);
    HWND Window() const;

    TEditWindow& FEdit;
    // What NativeLayoutFails found, for the text length and font it was found with.
    enum class TLayout { Unknown, Placed, Unplaced } FLayout = TLayout::Unknown;
    int FLayoutLength = -1;
    bool FRefreshPosted = false;
    int FFirstShown = 0;
    // The selection's fixed end and the caret's end (EM_GETSEL gives the two ends only in order).
    int FAnchor = 0;
    int FCaret = 0;
};
