#pragma once
// TListBoxWindow: a TListBox as an owner-drawn LISTBOX (LBS_NOTIFY, so that the user's
// selection changes arrive): extended multi-selection when MultiSelect is on (the window is made
// again when it changes), the current item as the caret, check boxes drawn in front of the texts
// when ShowCheckboxes is on (a click on a box or Space toggles IsChecked), each item in its own
// text colour.
//
// The items are shown from the model again after a change of them (after the update bracket
// when one is open); an item that goes leaves the list at once, before it is freed, except
// inside an update bracket or while the list box is destroyed: there its row is only blanked
// (never drawn again), because Wine 8's LB_DELETESTRING costs about 1 ms, seconds for the
// thousands of items of a long path row. Selection
// changes inside an update bracket, or while the user's selection is read in, are shown once
// at its end, and then only the runs of items that differ from the window are sent: a
// message per item per changed item (or per key press) froze a list of 3,000 items.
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
    // A list-box message handed straight to the list box's own procedure. Every message sent
    // to a subclassed window passes Wine's subclass chain, which looks its data up in the
    // server (about 0.2 ms a message, 0.6 s for the 3,000 items of a long path row); the
    // presentation's own handler takes none of the messages sent this way.
    LRESULT ListMessage(UINT message, WPARAM wParam, LPARAM lParam) const;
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
    WNDPROC FListProcedure = nullptr;
    // The items in the order the window lists them.
    std::vector<TListBoxItem*> FShown;
    bool FMultiSelect = false;
    bool FItemsPending = false;
    bool FSelectionPending = false;
    bool FReadingSelection = false;
    bool FUpdatingWindow = false;
};
