#pragma once
// The fonts of the native controls: the system's dialog (message) font for text at the
// framework's default family and size, and fonts made for other families, sizes and styles.
// Fonts live as long as the cache (the platform), longer than any window that uses them.
// Texts are measured in one memory DC of the screen: a window's own DC costs a round trip to
// the Wine server for each label that fits itself to its text.
#include <map>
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

private:
    LOGFONTW FDialogLogFont{};
    TFontHandle FDialog;
    TMemoryDC FMeasuring;
    std::map<std::tuple<std::wstring, int, unsigned>, TFontHandle> FFonts;
};
