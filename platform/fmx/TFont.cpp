/*
 * Publishes the three font properties and stores their new values. A setter given the value
 * already held returns before the callback, so repeating an assignment costs the owner nothing.
 */
#include "fmx/TFont.h"

#include "fmx/Published.h"

FMX_PUBLISHED(TFont) {
    return {
        Property(L"Family", &TFont::Family, &TFont::SetFamily).Default(),
        Property(L"Size", &TFont::Size, &TFont::SetSize).Default(),
        Property(L"Style", &TFont::Style, &TFont::SetStyle).Default(),
    };
}

void TFont::SetFamily(const String& value) {
    if (value == FFamily) return;
    FFamily = value;
    Changed();
}

void TFont::SetSize(float value) {
    if (value == FSize) return;
    FSize = value;
    Changed();
}

void TFont::SetStyle(TFontStyles value) {
    if (value == FStyle) return;
    FStyle = value;
    Changed();
}

// Calls back once for all three fields, even when source holds equal values.
void TFont::Assign(const TFont& source) {
    FFamily = source.FFamily;
    FSize = source.FSize;
    FStyle = source.FStyle;
    Changed();
}

void TFont::Changed() {
    if (FOwnerChanged) FOwnerChanged();
}
