/*
 * Implements a menu entry that can hold further entries as children and shows a picture by its
 * index in an image list. The list belongs to the enclosing menu, which Images finds by walking up
 * the parents. ActionChange copies image index and check mark from an action through the setters,
 * which report only real changes.
 */
#include "fmx/TMenuItem.h"

#include "fmx/TAction.h"
#include "fmx/TMainMenu.h"
#include "fmx/TPopupMenu.h"

FMX_PUBLISHED(TMenuItem) {
    using C = TMenuItem;
    return {
        Property(L"ImageIndex", &C::ImageIndex, &C::SetImageIndex).StoredWhen(&C::ImageIndexStored),
        Property(L"IsChecked", &C::IsChecked, &C::SetIsChecked).Default(),
        Property(L"ShortCut", &C::ShortCut, &C::SetShortCut).Default(),
    };
}

TMenuItem::TMenuItem(TComponent* owner) : TTextControl(owner) {}

int TMenuItem::Count() const {
    int count = 0;
    for (int i = 0; i < ChildrenCount(); ++i) count += dynamic_cast<TMenuItem*>(Children(i)) ? 1 : 0;
    return count;
}

TMenuItem* TMenuItem::Items(int index) const {
    for (int i = 0; i < ChildrenCount(); ++i) {
        // Only menu items use up the index, so other children do not shift positions.
        if (auto* item = dynamic_cast<TMenuItem*>(Children(i)); item && index-- == 0) return item;
    }
    return nullptr;
}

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

TImageList* TMenuItem::Images() const {
    for (TFmxObject* object = Parent(); object; object = object->Parent()) {
        // The nearest menu ends the walk, even when it has no image list.
        if (auto* menu = dynamic_cast<TMainMenu*>(object)) return menu->Images();
        if (auto* menu = dynamic_cast<TPopupMenu*>(object)) return menu->Images();
    }
    return nullptr;
}

void TMenuItem::ActionChange(TBasicAction& action) {
    TTextControl::ActionChange(action);
    // Other kinds of action leave the image index and check mark as they are.
    if (auto* custom = dynamic_cast<TAction*>(&action)) {
        SetImageIndex(custom->ImageIndex());
        SetIsChecked(custom->Checked());
    }
}
