/*
 * Gives a menu bar an indexed view of those children that are menu items, and refers to an image
 * list whose removal clears the reference.
 */
#include "fmx/TMainMenu.h"

#include "fmx/TImageList.h"
#include "fmx/TMenuItem.h"

FMX_PUBLISHED(TMainMenu) {
    return {
        Reference(L"Images", &TMainMenu::Images, &TMainMenu::SetImages),
    };
}

TMainMenu::TMainMenu(TComponent* owner) : TFmxObject(owner) {}

int TMainMenu::Count() const {
    int count = 0;
    for (int i = 0; i < ChildrenCount(); ++i) count += dynamic_cast<TMenuItem*>(Children(i)) ? 1 : 0;
    return count;
}

TMenuItem* TMainMenu::Items(int index) const {
    for (int i = 0; i < ChildrenCount(); ++i) {
        // The index counts down on menu items only, so other children are skipped; a negative
        // index never reaches 0 and gives none.
        if (auto* item = dynamic_cast<TMenuItem*>(Children(i)); item && index-- == 0) return item;
    }
    return nullptr;
}

void TMainMenu::SetImages(TImageList* images) {
    if (images == FImages) return;
    FImages = images;
    if (images) FreeNotification(images);
    Changed(TChange::Image);
}

void TMainMenu::Notification(TComponent* component, TOperation operation) {
    TFmxObject::Notification(component, operation);
    if (operation == TOperation::opRemove && component == FImages) FImages = nullptr;
}
