/*
 * Keeps current values beside the class defaults; a property is stored when the two differ. The
 * setters share Set, which calls the owner only on a real change, and the font reports through the
 * same callback.
 */
#include "fmx/TTextSettings.h"

#include "fmx/Published.h"

FMX_PUBLISHED(TTextSettings) {
    using T = TTextSettings;
    return {
        Object(L"Font", &T::Font),
        Property(L"FontColor", &T::FontColor, &T::SetFontColor).StoredWhen(&T::FontColorStored),
        Property(L"HorzAlign", &T::HorzAlign, &T::SetHorzAlign).StoredWhen(&T::HorzAlignStored),
        Property(L"VertAlign", &T::VertAlign, &T::SetVertAlign).StoredWhen(&T::VertAlignStored),
        Property(L"WordWrap", &T::WordWrap, &T::SetWordWrap).StoredWhen(&T::WordWrapStored),
        Property(L"Trimming", &T::Trimming, &T::SetTrimming).StoredWhen(&T::TrimmingStored),
    };
}

// FFont is constructed before FOwnerChanged, so its lambda captures this and reads the callback
// only when called; it must not run during construction.
TTextSettings::TTextSettings(std::function<void()> ownerChanged)
    : FFont([this] { if (FOwnerChanged) FOwnerChanged(); }), FOwnerChanged(std::move(ownerChanged)) {}

// Overwrites current values without telling the owner, so call it before values are loaded. With a
// WordWrap default of true, setting false makes it stored, and setting true again makes it not
// stored.
void TTextSettings::InitDefaults(const TValues& defaults) {
    FDefaults = defaults;
    FValues = defaults;
}

template <class T>
void TTextSettings::Set(T& field, T value) {
    if (field == value) return;
    field = value;
    if (FOwnerChanged) FOwnerChanged();
}

void TTextSettings::SetFontColor(TAlphaColor value) { Set(FValues.FontColor, value); }
void TTextSettings::SetHorzAlign(TTextAlign value) { Set(FValues.HorzAlign, value); }
void TTextSettings::SetVertAlign(TTextAlign value) { Set(FValues.VertAlign, value); }
void TTextSettings::SetWordWrap(bool value) { Set(FValues.WordWrap, value); }
void TTextSettings::SetTrimming(TTextTrimming value) { Set(FValues.Trimming, value); }
