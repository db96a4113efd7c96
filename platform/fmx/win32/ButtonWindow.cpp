/*
 * Shows a TButton as a native Win32 push button and passes its clicks back. CreateWindowIn makes
 * the window with its caption and default state, and ShowState adds a picture if there is one.
 * Later changes arrive through ControlChanged, which updates only the part concerned. The image
 * list on show is owned here, since the native button merely refers to it.
 */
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
    // Made with its text and kind: each later change is another round trip to the Wine server.
    const DWORD kind = FButton.Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    return MakeWindow(0, WC_BUTTONW, WS_TABSTOP | kind, host, bounds, FButton.Text().c_str());
}

HFONT TButtonWindow::Font() const { return Win32Platform().Fonts().FontFor(FButton.TextSettings().Font()); }

void TButtonWindow::ShowState() {
    // A new button has no picture: it needs a list only when it shows one.
    FImage.reset();
    if (Picture()) ShowImage();
}

void TButtonWindow::ShowText() { SetWindowTextW(Window(), FButton.Text().c_str()); }

void TButtonWindow::ShowDefault() {
    const LONG_PTR style = GetWindowLongPtrW(Window(), GWL_STYLE);
    const LONG_PTR kind = FButton.Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    // Sent only when the kind really differs, which spares a redraw on unrelated changes.
    if ((style & BS_TYPEMASK) != kind) SendMessageW(Window(), BM_SETSTYLE, kind, TRUE);
}

// The button's own list comes first, then the one its action's list uses; null when neither
// exists.
TImageList* TButtonWindow::Images() const {
    if (FButton.Images()) return FButton.Images();
    if (auto* action = dynamic_cast<TAction*>(FButton.Action()); action && action->ActionList()) {
        return action->ActionList()->Images();
    }
    return nullptr;
}

TBitmap* TButtonWindow::Picture() const {
    TImageList* images = Images();
    const auto size = static_cast<float>(Dpi::ToPixels(GlyphSize));
    // Null when there is no list or the index is negative.
    return images && FButton.ImageIndex() >= 0 ? images->Bitmap({size, size}, FButton.ImageIndex()) : nullptr;
}

void TButtonWindow::ShowImage() {
    TBitmap* picture = Picture();
    TImageListHandle list;
    if (picture) {
        const TBitmapHandle dib = CreateDibBitmap(*picture);
        list.reset(ImageList_Create(picture->Width(), picture->Height(), ILC_COLOR32, 1, 0));
        // ImageList_Add copies the pixels, so the bitmap may go at the end of this block.
        if (list && dib) ImageList_Add(list.get(), dib.get(), nullptr);
    }
    BUTTON_IMAGELIST shown{};
    // This value removes the picture; a null picture and a list that could not be created both end
    // here.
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
    // Other messages and notifications are left unhandled, with result untouched.
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return false;
    result = 0;
    FButton.Click();
    return true;
}
