/*
 * Draws the text of a label or text control in its own window and keeps an auto-sized control as
 * large as that text. Changes in the model arrive in ControlChanged, which measures again with
 * FitToText and invalidates; WM_PAINT then leads to Paint, which reads text and settings from the
 * model afresh. Measuring and painting share Font and DrawFlags, so that both break lines alike.
 * Mouse messages become a click through FPressed, which is set between press and release.
 */
#include "fmx/win32/TextWindow.h"

#include <cmath>

#include "fmx/TLabel.h"
#include "fmx/TText.h"
#include "fmx/win32/Dpi.h"
#include "fmx/win32/FontCache.h"
#include "fmx/win32/PlatformState.h"

TTextWindow::TTextWindow(TLabel& label) : TNativeControl(label), FLabel(&label), FSettings(label.TextSettings()) {}

TTextWindow::TTextWindow(TText& text) : TNativeControl(text), FText(&text), FSettings(text.TextSettings()) {}

// The constructors set exactly one of FLabel and FText, so a null FLabel means that FText is
// valid.
const String& TTextWindow::Text() const { return FLabel ? FLabel->Text() : FText->Text(); }

bool TTextWindow::AutoSize() const { return FLabel ? FLabel->AutoSize() : FText->AutoSize(); }

bool TTextWindow::Clickable() const { return static_cast<bool>(Control().OnClick); }

HFONT TTextWindow::Font() const { return Win32Platform().Fonts().FontFor(FSettings.Font()); }

// The drawn text is the window text too, so that WM_GETTEXT, screen readers and UI Automation
// read what is on screen.
HWND TTextWindow::CreateWindowIn(HWND host, const RECT& bounds) {
    return MakeWindow(0, ClassName, 0, host, bounds, Text().c_str());
}

void TTextWindow::ShowState() { FitToText(); }

UINT TTextWindow::DrawFlags() const {
    UINT flags = FSettings.WordWrap() ? WrappedTextFlags : DT_NOPREFIX | DT_SINGLELINE;
    switch (FSettings.HorzAlign()) {
        case TTextAlign::Leading: flags |= DT_LEFT; break;
        case TTextAlign::Center: flags |= DT_CENTER; break;
        case TTextAlign::Trailing: flags |= DT_RIGHT; break;
    }
    if (FSettings.Trimming() == TTextTrimming::Character) flags |= DT_END_ELLIPSIS;
    if (FSettings.Trimming() == TTextTrimming::Word) flags |= DT_WORD_ELLIPSIS;
    return flags;
}

void TTextWindow::FitToText() {
    if (!AutoSize()) return;
    const HDC dc = Win32Platform().Fonts().MeasuringDC();
    TSelection font(dc, Font());
    // The current width is the limit at which wrapped text breaks; the height starts at 0 and
    // DT_CALCRECT fills it in.
    RECT area{0, 0, Dpi::ToPixels(Control().Width()), 0};
    const String& text = Text();
    // An empty text is measured as one space, so the control keeps the height of a line.
    const wchar_t* measured = text.IsEmpty() ? L" " : text.c_str();
    DrawTextW(dc, measured, -1, &area, (DrawFlags() & ~DT_END_ELLIPSIS & ~DT_WORD_ELLIPSIS) | DT_CALCRECT);
    // Wrapped text keeps its width and takes the height it needs; other text takes both, its
    // width up to where its glyphs end (see TFontCache::DrawnWidth).
    if (!FSettings.WordWrap()) {
        // Rounded up so that the text is not cut: at 1.5 pixels to a unit, 101 pixels are 67.33
        // units and become 68.
        Control().SetWidth(std::ceil(Dpi::ToLogical(Win32Platform().Fonts().DrawnWidth(FSettings.Font(), measured))));
    }
    Control().SetHeight(std::ceil(Dpi::ToLogical(area.bottom - area.top)));
}

void TTextWindow::ControlChanged(TChange change) {
    switch (change) {
        case TChange::Text:
            SetWindowTextW(Window(), Text().c_str());
            FitToText();
            Invalidate();
            break;
        case TChange::TextSettings:
            FitToText();
            Invalidate();
            break;
        case TChange::Bounds:
            // The window takes its new bounds first; a new width can break wrapped text
            // differently, so the height is then measured again.
            TNativeControl::ControlChanged(change);
            FitToText();
            Invalidate();
            break;
        default: TNativeControl::ControlChanged(change);
    }
}

