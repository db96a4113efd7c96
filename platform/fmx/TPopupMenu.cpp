/*
 * Finds a menu's items among its children and keeps two references to components it does not own,
 * the image list and the popup component. Both setters ask for a free notification, and
 * Notification clears the matching field on removal, so neither pointer outlives its target.
 */
#include "fmx/TPopupMenu.h"

#include "fmx/TApplication.h"
#include "fmx/TImageList.h"
#include "fmx/TMenuItem.h"

FMX_PUBLISHED(TPopupMenu) {
    return {
        Reference(L"Images", &TPopupMenu::Images, &TPopupMenu::SetImages),
    };
}

TPopupMenu::TPopupMenu(TComponent* owner) : TFmxObject(owner) {}

int TPopupMenu::Count() const {
    int count = 0;
    for (int i = 0; i < ChildrenCount(); ++i) count += dynamic_cast<TMenuItem*>(Children(i)) ? 1 : 0;
    return count;
}

TMenuItem* TPopupMenu::Items(int index) const {
    for (int i = 0; i < ChildrenCount(); ++i) {
        // The index counts down on menu items only: with children item, other, item, Items(1)
        // skips the second child and returns the third. A negative index never meets zero.
        if (auto* item = dynamic_cast<TMenuItem*>(Children(i)); item && index-- == 0) return item;
    }
    return nullptr;
}

void TPopupMenu::SetImages(TImageList* images) {
    if (images == FImages) return;
    FImages = images;
    if (images) FreeNotification(images);
}

void TPopupMenu::SetPopupComponent(TComponent* component) {
    FPopupComponent = component;
    if (component) FreeNotification(component);
}

void TPopupMenu::Popup(float x, float y) {
    if (IDisplayService* display = Application->DisplayService()) display->Popup(*this, x, y);
}

void TPopupMenu::Notification(TComponent* component, TOperation operation) {
    TFmxObject::Notification(component, operation);
    if (operation != TOperation::opRemove) return;
    if (component == FImages) FImages = nullptr;
    if (component == FPopupComponent) FPopupComponent = nullptr;
}
