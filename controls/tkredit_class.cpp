/*
 * Gives TkrEdit its style lookup at construction and registers it on the palette page.
 */
#include "controls/tkredit_class.h"

#include "controls/PalettePage.h"
#include "fmx/Palette.h"

FMX_PUBLISHED(TkrEdit) { return {}; }

TkrEdit::TkrEdit(TComponent* owner) : TEdit(owner) { SetStyleLookup(L"editstyle"); }

void TkrEdit::Register() { RegisterComponents(KestrunePalettePage, {ClassOf<TkrEdit>()}); }
