/*
 * Adds a checked state to a text control and toggles it on a click or the space key.
 */
#include "fmx/TCheckBox.h"

FMX_PUBLISHED(TCheckBox) {
    return {
        Property(L"IsChecked", &TCheckBox::IsChecked, &TCheckBox::SetIsChecked).Default(),
        Event(L"OnChange", &TCheckBox::OnChange),
    };
}

TCheckBox::TCheckBox(TComponent* owner) : TTextControl(owner) {
    Size().SetDefault({120, 19});
    SetCanFocus(true);
}

void TCheckBox::SetIsChecked(bool value) {
    if (value == FIsChecked) return;
    FIsChecked = value;
    Changed(TChange::Checked);
    // Changes made during loading or destruction still reach Changed above but not the handler.
    if (!IsLoading() && !IsDestroying()) FireEvent(OnChange, this);
}

void TCheckBox::Click() {
    // Toggles first, so OnClick reads the new state.
    SetIsChecked(!FIsChecked);
    DoClick();
}

void TCheckBox::KeyDown(Word& key, wchar_t& keyChar, TShiftState shift) {
    TTextControl::KeyDown(key, keyChar, shift);
    if (key == vkSpace || keyChar == L' ') {
        key = 0;
        keyChar = 0;
        Click();
    }
}
