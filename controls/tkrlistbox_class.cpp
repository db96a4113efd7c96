#include "controls/tkrlistbox_class.h"

#include "controls/PalettePage.h"
#include "fmx/Palette.h"

FMX_PUBLISHED(TkrListBox) { return {}; }

TkrListBox::TkrListBox(TComponent* owner) : TListBox(owner) { SetStyleLookup(L"listboxstyle"); }

template <class Visit>
void TkrListBox::ForEachListItem(Visit visit) {
    const int count = Count();
    for (int i = 0; i < count; ++i) {
        // A position without an item is skipped, so the visitors get a reference and need no null
        // test.
        if (TListBoxItem* item = ListItems(i)) visit(*item);
    }
}

void TkrListBox::CheckPass(TCheckPass pass) {
    ForEachListItem([pass](TListBoxItem& item) { ApplyCheckPass(pass, item); });
}

void TkrListBox::CheckAll() { CheckPass(TCheckPass::CheckAll); }
void TkrListBox::CheckSelected() { CheckPass(TCheckPass::CheckSelected); }
void TkrListBox::CheckUnselected() { CheckPass(TCheckPass::CheckUnselected); }
void TkrListBox::UncheckAll() { CheckPass(TCheckPass::UncheckAll); }
void TkrListBox::UncheckSelected() { CheckPass(TCheckPass::UncheckSelected); }
void TkrListBox::UncheckUnselected() { CheckPass(TCheckPass::UncheckUnselected); }
void TkrListBox::ToggleChecks() { CheckPass(TCheckPass::ToggleChecks); }

// Numbering starts at 0 on each call, whatever the list already holds; an n of 0 or less adds
// nothing.
void TkrListBox::AddNumberedItems(int n) {
    for (int i = 0; i < n; ++i) Items().Add(L"Item " + IntToStr(i));
}

void TkrListBox::SelectAllItems() {
    ForEachListItem([](TListBoxItem& item) {
        if (!item.IsSelected()) item.SetIsSelected(true);
    });
}

void TkrListBox::UnselectAllItems() {
    ForEachListItem([](TListBoxItem& item) {
        if (item.IsSelected()) item.SetIsSelected(false);
    });
}

void TkrListBox::ToggleSelection() {
    ForEachListItem([](TListBoxItem& item) { item.SetIsSelected(!item.IsSelected()); });
}

int TkrListBox::SetMultiSelect(bool value) {
    TListBox::SetMultiSelect(value);
    return 0;
}

void TkrListBox::MoveFirst() {
    const int p = ItemIndex();
    const int n = Count();
    if (n > 0 && p >= 0) MoveCurrentTo(p, 0);
}

void TkrListBox::MoveLast() {
    const int p = ItemIndex();
    const int n = Count();
    if (n > 0 && p >= 0) MoveCurrentTo(p, n - 1);
}

void TkrListBox::MoveUp() {
    const int p = ItemIndex();
    const int n = Count();
    // Position 0 has nowhere higher to go, and an index below 0 means there is no current item.
    if (n > 0 && p > 0) MoveCurrentTo(p, p - 1);
}

void TkrListBox::MoveDown() {
    const int p = ItemIndex();
    const int n = Count();
    if (n > 0 && p >= 0 && p < n - 1) MoveCurrentTo(p, p + 1);
}

void TkrListBox::MoveCurrentTo(int p, int target) {
    TListBoxItem* item = ListItems(p);
    TListBoxItem* occupant = ListItems(target);
    if (!item || !occupant) return;
    // Index counts among all children of the list box: take the slot of the item now at target.
    item->SetIndex(occupant->Index());
    // Comes after the move: set earlier, it would make the item being displaced current.
    SetItemIndex(target);
}

void TkrListBox::DeleteSelected() {
    int i = 0;
    int c = Items().Count();
    while (i < c) {
        TListBoxItem* item = ListItems(i);
        if (item && item->IsSelected()) {
            // With items 1 and 2 of four selected, deleting 1 brings the old 2 to position 1, so i
            // stays and that position is tested again; c falls from 4 to 3 and then to 2.
            Items().Delete(i);
            c = Items().Count();
        } else {
            ++i;
        }
    }
}

void TkrListBox::Register() { RegisterComponents(KestrunePalettePage, {ClassOf<TkrListBox>()}); }
