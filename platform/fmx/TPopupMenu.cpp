/*
 * Pops up a context menu through the display service and remembers, without owning it, the
 * component it was popped up for.
 */
#include "fmx/TPopupMenu.h"

#include "fmx/TApplication.h"
#include "fmx/TImageList.h"

FMX_PUBLISHED(TPopupMenu) {
    return {
        Reference(L"Images", &TPopupMenu::Images, &TPopupMenu::SetImages),
    };
}

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner) {}

void TPopupMenu::SetPopupComponent(TComponent* component) {
    FPopupComponent = component;
    // Without this notice the pointer could outlive the component.
    if (component) FreeNotification(component);
}

void TPopupMenu::Popup(float x, float y) {
    if (IDisplayService* display = Application->DisplayService()) display->Popup(*this, x, y);
}

void TPopupMenu::Notification(TComponent* component, TOperation operation) {
    // The base call must stay: it clears the image list pointer in the same way.
    TMenu::Notification(component, operation);
    if (operation == TOperation::opRemove && component == FPopupComponent) FPopupComponent = nullptr;
}
