#pragma once
// TImageWindow: a TImage, drawn by the presentation (class "CorvantaImage"): its bitmap with
// alpha, placed as WrapMode says (Fit by default: as large as fits, proportions kept, centred).
#include "fmx/TImage.h"
#include "fmx/win32/NativeControl.h"

class TImageWindow : public TNativeControl {
public:
    explicit TImageWindow(TImage& image);

    static constexpr const wchar_t* ClassName = L"CorvantaImage";

protected:
    HWND CreateWindowIn(HWND host, const RECT& bounds) override;
    void ControlChanged(TChange change) override;
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void Paint(HDC dc);
    void DrawAt(HDC dc, HDC source, int x, int y, int width, int height) const;

    TImage& FImage;
    TBitmapHandle FDib;
    bool FDibValid = false;
};
