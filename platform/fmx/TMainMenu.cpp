/*
 * Publishes the menu bar's image list as a reference property.
 */
#include "fmx/TMainMenu.h"

#include "fmx/TImageList.h"

FMX_PUBLISHED(TMainMenu) {
    return {
        Reference(L"Images", &TMainMenu::Images, &TMainMenu::SetImages),
    };
}

TMainMenu::TMainMenu(TComponent* owner) : TMenu(owner) {}
