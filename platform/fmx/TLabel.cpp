/*
 * Sets up a text control with a default size and word wrap, and reports a bounds change when
 * AutoSize is switched.
 */
#include "fmx/TLabel.h"

FMX_PUBLISHED(TLabel) {
    return {
        Property(L"AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize).Default(),
    };
}

TLabel::TLabel(TComponent* owner) : TTextControl(owner) {
    Size().SetDefault({120, 17});
    TextSettings().InitDefaults({.WordWrap = true});
}

void TLabel::SetAutoSize(bool value) {
    if (value == FAutoSize) return;
    FAutoSize = value;
    Changed(TChange::Bounds);
}
