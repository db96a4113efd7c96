#include "controls/tkrbutton_class.h"

#include "controls/PalettePage.h"
#include "fmx/Palette.h"

FMX_PUBLISHED(TkrButton) {
    using C = TkrButton;
    return {
        // No default: a layout stores every button's alignment, None included. (A declared
        // default of Left would leave a chosen Left out of the layout, and reading the layout
        // back would give the constructor's None.)
        Property(L"ImageAlignment", &C::ImageAlignment, &C::SetImageAlignment),
        Object(L"ImageMargins", &C::ImageMargins),
    };
}

TkrButton::TkrButton(TComponent* owner)
    : TButton(owner), FImageMargins(std::make_unique<TBounds>(TRectF{0, 0, 0, 0})) {
    SetStyleLookup(L"buttonstyle");
    FImageMargins->OnChange = TNotifyEvent(this, &TkrButton::OnImageMarginsChange);
    FImageAlignment = TAlignLayout::None;
}

TkrButton::~TkrButton() = default;

void TkrButton::SetImageAlignment(TAlignLayout value) {
    if (value == FImageAlignment) return;
    FImageAlignment = value;
    if (TStyleObject* glyph = FindStyleResource(L"glyphstyle")) glyph->SetAlign(value);
    ApplyStyle();
}

void TkrButton::SetImageMargins(const TBounds* value) {
    FImageMargins->Assign(value);
    ApplyStyle();
}

void TkrButton::ApplyStyle() { TButton::ApplyStyle(); }

void TkrButton::OnImageMarginsChange(TObject*) {}

void TkrButton::Register() { RegisterComponents(KestrunePalettePage, {ClassOf<TkrButton>()}); }
