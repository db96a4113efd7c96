/*
 * Puts TkrActionList on the shared palette page and adds no published properties of its own.
 */
#include "controls/tkractionlist_class.h"

#include "controls/PalettePage.h"
#include "fmx/Palette.h"

FMX_PUBLISHED(TkrActionList) { return {}; }

TkrActionList::TkrActionList(TComponent* owner) : TActionList(owner) {}

void TkrActionList::Register() { RegisterComponents(KestrunePalettePage, {ClassOf<TkrActionList>()}); }
