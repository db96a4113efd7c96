#pragma once
// TButtonWindow: a TButton as a push BUTTON with its mnemonic ("&Add"), shown as the default
// push button when it is the form's Default one, with the picture ImageIndex names in its image
// list (or in the image list of its action's list) left of the text. A click runs the model's
// Click (OnClick or the action, then ModalResult).
#include "fmx/TButton.h"
#include "fmx/win32/NativeControl.h"

class TBitmap;
class TImageList;

class TButtonWindow : public TNativeControl {
public:
    explicit TButtonWindow(TButton& button);

    bool Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

protected:
    HWND CreateWindowIn(HWND host, const RECT& bounds) override;
    void ShowState() override;
    void ControlChanged(TChange change) override;
    HFONT Font() const override;

private:
    TImageList* Images() const;
    void ShowText();
    void ShowImage();
    // The picture of the button at its glyph size, or none.
    TBitmap* Picture() const;
    void ShowDefault();

    TButton& FButton;
    TImageListHandle FImage;
};

// The picture size of buttons and menu items, in logical units.
inline constexpr float GlyphSize = 16;
