#pragma once
// The fonts of the native controls: the system's dialog (message) font for text at the
// framework's default family and size, and fonts made for other families, sizes and styles.
// Fonts live as long as the cache (the platform), longer than any window that uses them.
// Texts are measured in one memory DC of the screen: a window's own DC costs a round trip to
// the Wine server for each label that fits itself to its text.
//
// DrawnWidth: Wine draws its Tahoma (the dialog font there) narrower than every measuring call
// reports: its glyphs end about one pixel in twelve before the advance widths that
// GetTextExtentPoint32, DrawText's DT_CALCRECT and the font's own underline go by ("corvanta@
// kestrune.example": 137 px of glyphs, 150 px measured). A text that fits itself, or an
// underline that must end with the text, takes the width from where the glyphs end when drawn.
#include <cstdint>
#include <map>
#include <string_view>
#include <tuple>

#include "fmx/TFont.h"
#include "fmx/win32/Handles.h"

class TFontCache {
public:
    TFontCache();
    // The system's dialog font.
    HFONT DialogFont() const { return FDialog.get(); }
    // The font for the framework's font settings.
    HFONT FontFor(const TFont& font);
    // The DC in which texts are measured (the screen's resolution); select a font, then restore.
    HDC MeasuringDC() const { return FMeasuring.get(); }
    // The width in pixels of one line of text as drawn in the font: from its start to the end
    // of its last glyph (underline and strike-out left out); the measured width where nothing
    // is drawn (blanks only).
    int DrawnWidth(const TFont& font, std::wstring_view text);

private:
    // A black 32-bit bitmap of at least that size selected into FCanvas; false when none.
    bool CanvasOfSize(int width, int height);

    LOGFONTW FDialogLogFont{};
    TFontHandle FDialog;
    TMemoryDC FMeasuring;
    // Where DrawnWidth draws: made once, grown as texts need (one per label would cost a
    // round trip to the Wine server each).
    TBitmapHandle FCanvasBitmap;  // before the DC: it goes after the DC that holds it
    TMemoryDC FCanvas;
    std::uint32_t* FCanvasPixels = nullptr;
    int FCanvasWidth = 0;
    int FCanvasHeight = 0;
    std::map<std::tuple<std::wstring, int, unsigned>, TFontHandle> FFonts;
};
