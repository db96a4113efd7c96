#pragma once
// TListBox and TListBoxItem: a list of items, each with a text, a check flag (shown with
// ShowCheckboxes) and a selection flag. The list box's children are its items, in order; an
// item's Index is its position and setting it moves the item.
//
// Items is the list seen as the framework's string list: Add creates an item, Delete frees one,
// IndexOf compares texts by CompareText (only a..z folded).
//
// Selection: ItemIndex names the current item (-1: none).
// - MultiSelect off (the single-selection rule): at most one item is selected, and it is the
//   current item. Selecting an item makes it the current one and unselects the others;
//   unselecting the current item leaves none selected (ItemIndex -1); setting ItemIndex selects
//   that item alone. Turning MultiSelect off keeps only the current item selected.
// - MultiSelect on: the items' flags are independent; setting ItemIndex also selects that item.
// OnChange fires when the current item changes, OnChangeCheck (sender: the item) when an item's
// check flag changes; neither while loading or destroying.
#include <vector>

#include "fmx/TControlSize.h"
#include "fmx/TStyledControl.h"
#include "fmx/TTextControl.h"
#include "rtl/TStrings.h"

class TListBox;

class TListBoxItem : public TTextControl {
    FMX_CLASS(TListBoxItem, TTextControl)
public:
    explicit TListBoxItem(TComponent* owner);

    bool IsChecked() const { return FIsChecked; }
    void SetIsChecked(bool value);
    bool IsSelected() const { return FIsSelected; }
    void SetIsSelected(bool value);
    TListBox* ListBox() const;

private:
    friend class TListBox;
    bool FIsChecked = false;
    bool FIsSelected = false;
};

// The default style names of the items a list box makes.
class TListBoxItemStyleDefaults : public TPersistent {
    FMX_CLASS(TListBoxItemStyleDefaults, TPersistent)
public:
    const String& ItemStyle() const { return FItemStyle; }
    void SetItemStyle(const String& value) { FItemStyle = value; }
    const String& GroupHeaderStyle() const { return FGroupHeaderStyle; }
    void SetGroupHeaderStyle(const String& value) { FGroupHeaderStyle = value; }
    const String& GroupFooterStyle() const { return FGroupFooterStyle; }
    void SetGroupFooterStyle(const String& value) { FGroupFooterStyle = value; }

private:
    String FItemStyle;
    String FGroupHeaderStyle;
    String FGroupFooterStyle;
};

class TListBox : public TStyledControl {
    FMX_CLASS(TListBox, TStyledControl)
public:
    explicit TListBox(TComponent* owner);
    ~TListBox() override;

    int Count() const { return static_cast<int>(FItems.size()); }
    // The item at a position, or none outside 0..Count()-1.
    TListBoxItem* ListItems(int index) const;
    TStrings& Items() { return *FStrings; }
    // Deletes every item.
    void Clear();

    int ItemIndex() const;
    void SetItemIndex(int index);
    // The current item, or none.
    TListBoxItem* Selected() const { return FCurrent; }
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool value);
    bool ShowCheckboxes() const { return FShowCheckboxes; }
    void SetShowCheckboxes(bool value);
    TListBoxItemStyleDefaults& DefaultItemStyles() { return FDefaultItemStyles; }
    TControlSize& Viewport() { return FViewport; }

    TNotifyEvent OnChange;
    TNotifyEvent OnChangeCheck;

protected:
    void ChildrenChanged() override;
    void Loaded() override;

private:
    friend class TListBoxItem;
    void ItemSelected(TListBoxItem& item, bool selected);
    void ItemChecked(TListBoxItem& item);
    void SetFlag(TListBoxItem& item, bool selected);
    void SetCurrent(TListBoxItem* item);
    bool EventsEnabled() const { return !IsLoading() && !IsDestroying(); }

    std::vector<TListBoxItem*> FItems;
    std::unique_ptr<TStrings> FStrings;
    TListBoxItem* FCurrent = nullptr;
    int FLoadedItemIndex = -1;
    bool FMultiSelect = false;
    bool FShowCheckboxes = false;
    TListBoxItemStyleDefaults FDefaultItemStyles;
    TControlSize FViewport;
};
