/*
 * Puts TkrAction on the shared palette page, with no published properties of its own.
 */
#include "controls/tkraction_class.h"

#include "controls/PalettePage.h"
#include "fmx/Palette.h"

FMX_PUBLISHED(TkrAction) { return {}; }

TkrAction::TkrAction(TComponent* owner) : TAction(owner) {}

void TkrAction::Register() { RegisterComponents(KestrunePalettePage, {ClassOf<TkrAction>()}); }
