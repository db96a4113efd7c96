/*
 * Implements a push button whose clicks, by a call or from the keyboard, run the handler first and
 * then pass ModalResult to the form. Setters that call Changed return early on an unchanged value,
 * so it is raised only for real differences.
 */
#include "fmx/TButton.h"

#include "fmx/TAction.h"
#include "fmx/TForm.h"
#include "fmx/TImageList.h"

FMX_PUBLISHED(TButton) {
    using C = TButton;
    return {
        Property(L"Cancel", &C::Cancel, &C::SetCancel).Default(),
        Property(L"Default", &C::Default, &C::SetDefault).Default(),
        Reference(L"Images", &C::Images, &C::SetImages),
        Property(L"ImageIndex", &C::ImageIndex, &C::SetImageIndex).StoredWhen(&C::ImageIndexStored),
        Property(L"ModalResult", &C::ModalResult, &C::SetModalResult).Default(),
    };
}

TButton::TButton(TComponent* owner) : TTextControl(owner) {
    Size().SetDefault(DefaultSize);
    SetCanFocus(true);
    TextSettings().InitDefaults({.HorzAlign = TTextAlign::Center});
}

void TButton::SetDefault(bool value) {
    if (value == FDefault) return;
    FDefault = value;
    Changed(TChange::Other);
}

void TButton::SetCancel(bool value) {
    if (value == FCancel) return;
    FCancel = value;
    Changed(TChange::Other);
}

void TButton::SetImages(TImageList* images) {
    if (images == FImages) return;
    FImages = images;
    if (images) FreeNotification(images);
    Changed(TChange::Image);
}

void TButton::SetImageIndex(int value) {
    if (value == FImageIndex) return;
    FImageIndex = value;
    Changed(TChange::Image);
}

void TButton::Click() {
    if (!DoClick()) return;
    if (FModalResult == mrNone) return;
    // The form is looked up only after the handler has run; a button without a parent form just
    // runs its handler.
    if (TForm* form = ParentForm()) form->SetModalResult(FModalResult);
}

void TButton::KeyDown(Word& key, wchar_t& keyChar, TShiftState shift) {
    TTextControl::KeyDown(key, keyChar, shift);
    if (key == vkReturn || key == vkSpace || keyChar == L' ') {
        // Zeroing both references tells the caller that the key was used; it happens before Click,
        // so it holds even if the click raises.
        key = 0;
        keyChar = 0;
        Click();
    }
}

void TButton::ActionChange(TBasicAction& action) {
    TTextControl::ActionChange(action);
    // The image index is read from a TAction, so an action of another class skips this step.
    if (auto* custom = dynamic_cast<TAction*>(&action)) SetImageIndex(custom->ImageIndex());
}

void TButton::Notification(TComponent* component, TOperation operation) {
    TTextControl::Notification(component, operation);
    if (operation == TOperation::opRemove && component == FImages) FImages = nullptr;
}
