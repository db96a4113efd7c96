/*
 * Draws one bitmap with alpha into its own window. An Image change only drops the cached DIB and
 * asks for a repaint; the next Paint builds the DIB again, so several image changes before a
 * repaint cost one conversion. Paint then works out the target rectangle from the wrap mode, and
 * DrawAt blends the whole picture into it. A left click goes to the control when it has a click
 * handler.
 */
#include "fmx/win32/ImageWindow.h"

#include <algorithm>

#include "fmx/win32/DibBitmap.h"

TImageWindow::TImageWindow(TImage& image) : TNativeControl(image), FImage(image) {}

HWND TImageWindow::CreateWindowIn(HWND host, const RECT& bounds) { return MakeWindow(0, ClassName, 0, host, bounds); }

void TImageWindow::ControlChanged(TChange change) {
    if (change == TChange::Image) {
        // The old DIB stays in FDib until Paint replaces it; the flag alone says that it is out of
        // date.
        FDibValid = false;
        InvalidateRect(Window(), nullptr, TRUE);
        return;
    }
    TNativeControl::ControlChanged(change);
    // The place and scale of the picture depend on the window's size, so the whole window is drawn
    // again and not just the strip that a resize uncovers.
    if (change == TChange::Bounds) InvalidateRect(Window(), nullptr, TRUE);
}

void TImageWindow::DrawAt(HDC dc, HDC source, int x, int y, int width, int height) const {
    // AC_SRC_ALPHA takes the alpha of each pixel and expects colours already multiplied by it; the
    // constant 255 adds no further fading.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, x, y, width, height, source, 0, 0, FImage.Bitmap().Width(), FImage.Bitmap().Height(), blend);
}

void TImageWindow::Paint(HDC dc) {
    RECT client{};
    GetClientRect(Window(), &client);
    // The background comes first: the picture is blended over it and need not cover the whole
    // window.
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    if (!FDibValid) {
        FDib = CreateDibBitmap(FImage.Bitmap());
        // Set even when no DIB came back, so a picture that gives none is not converted again at
        // each paint until the image changes.
        FDibValid = true;
    }
    if (!FDib) return;
    TMemoryDC source(CreateCompatibleDC(dc));
    // Declared after the memory DC and so destroyed before it, while that DC still exists.
    TSelection picture(source.get(), FDib.get());
    SetStretchBltMode(dc, HALFTONE);
    const int width = client.right, height = client.bottom;
    const int pictureWidth = FImage.Bitmap().Width(), pictureHeight = FImage.Bitmap().Height();
    switch (FImage.WrapMode()) {
        case TImageWrapMode::Original: DrawAt(dc, source.get(), 0, 0, pictureWidth, pictureHeight); break;
        case TImageWrapMode::Stretch: DrawAt(dc, source.get(), 0, 0, width, height); break;
        case TImageWrapMode::Center:
            // A picture larger than the window gets a negative offset and is cut evenly: 300 wide
            // in 200 starts at -50.
            DrawAt(dc, source.get(), (width - pictureWidth) / 2, (height - pictureHeight) / 2, pictureWidth, pictureHeight);
            break;
        case TImageWrapMode::Tile:
            for (int y = 0; y < height; y += pictureHeight) {
                for (int x = 0; x < width; x += pictureWidth) DrawAt(dc, source.get(), x, y, pictureWidth, pictureHeight);
            }
            break;
        case TImageWrapMode::Fit:
        case TImageWrapMode::Place: {
            // The smaller ratio lets both sides fit. A 400x100 picture in a 200x100 window gives
            // min(0.5, 1.0) = 0.5, so it is shown as 200x50 at y = 25.
            double scale = std::min(static_cast<double>(width) / pictureWidth, static_cast<double>(height) / pictureHeight);
            // Place only shrinks a picture that does not fit.
            if (FImage.WrapMode() == TImageWrapMode::Place) scale = std::min(scale, 1.0);
            const int shownWidth = static_cast<int>(pictureWidth * scale);
            const int shownHeight = static_cast<int>(pictureHeight * scale);
            DrawAt(dc, source.get(), (width - shownWidth) / 2, (height - shownHeight) / 2, shownWidth, shownHeight);
            break;
        }
    }
}

bool TImageWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (HandleSelfPaint(message, result, [this](HDC dc) { Paint(dc); })) return true;
    switch (message) {
        case WM_LBUTTONUP:
            // Without a click handler the message goes on to the window's own procedure.
            if (!Control().OnClick) return false;
            result = 0;
            Control().Click();
            return true;
        default: return TNativeControl::HandleMessage(message, wParam, lParam, result);
    }
}
