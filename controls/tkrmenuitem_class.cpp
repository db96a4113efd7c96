/*
 * Puts TkrMenuItem on the shared palette page and publishes no properties of its own.
 */
#include "controls/tkrmenuitem_class.h"

#include "controls/PalettePage.h"
#include "fmx/Palette.h"

FMX_PUBLISHED(TkrMenuItem) { return {}; }

TkrMenuItem::TkrMenuItem(TComponent* owner) : TMenuItem(owner) {}

void TkrMenuItem::Register() { RegisterComponents(KestrunePalettePage, {ClassOf<TkrMenuItem>()}); }
