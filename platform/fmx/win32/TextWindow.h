#pragma once
// TTextWindow: a TLabel or a TText, drawn by the presentation itself (class "CorvantaText"):
// its text settings (font, colour, horizontal and vertical alignment, word wrap, trimming),
// AutoSize (the model's size follows the text: the height alone while words wrap), and, for a
// control with OnClick, a hand cursor and the click. Its window text is the text it draws.
#include "fmx/TControl.h"
#include "fmx/TTextSettings.h"
#include "fmx/win32/NativeControl.h"

class TLabel;
class TText;

class TTextWindow : public TNativeControl {
public:
    explicit TTextWindow(TLabel& label);
    explicit TTextWindow(TText& text);

    static constexpr const wchar_t* ClassName = L"CorvantaText";
    // How wrapped text is broken into lines: between words, and inside a word that is wider
    // than the window (a long path), as the system's message box breaks it.
    static constexpr UINT WrappedTextFlags = DT_NOPREFIX | DT_WORDBREAK | DT_EDITCONTROL;

protected:
    HWND CreateWindowIn(HWND host, const RECT& bounds) override;
    void ShowState() override;
    void ControlChanged(TChange change) override;
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    HFONT Font() const override;

private:
    const String& Text() const;
    bool AutoSize() const;
    bool Clickable() const;
    UINT DrawFlags() const;
    void FitToText();
    void ClipToTheGlyphs(HDC dc, const RECT& area, UINT flags) const;
    void Paint(HDC dc);

    TLabel* FLabel = nullptr;
    TText* FText = nullptr;
    TTextSettings& FSettings;
    bool FPressed = false;
};