// The font's underline and strike-out follow the measured advances, past the glyphs that Wine
// draws (see TFontCache::DrawnWidth): a text drawn on one line that fits is clipped where its
// glyphs end.
void TTextWindow::ClipToTheGlyphs(HDC dc, const RECT& area, UINT flags) const {
    const TFontStyles lines{TFontStyle::fsUnderline, TFontStyle::fsStrikeOut};
    if ((FSettings.Font().Style() * lines).IsEmpty()) return;
    const String& text = Text();
    // The extent below is that of a single line, which says nothing about a text with line breaks
    // of its own.
    if (!(flags & DT_SINGLELINE) && text.str().find_first_of(L"\r\n") != std::wstring::npos) return;
    SIZE measured{};
    // Measures with the font selected in dc, so the caller must have selected it already.
    if (!GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.Length()), &measured)) return;
    const int free = (area.right - area.left) - measured.cx;
    if (free < 0) return;  // wrapped, trimmed or cut off: the rectangle clips it
    // Where DrawTextW will start the line: with an area from 0 to 200 and a measured width of 120,
    // free is 80, so centred text starts at 40 and trailing text at 80.
    const int start = FSettings.HorzAlign() == TTextAlign::Center     ? area.left + free / 2
                      : FSettings.HorzAlign() == TTextAlign::Trailing ? area.left + free
                                                                      : area.left;
    const int drawn = Win32Platform().Fonts().DrawnWidth(FSettings.Font(), text.c_str());
    IntersectClipRect(dc, area.left, area.top, start + drawn, area.bottom);
}

void TTextWindow::Paint(HDC dc) {
    RECT client{};
    GetClientRect(Window(), &client);
    // WM_ERASEBKGND is answered without painting, so the background has to be filled here.
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    TSelection font(dc, Font());
    SetBkMode(dc, TRANSPARENT);
    const std::uint32_t color = ColorValue(FSettings.FontColor());
    // Disabled beats any colour, and alpha 0 means the system's text colour. Otherwise the
    // channels are taken apart, as a COLORREF keeps red in its low byte: 0xFF336699 becomes
    // RGB(0x33, 0x66, 0x99).
    SetTextColor(dc, !IsWindowEnabled(Window()) ? GetSysColor(COLOR_GRAYTEXT)
                     : (color >> 24) == 0      ? GetSysColor(COLOR_WINDOWTEXT)
                                               : RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF));
    const UINT flags = DrawFlags();
    RECT area = client;
    // DrawTextW aligns vertically only single lines, so the offset is worked out here for wrapped
    // text too. Text 16 high in a client area of 40 leaves 24: centred it moves down 12, trailing
    // 24. Text that is too high stays at the top, so its beginning shows.
    if (FSettings.VertAlign() != TTextAlign::Leading) {
        RECT measured = client;
        DrawTextW(dc, Text().c_str(), -1, &measured, (flags & ~DT_END_ELLIPSIS & ~DT_WORD_ELLIPSIS) | DT_CALCRECT);
        const int free = (client.bottom - client.top) - (measured.bottom - measured.top);
        if (free > 0) area.top += FSettings.VertAlign() == TTextAlign::Center ? free / 2 : free;
    }
    TSavedDC clip(dc);
    ClipToTheGlyphs(dc, area, flags);
    DrawTextW(dc, Text().c_str(), -1, &area, flags);
}

bool TTextWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (HandleSelfPaint(message, result, [this](HDC dc) { Paint(dc); })) return true;
    switch (message) {
        case WM_PRINTCLIENT:
            Paint(reinterpret_cast<HDC>(wParam));
            result = 0;
            return true;
        case WM_SETCURSOR:
            if (Clickable() || Control().Cursor() == TCursor::crHandPoint) {
                SetCursor(LoadCursorW(nullptr, IDC_HAND));
                result = TRUE;
                return true;
            }
            return false;
        case WM_LBUTTONDOWN:
            if (!Clickable()) return false;
            FPressed = true;
            // With the capture, the release arrives here even when the mouse has left the window.
            SetCapture(Window());
            result = 0;
            return true;
        case WM_LBUTTONUP: {
            if (!FPressed) return false;
            // Cleared first, because ReleaseCapture sends WM_CAPTURECHANGED to this window before
            // it returns.
            FPressed = false;
            ReleaseCapture();
            RECT client{};
            GetClientRect(Window(), &client);
            const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            result = 0;
            // A release outside the window is no click. Click comes last, with result already set,
            // because its handler may delete this object.
            if (PtInRect(&client, point)) Control().Click();
            return true;
        }
        // Losing the capture to another window abandons the press, so a later release does not
        // click.
        case WM_CAPTURECHANGED: FPressed = false; return false;
        default: return TNativeControl::HandleMessage(message, wParam, lParam, result);
    }
}
