/*
 * Keeps a list control's items, their selection flags and the current item in step. The children
 * are the real store: ChildrenChanged rebuilds FItems from them, and counts, positions and the
 * string view all read that vector. An item that is selected or unselected asks its list box,
 * which applies the single- or multi-selection rule and then writes through SetFlag and
 * SetCurrent. An index set during loading waits in FLoadedItemIndex until Loaded.
 */
#include "fmx/TListBox.h"

#include <algorithm>

#include "rtl/ScopeExit.h"

namespace {

// The list box's items as a string list.
class TListBoxStrings final : public TStrings {
public:
    explicit TListBoxStrings(TListBox& listBox) : FListBox(listBox) {}

    int Count() const override { return FListBox.Count(); }
    String Get(int index) const override { return Item(index).Text(); }
    void Put(int index, const String& text) override { Item(index).SetText(text); }
    void Insert(int index, const String& text) override {
        if (index < 0 || index > Count()) IndexError(index);
        auto* item = new TListBoxItem(nullptr);
        item->SetText(text);
        // Translates a position among the items into one among all children, as the two differ
        // when other children are present. With children X, A, B, where X is no item, position 1
        // means B, so the child index is 2.
        FListBox.InsertObject(index == Count() ? FListBox.ChildrenCount() : FListBox.ListItems(index)->Index(), item);
    }
    void Delete(int index) override { delete &Item(index); }
    void Clear() override { FListBox.Clear(); }

private:
    TListBoxItem& Item(int index) const {
        TListBoxItem* item = FListBox.ListItems(index);
        if (!item) IndexError(index);
        return *item;
    }

    TListBox& FListBox;
};

}  // namespace

FMX_PUBLISHED(TListBoxItem) {
    return {
        Property(L"IsChecked", &TListBoxItem::IsChecked, &TListBoxItem::SetIsChecked).Default(),
        Property(L"IsSelected", &TListBoxItem::IsSelected, &TListBoxItem::SetIsSelected).Default(),
    };
}

FMX_PUBLISHED(TListBoxItemStyleDefaults) {
    using C = TListBoxItemStyleDefaults;
    return {
        Property(L"ItemStyle", &C::ItemStyle, &C::SetItemStyle).Default(),
        Property(L"GroupHeaderStyle", &C::GroupHeaderStyle, &C::SetGroupHeaderStyle).Default(),
        Property(L"GroupFooterStyle", &C::GroupFooterStyle, &C::SetGroupFooterStyle).Default(),
    };
}

FMX_PUBLISHED(TListBox) {
    using C = TListBox;
    return {
        Object(L"DefaultItemStyles", &C::DefaultItemStyles),
        // Read from older layouts; the items are written as nested objects.
        Strings(L"Items.Strings", &C::Items, false),
        Property(L"MultiSelect", &C::MultiSelect, &C::SetMultiSelect).Default(),
        Property(L"ShowCheckboxes", &C::ShowCheckboxes, &C::SetShowCheckboxes).Default(),
        Object(L"Viewport", &C::Viewport),
        // A layout gives it before its items (nested objects): it is applied once they are loaded.
        Property(L"ItemIndex", &C::ItemIndex, &C::SetItemIndex).Default(),
        Event(L"OnChange", &C::OnChange),
        Event(L"OnChangeCheck", &C::OnChangeCheck),
    };
}

TListBoxItem::TListBoxItem(TComponent* owner) : TTextControl(owner) { Size().SetDefault({200, 19}); }

TListBox* TListBoxItem::ListBox() const { return dynamic_cast<TListBox*>(Parent()); }

void TListBoxItem::SetIsChecked(bool value) {
    if (value == FIsChecked) return;
    FIsChecked = value;
    Changed(TChange::Checked);
    // The flag is already changed here, so an OnChangeCheck handler reads the new value.
    if (TListBox* listBox = ListBox()) listBox->ItemChecked(*this);
}

void TListBoxItem::SetIsSelected(bool value) {
    if (value == FIsSelected) return;
    if (TListBox* listBox = ListBox()) {
        // The list box writes the flag itself. Setting it here first would make SetFlag see no
        // difference and skip the change notice.
        listBox->ItemSelected(*this, value);
    } else {
        FIsSelected = value;
        Changed(TChange::Selected);
    }
}

TListBox::TListBox(TComponent* owner) : TStyledControl(owner), FStrings(std::make_unique<TListBoxStrings>(*this)) {
    Size().SetDefault({200, 200});
    SetCanFocus(true);
}

