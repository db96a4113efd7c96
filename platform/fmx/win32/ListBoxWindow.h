#pragma once
// TListBoxWindow: a TListBox as an owner-drawn LISTBOX (LBS_NOTIFY, so that the user's
// selection changes arrive): extended multi-selection when MultiSelect is on (the window is made
// again when it changes), the current item as the caret, check boxes drawn in front of the texts
// when ShowCheckboxes is on (a click on a box or Space toggles IsChecked), each item in its own
// text colour.
//
// The items are shown from the model again after a change of them (after the update bracket
// when one is open); an item that goes leaves the list at once, before it is freed. Selection
// changes inside an update bracket, or while the user's selection is read in, are shown once
// at its end, and then only the runs of items that differ from the window are sent: under
// Wine 8 one list-box message costs about 30 us, so a message per item (3,000 items: 0.1 s)
// per changed item or per key press froze a long list.
#include <vector>

#include "fmx/TListBox.h"
#include "fmx/win32/NativeControl.h"

class TListBoxWindow : public TNativeControl {
public:
    explicit TListBoxWindow(TListBox& listBox);

    bool Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

protected:
    HWND CreateWindowIn(HWND host, const RECT& bounds) override;
    void ShowState() override;
    void ControlChanged(TChange change) override;
    void DescendantChanged(TFmxObject& object, TChange change) override;
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    int IndexOf(const TFmxObject& item) const;
    void ShowItems();
    void ShowSelection();
    void SelectionChanged();
    // The window's selection flags, one per shown item; a range of them set or cleared.
    std::vector<bool> WindowSelection() const;
    void SetWindowSelection(int first, int last, bool selected);
    void ItemsChanged();
    void SelectionFromWindow();
    void DrawItem(const DRAWITEMSTRUCT& draw);
    RECT CheckBoxRect(const RECT& itemRect) const;
    void ToggleCheck(int index);

    TListBox& FListBox;
    // The items in the order the window lists them.
    std::vector<TListBoxItem*> FShown;
    bool FMultiSelect = false;
    bool FItemsPending = false;
    bool FSelectionPending = false;
    bool FReadingSelection = false;
    bool FUpdatingWindow = false;
};
