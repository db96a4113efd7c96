/*
 * Gives TkrCheckBox its style lookup at construction and puts the class on the shared palette
 * page.
 */
#include "controls/tkrcheckbox_class.h"

#include "controls/PalettePage.h"
#include "fmx/Palette.h"

FMX_PUBLISHED(TkrCheckBox) { return {}; }

TkrCheckBox::TkrCheckBox(TComponent* owner) : TCheckBox(owner) { SetStyleLookup(L"checkboxstyle"); }

void TkrCheckBox::Register() { RegisterComponents(KestrunePalettePage, {ClassOf<TkrCheckBox>()}); }
