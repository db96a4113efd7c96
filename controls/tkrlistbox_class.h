#pragma once
// TkrListBox: the system's list box; the framework's TListBox with the style lookup
// "listboxstyle" and whole-list operations: check, uncheck, select, unselect and toggle passes,
// numbered items, multi-selection, moves of the current item and deletion of the selected ones.
// Every flag changes through the framework's setters, so the single-selection rule applies
// while MultiSelect is off. An empty list, or a move without a current item, does nothing.
#include "controls/CheckPassRules.h"
#include "fmx/TListBox.h"

class TkrListBox : public TListBox {
    FMX_CLASS(TkrListBox, TListBox)
public:
    explicit TkrListBox(TComponent* owner);

    void CheckAll();
    void CheckSelected();
    void CheckUnselected();
    void UncheckAll();
    void UncheckSelected();
    void UncheckUnselected();
    void ToggleChecks();
    // Appends "Item 0" .. "Item n-1".
    void AddNumberedItems(int n);
    void SelectAllItems();
    void UnselectAllItems();
    void ToggleSelection();
    int SetMultiSelect(bool value);
    void MoveFirst();
    void MoveLast();
    void MoveUp();
    void MoveDown();
    void DeleteSelected();

    // Puts the class on the palette page "kestrune fmx".
    static void Register();

private:
    // Visits the items in position order, Count read once before the pass.
    template <class Visit>
    void ForEachListItem(Visit visit);
    void CheckPass(TCheckPass pass);
    // Moves the current item (at p) to position target and keeps it current.
    void MoveCurrentTo(int p, int target);
};
