/*
 * Puts TkrPopupMenu on the shared palette page and publishes no properties of its own.
 */
#include "controls/tkrpopupmenu_class.h"

#include "controls/PalettePage.h"
#include "fmx/Palette.h"

FMX_PUBLISHED(TkrPopupMenu) { return {}; }

TkrPopupMenu::TkrPopupMenu(TComponent* owner) : TPopupMenu(owner) {}

void TkrPopupMenu::Register() { RegisterComponents(KestrunePalettePage, {ClassOf<TkrPopupMenu>()}); }
