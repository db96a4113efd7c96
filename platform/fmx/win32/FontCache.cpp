/*
 * Supplies fonts for text settings and measures how wide text comes out when drawn in them.
 * FontFor answers default settings with the dialog font and makes other fonts once for each
 * combination, keeping ownership of the handles it returns. DrawnWidth takes its font from there,
 * draws white text on the canvas that CanvasOfSize provides and searches the pixels for the
 * rightmost ink. It relies on the canvas being black at the start and blackens what it used before
 * returning.
 */
#include "fmx/win32/FontCache.h"

#include <algorithm>
#include <cstdint>

#include "fmx/win32/Dpi.h"
#include "fmx/win32/Win32Error.h"

TFontCache::TFontCache() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
        FDialogLogFont = metrics.lfMessageFont;
    } else {
        // The description is needed as well as the font, because FontFor builds its variants from
        // it.
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(FDialogLogFont), &FDialogLogFont);
    }
    FDialog.reset(CheckWin32(CreateFontIndirectW(&FDialogLogFont), L"CreateFontIndirectW", FDialogLogFont.lfFaceName));
    FMeasuring.reset(CheckWin32(CreateCompatibleDC(nullptr), L"CreateCompatibleDC", L"text measuring"));
}

HFONT TFontCache::FontFor(const TFont& font) {
    const bool defaultFamily = font.Family().IsEmpty() || font.Family() == TFont::DefaultFamily;
    const bool defaultSize = font.Size() == TFont::DefaultSize;
    const TFontStyles style = font.Style();
    if (defaultFamily && defaultSize && style.IsEmpty()) return DialogFont();

    // Parts that the settings leave at their defaults keep the dialog font's values. A size of 16
    // at 120 DPI becomes a height of -20; the minus sign asks for character height, not cell
    // height.
    LOGFONTW log = FDialogLogFont;
    if (!defaultFamily) wcsncpy_s(log.lfFaceName, LF_FACESIZE, font.Family().c_str(), _TRUNCATE);
    // The framework's sizes are in logical units (pixels at 96 DPI).
    if (!defaultSize) log.lfHeight = -Dpi::ToPixels(font.Size());
    if (style.Contains(TFontStyle::fsBold)) log.lfWeight = FW_BOLD;
    log.lfItalic = style.Contains(TFontStyle::fsItalic);
    log.lfUnderline = style.Contains(TFontStyle::fsUnderline);
    log.lfStrikeOut = style.Contains(TFontStyle::fsStrikeOut);

    // Taken from the finished description, so settings that come to the same font share one entry;
    // bold with underline gives 1 | 4 = 5.
    const unsigned styleBits = (log.lfWeight == FW_BOLD ? 1u : 0u) | (log.lfItalic ? 2u : 0u) |
                               (log.lfUnderline ? 4u : 0u) | (log.lfStrikeOut ? 8u : 0u);
    const auto key = std::make_tuple(std::wstring(log.lfFaceName), static_cast<int>(log.lfHeight), styleBits);
    auto found = FFonts.find(key);
    if (found == FFonts.end()) {
        found = FFonts.emplace(key, TFontHandle(CheckWin32(CreateFontIndirectW(&log), L"CreateFontIndirectW",
                                                           log.lfFaceName)))
                    .first;
    }
    return found->second.get();
}

int TFontCache::DrawnWidth(const TFont& font, std::wstring_view text) {
    TFont glyphsOnly;
    glyphsOnly.Assign(font);
    // These lines span the full advance width and would count as ink past the last glyph.
    glyphsOnly.SetStyle(font.Style() - TFontStyles{TFontStyle::fsUnderline, TFontStyle::fsStrikeOut});
    const HFONT glyphFont = FontFor(glyphsOnly);
    const HDC dc = MeasuringDC();
    TSelection measuringFont(dc, glyphFont);
    SIZE extent{};
    TEXTMETRICW metrics{};
    const int length = static_cast<int>(text.size());
    if (length == 0 || !GetTextExtentPoint32W(dc, text.data(), length, &extent) || !GetTextMetricsW(dc, &metrics)) {
        return extent.cx;
    }
    // Room for a last glyph that reaches past its advance (an italic one).
    const int width = extent.cx + metrics.tmMaxCharWidth;
    const int height = metrics.tmHeight;
    if (!CanvasOfSize(width, height)) return extent.cx;
    {
        TSelection selectedFont(FCanvas.get(), glyphFont);
        // White glyphs on black show as ink.
        SetBkMode(FCanvas.get(), TRANSPARENT);
        SetTextColor(FCanvas.get(), RGB(255, 255, 255));
        TextOutW(FCanvas.get(), 0, 0, text.data(), length);
        // GDI may still hold the drawing in its batch, and the pixels are read directly from
        // memory next.
        GdiFlush();
    }
    int end = 0;
    for (int y = 0; y < height; ++y) {
        std::uint32_t* line = FCanvasPixels + static_cast<size_t>(y) * FCanvasWidth;
        // Each row is searched from the right only down to the furthest ink so far: once `end` is
        // 40, later rows stop at x = 40.
        for (int x = width - 1; x >= end; --x) {
            if (line[x] & 0xFFFFFF) {
                end = x + 1;
                break;
            }
        }
        std::fill(line, line + width, 0u);  // black again for the next text
    }
    return end > 0 ? end : extent.cx;
}

bool TFontCache::CanvasOfSize(int width, int height) {
    if (FCanvasPixels && width <= FCanvasWidth && height <= FCanvasHeight) return true;
    if (!FCanvas) FCanvas.reset(CreateCompatibleDC(FMeasuring.get()));
    if (!FCanvas) return false;
    // Neither side shrinks: a 512 by 32 canvas asked for 600 by 20 becomes 600 by 32.
    const int newWidth = std::max({width, FCanvasWidth, 512});
    const int newHeight = std::max({height, FCanvasHeight, 32});
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), newWidth, -newHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    TBitmapHandle bitmap(CreateDIBSection(FMeasuring.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // Nothing has been replaced yet, so a failure leaves the earlier canvas usable.
    if (!bitmap || !bits) return false;
    // Selected before the assignment below frees the old bitmap, since GDI does not delete a
    // bitmap that a DC still holds.
    SelectObject(FCanvas.get(), bitmap.get());  // the canvas's first bitmap is the stock one, nothing to free
    FCanvasBitmap = std::move(bitmap);
    FCanvasPixels = static_cast<std::uint32_t*>(bits);
    FCanvasWidth = newWidth;
    FCanvasHeight = newHeight;
    return true;
}
