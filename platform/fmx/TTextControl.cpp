/*
 * Keeps the control's text and copies it to the style part named "text" when there is one. The
 * text may be set before or after the style is loaded: SetText updates a present part, and
 * ApplyStyle fills a newly loaded one.
 */
#include "fmx/TTextControl.h"

#include "fmx/TAction.h"

FMX_PUBLISHED(TTextControl) {
    using C = TTextControl;
    return {
        Property(L"StyledSettings", &C::StyledSettings, &C::SetStyledSettings).Default(),
        Object(L"TextSettings", &C::TextSettings),
        Property(L"Text", &C::Text, &C::SetText).StoredWhen(&C::TextStored),
    };
}

TTextControl::TTextControl(TComponent* owner)
    : TStyledControl(owner), FTextSettings([this] { Changed(TChange::TextSettings); }) {}

void TTextControl::SetText(const String& value) {
    if (value == FText) return;
    FText = value;
    if (TStyleObject* part = FindStyleResource(L"text")) part->SetText(value);
    Changed(TChange::Text);
    // Comes last, so an override sees the field and the style part already updated.
    TextChanged();
}

void TTextControl::ApplyStyle() {
    TStyledControl::ApplyStyle();
    if (TStyleObject* part = FindStyleResource(L"text")) part->SetText(FText);
}

void TTextControl::ActionChange(TBasicAction& action) {
    TStyledControl::ActionChange(action);
    // Other kinds of action carry no text here and leave the current one.
    if (auto* custom = dynamic_cast<TAction*>(&action)) SetText(custom->Text());
}