TListBox::~TListBox() {
    // The items go before the string view of them.
    DeleteChildren();
}

TListBoxItem* TListBox::ListItems(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return FItems[static_cast<size_t>(index)];
}

void TListBox::Clear() {
    const TUpdateScope update(*this);
    DeleteChildren();
}

int TListBox::ItemIndex() const {
    // FItems holds no null pointers, so having no current item gives -1.
    const auto found = std::find(FItems.begin(), FItems.end(), FCurrent);
    return found == FItems.end() ? -1 : static_cast<int>(found - FItems.begin());
}

void TListBox::SetItemIndex(int index) {
    if (IsLoading()) {
        FLoadedItemIndex = index;
        return;
    }
    // An index out of range gives null. In single selection that unselects every item; with
    // MultiSelect the flags stay as they are; in both cases there is no current item afterwards.
    TListBoxItem* item = ListItems(index);
    if (!FMultiSelect) {
        for (TListBoxItem* other : FItems) {
            // The others are unselected before the new item is selected, so no change notice sees
            // two selected items. The new item is left out to spare it an off-and-on change.
            if (other != item) SetFlag(*other, false);
        }
    }
    if (item) SetFlag(*item, true);
    // Comes last, so that an OnChange handler finds the flags already settled.
    SetCurrent(item);
}

void TListBox::SetMultiSelect(bool value) {
    if (value == FMultiSelect) return;
    FMultiSelect = value;
    if (!value) {
        for (TListBoxItem* item : FItems) {
            if (item != FCurrent) SetFlag(*item, false);
        }
    }
    Changed(TChange::Other);
}

void TListBox::SetShowCheckboxes(bool value) {
    if (value == FShowCheckboxes) return;
    FShowCheckboxes = value;
    Changed(TChange::Items);
}

void TListBox::ItemSelected(TListBoxItem& item, bool selected) {
    if (FMultiSelect) {
        // With MultiSelect only this flag changes; the current item stays and OnChange does not
        // fire.
        SetFlag(item, selected);
        return;
    }
    if (selected) {
        // While the list box is loading, SetItemIndex only stores this position, and the selection
        // takes effect in Loaded.
        SetItemIndex(static_cast<int>(std::find(FItems.begin(), FItems.end(), &item) - FItems.begin()));
    } else {
        SetFlag(item, false);
        // Without this, ItemIndex would still name an item that is no longer selected.
        if (FCurrent == &item) SetCurrent(nullptr);
    }
}

void TListBox::ItemChecked(TListBoxItem& item) {
    if (EventsEnabled() && !item.IsLoading()) FireEvent(OnChangeCheck, &item);
}

void TListBox::SetFlag(TListBoxItem& item, bool selected) {
    if (item.FIsSelected == selected) return;
    item.FIsSelected = selected;
    item.Changed(TChange::Selected);
}

void TListBox::SetCurrent(TListBoxItem* item) {
    if (item == FCurrent) return;
    // Stored before the notices, so that handlers reading ItemIndex or Selected get the new item.
    FCurrent = item;
    Changed(TChange::Selected);
    if (EventsEnabled()) FireEvent(OnChange, this);
}

void TListBox::Loaded() {
    // The inherited call goes first: if IsLoading() still held below, SetItemIndex would just
    // store the index again.
    TStyledControl::Loaded();
    if (FLoadedItemIndex >= 0) SetItemIndex(FLoadedItemIndex);
    FLoadedItemIndex = -1;
}

void TListBox::ChildrenChanged() {
    TStyledControl::ChildrenChanged();
    FItems.clear();
    for (int i = 0; i < ChildrenCount(); ++i) {
        if (auto* item = dynamic_cast<TListBoxItem*>(Children(i))) FItems.push_back(item);
    }
    // Compares addresses only, so an item that has left the list is not accessed here.
    if (FCurrent && std::find(FItems.begin(), FItems.end(), FCurrent) == FItems.end()) FCurrent = nullptr;
    // An item that arrives selected obeys the single-selection rule.
    if (!FMultiSelect) {
        for (TListBoxItem* item : FItems) {
            if (item->FIsSelected && item != FCurrent) {
                // The newcomer wins: if item 0 is current and item 3 arrives selected, item 0 is
                // unselected and item 3 becomes current. If several arrive selected, the last one
                // in order stays.
                if (FCurrent) SetFlag(*FCurrent, false);
                FCurrent = item;
            }
        }
    }
    if (!IsDestroying()) Changed(TChange::Items);
}
