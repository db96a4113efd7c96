/*
 * Puts TkrImageList on the shared palette page and publishes no properties of its own.
 */
#include "controls/tkrimagelist_class.h"

#include "controls/PalettePage.h"
#include "fmx/Palette.h"

FMX_PUBLISHED(TkrImageList) { return {}; }

TkrImageList::TkrImageList(TComponent* owner) : TImageList(owner) {}

void TkrImageList::Register() { RegisterComponents(KestrunePalettePage, {ClassOf<TkrImageList>()}); }
