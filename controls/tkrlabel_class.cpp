/*
 * Puts TkrLabel on the shared palette page, with no published properties of its own.
 */
#include "controls/tkrlabel_class.h"

#include "controls/PalettePage.h"
#include "fmx/Palette.h"

FMX_PUBLISHED(TkrLabel) { return {}; }

TkrLabel::TkrLabel(TComponent* owner) : TLabel(owner) {}

void TkrLabel::Register() { RegisterComponents(KestrunePalettePage, {ClassOf<TkrLabel>()}); }
