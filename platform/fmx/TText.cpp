/*
 * Keeps a text, its settings and the AutoSize flag, and reports each real change under its own
 * kind.
 */
#include "fmx/TText.h"

FMX_PUBLISHED(TText) {
    return {
        Property(L"AutoSize", &TText::AutoSize, &TText::SetAutoSize).Default(),
        Object(L"TextSettings", &TText::TextSettings),
        Property(L"Text", &TText::Text, &TText::SetText).Default(),
    };
}

TText::TText(TComponent* owner) : TControl(owner), FTextSettings([this] { Changed(TChange::TextSettings); }) {
    Size().SetDefault({50, 17});
    // InitDefaults does not call the owner back, so the constructor triggers no TextSettings
    // change here.
    TextSettings().InitDefaults({.HorzAlign = TTextAlign::Center, .WordWrap = true});
}

void TText::SetText(const String& value) {
    if (value == FText) return;
    FText = value;
    Changed(TChange::Text);
}

void TText::SetAutoSize(bool value) {
    if (value == FAutoSize) return;
    FAutoSize = value;
    // Reported as a bounds change, since the flag affects the size and not the text.
    Changed(TChange::Bounds);
}
