/*
 * Keeps a menu item's picture index, check mark and shortcut, and copies the first two from a
 * linked action. The picture index only has meaning together with the image list of the enclosing
 * menu, which is looked up on demand.
 */
#include "fmx/TMenuItem.h"

#include "fmx/TAction.h"
#include "fmx/TMenu.h"

FMX_PUBLISHED(TMenuItem) {
    using C = TMenuItem;
    return {
        Property(L"ImageIndex", &C::ImageIndex, &C::SetImageIndex).StoredWhen(&C::ImageIndexStored),
        Property(L"IsChecked", &C::IsChecked, &C::SetIsChecked).Default(),
        Property(L"ShortCut", &C::ShortCut, &C::SetShortCut).Default(),
    };
}

TMenuItem::TMenuItem(TComponent* owner) : TTextControl(owner), TMenuItemParent(static_cast<TFmxObject&>(*this)) {}

void TMenuItem::SetImageIndex(int value) {
    if (value == FImageIndex) return;
    FImageIndex = value;
    Changed(TChange::Image);
}

void TMenuItem::SetIsChecked(bool value) {
    if (value == FIsChecked) return;
    FIsChecked = value;
    Changed(TChange::Checked);
}

// Climbs the parent chain to the nearest TMenu, so an item nested in sub-items gets the same list
// as a top-level one; null when no menu is above it.
TImageList* TMenuItem::Images() const {
    for (TFmxObject* object = Parent(); object; object = object->Parent()) {
        if (auto* menu = dynamic_cast<TMenu*>(object)) return menu->Images();
    }
    return nullptr;
}

void TMenuItem::ActionChange(TBasicAction& action) {
    TTextControl::ActionChange(action);
    if (auto* custom = dynamic_cast<TAction*>(&action)) {
        // Through the setters, so an unchanged value causes no Changed call.
        SetImageIndex(custom->ImageIndex());
        SetIsChecked(custom->Checked());
    }
}
