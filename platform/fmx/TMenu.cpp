/*
 * Holds the menu's image list without owning it and forgets it when that component is removed.
 */
#include "fmx/TMenu.h"

#include "fmx/TImageList.h"

TMenu::TMenu(TComponent* owner) : TFmxObject(owner), TMenuItemParent(static_cast<TFmxObject&>(*this)) {}

void TMenu::SetImages(TImageList* images) {
    if (images == FImages) return;
    FImages = images;
    // Requests the opRemove notice on which Notification clears FImages.
    if (images) FreeNotification(images);
    ImagesChanged();
}

void TMenu::Notification(TComponent* component, TOperation operation) {
    TFmxObject::Notification(component, operation);
    if (operation == TOperation::opRemove && component == FImages) FImages = nullptr;
}
