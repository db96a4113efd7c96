/*
 * Sets the style lookup while the item is constructed, so creators need not, and offers the class
 * for the palette.
 */
#include "controls/tkrtreeviewitem_class.h"

#include "controls/PalettePage.h"
#include "fmx/Palette.h"

FMX_PUBLISHED(TkrTreeViewItem) { return {}; }

TkrTreeViewItem::TkrTreeViewItem(TComponent* owner) : TTreeViewItem(owner) { SetStyleLookup(L"treeviewitemstyle"); }

void TkrTreeViewItem::Register() { RegisterComponents(KestrunePalettePage, {ClassOf<TkrTreeViewItem>()}); }
