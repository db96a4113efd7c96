/*
 * Puts TkrText on the shared palette page, with no published properties of its own.
 */
#include "controls/tkrtext_class.h"

#include "controls/PalettePage.h"
#include "fmx/Palette.h"

FMX_PUBLISHED(TkrText) { return {}; }

TkrText::TkrText(TComponent* owner) : TText(owner) {}

void TkrText::Register() { RegisterComponents(KestrunePalettePage, {ClassOf<TkrText>()}); }
