/*
 * Puts TkrMainMenu on the shared palette page and publishes no properties of its own.
 */
#include "controls/tkrmainmenu_class.h"

#include "controls/PalettePage.h"
#include "fmx/Palette.h"

FMX_PUBLISHED(TkrMainMenu) { return {}; }

TkrMainMenu::TkrMainMenu(TComponent* owner) : TMainMenu(owner) {}

void TkrMainMenu::Register() { RegisterComponents(KestrunePalettePage, {ClassOf<TkrMainMenu>()}); }
