/*
 * Gives TkrMemo its style lookup at construction and registers it on the palette page.
 */
#include "controls/tkrmemo_class.h"

#include "controls/PalettePage.h"
#include "fmx/Palette.h"

FMX_PUBLISHED(TkrMemo) { return {}; }

TkrMemo::TkrMemo(TComponent* owner) : TMemo(owner) { SetStyleLookup(L"memostyle"); }

void TkrMemo::Register() { RegisterComponents(KestrunePalettePage, {ClassOf<TkrMemo>()}); }
