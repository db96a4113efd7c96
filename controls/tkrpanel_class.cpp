/*
 * Gives TkrPanel its style lookup at construction and registers it on the shared palette page.
 */
#include "controls/tkrpanel_class.h"

#include "controls/PalettePage.h"
#include "fmx/Palette.h"

FMX_PUBLISHED(TkrPanel) { return {}; }

TkrPanel::TkrPanel(TComponent* owner) : TPanel(owner) { SetStyleLookup(L"panelstyle"); }

void TkrPanel::Register() { RegisterComponents(KestrunePalettePage, {ClassOf<TkrPanel>()}); }
