/*
 * Puts TkrImage on the shared palette page, with no published properties of its own.
 */
#include "controls/tkrimage_class.h"

#include "controls/PalettePage.h"
#include "fmx/Palette.h"

FMX_PUBLISHED(TkrImage) { return {}; }

TkrImage::TkrImage(TComponent* owner) : TImage(owner) {}

void TkrImage::Register() { RegisterComponents(KestrunePalettePage, {ClassOf<TkrImage>()}); }
