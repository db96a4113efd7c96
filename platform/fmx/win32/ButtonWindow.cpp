#include "fmx/win32/ButtonWindow.h"

#include "fmx/TAction.h"
#include "fmx/TActionList.h"
#include "fmx/TImageList.h"
#include "fmx/win32/DibBitmap.h"
#include "fmx/win32/Dpi.h"
#include "fmx/win32/FontCache.h"
#include "fmx/win32/PlatformState.h"

TButtonWindow::TButtonWindow(TButton& button) : TNativeControl(button), FButton(button) {}

HWND TButtonWindow::CreateWindowIn(HWND host, const RECT& bounds) {
    return MakeWindow(0, WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON, host, bounds);
}

HFONT TButtonWindow::Font() const { return Win32Platform().Fonts().FontFor(FButton.TextSettings().Font()); }

void TButtonWindow::ShowState() {
    ShowText();
    ShowImage();
    ShowDefault();
}

void TButtonWindow::ShowText() { SetWindowTextW(Window(), FButton.Text().c_str()); }

void TButtonWindow::ShowDefault() {
    const LONG_PTR style = GetWindowLongPtrW(Window(), GWL_STYLE);
    const LONG_PTR kind = FButton.Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    if ((style & BS_TYPEMASK) != kind) SendMessageW(Window(), BM_SETSTYLE, kind, TRUE);
}

TImageList* TButtonWindow::Images() const {
    if (FButton.Images()) return FButton.Images();
    if (auto* action = dynamic_cast<TAction*>(FButton.Action()); action && action->ActionList()) {
        return action->ActionList()->Images();
    }
    return nullptr;
}

void TButtonWindow::ShowImage() {
    TImageList* images = Images();
    const int size = Dpi::ToPixels(GlyphSize);
    TBitmap* picture = images && FButton.ImageIndex() >= 0
                           ? images->Bitmap({static_cast<float>(size), static_cast<float>(size)}, FButton.ImageIndex())
                           : nullptr;
    TImageListHandle list;
    if (picture) {
        const TBitmapHandle dib = CreateDibBitmap(*picture);
        list.reset(ImageList_Create(picture->Width(), picture->Height(), ILC_COLOR32, 1, 0));
        if (list && dib) ImageList_Add(list.get(), dib.get(), nullptr);
    }
    BUTTON_IMAGELIST shown{};
    shown.himl = list ? list.get() : reinterpret_cast<HIMAGELIST>(BCCL_NOGLYPH);
    shown.margin = {Dpi::ToPixels(2), 0, 0, 0};
    shown.uAlign = BUTTON_IMAGELIST_ALIGN_LEFT;
    SendMessageW(Window(), BCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(&shown));
    // The button keeps using the list it was given: the old one goes only now.
    FImage = std::move(list);
    Invalidate();
}

void TButtonWindow::ControlChanged(TChange change) {
    switch (change) {
        case TChange::Text: ShowText(); break;
        case TChange::Image:
        case TChange::Style: ShowImage(); break;
        case TChange::Other: ShowDefault(); break;
        default: TNativeControl::ControlChanged(change);
    }
}

bool TButtonWindow::Reflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return false;
    result = 0;
    FButton.Click();
    return true;
}
