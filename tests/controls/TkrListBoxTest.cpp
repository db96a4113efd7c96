// TkrListBox on the framework's list box: the moves of the current item, the deletion of the
// selected items, the check and selection passes and the numbered items.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "controls/tkrlistbox_class.h"
#include "fmx/Fmx.h"

namespace {

void Fill(TkrListBox& list, std::initializer_list<const wchar_t*> texts) {
    for (const wchar_t* text : texts) list.Items().Add(text);
}

String Texts(TkrListBox& list) {
    String result;
    // The comma goes before each item but the first, so an empty list gives an empty string and a
    // single item has no comma.
    for (int i = 0; i < list.Count(); ++i) result += (i ? L"," : L"") + list.Items()[i];
    return result;
}

// "1" for each checked item, "0" otherwise.
String Checks(const TkrListBox& list) {
    String result;
    for (int i = 0; i < list.Count(); ++i) result += list.ListItems(i)->IsChecked() ? L"1" : L"0";
    return result;
}

String Selections(const TkrListBox& list) {
    String result;
    for (int i = 0; i < list.Count(); ++i) result += list.ListItems(i)->IsSelected() ? L"1" : L"0";
    return result;
}

// Compares position by position over the length of left, so both strings need the same length:
// "1111" against "0011" gives 2.
int Differences(const String& left, const String& right) {
    int count = 0;
    for (int i = 1; i <= left.Length(); ++i) count += left.CharAt(i) != right.CharAt(i) ? 1 : 0;
    return count;
}

// Each string needs at least one character per item, as there is no check of its length. Flags are
// set in item order, so without multi-select a later selected item takes the place of an earlier
// one.
void SetFlags(TkrListBox& list, const wchar_t* checks, const wchar_t* selections) {
    for (int i = 0; i < list.Count(); ++i) {
        list.ListItems(i)->SetIsChecked(checks[i] == L'1');
        list.ListItems(i)->SetIsSelected(selections[i] == L'1');
    }
}

}  // namespace

TEST(TkrListBox, MovesTheCurrentItemAndKeepsItCurrent) {
    struct TMoveCase {
        const char* Name;
        void (TkrListBox::*Move)();
        int Current;
        const wchar_t* After;
        int ItemIndexAfter;
    };
    // The moves between the ends tell a move from a swap: taking C to the front gives C,A,B, where
    // swapping it with A would give C,B,A. An index of -1 means no current item, and then neither
    // order nor index may change.
    const TMoveCase cases[] = {
        {"first", &TkrListBox::MoveFirst, 1, L"B,A,C", 0},  {"last", &TkrListBox::MoveLast, 1, L"A,C,B", 2},
        {"up", &TkrListBox::MoveUp, 1, L"B,A,C", 0},        {"down", &TkrListBox::MoveDown, 1, L"A,C,B", 2},
        {"first item up", &TkrListBox::MoveUp, 0, L"A,B,C", 0},
        {"last item down", &TkrListBox::MoveDown, 2, L"A,B,C", 2},
        {"last to first", &TkrListBox::MoveFirst, 2, L"C,A,B", 0},
        {"first to last", &TkrListBox::MoveLast, 0, L"B,C,A", 2},
        {"first without current", &TkrListBox::MoveFirst, -1, L"A,B,C", -1},
        {"last without current", &TkrListBox::MoveLast, -1, L"A,B,C", -1},
        {"up without current", &TkrListBox::MoveUp, -1, L"A,B,C", -1},
        {"down without current", &TkrListBox::MoveDown, -1, L"A,B,C", -1},
    };
    for (const TMoveCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TkrListBox list(nullptr);
        Fill(list, {L"A", L"B", L"C"});
        list.ListItems(0)->SetIsChecked(true);
        list.SetItemIndex(c.Current);
        // Null in the cases without a current item; the comparison after the move then checks that
        // none has become current.
        TListBoxItem* moved = list.Selected();
        (list.*c.Move)();
        EXPECT_EQ(Texts(list), c.After);
        EXPECT_EQ(list.ItemIndex(), c.ItemIndexAfter);
        EXPECT_EQ(list.Selected(), moved);
        // A is looked up by its text because the moves change its index, whether it is the item
        // moved or one that is passed over.
        EXPECT_TRUE(list.ListItems(list.Items().IndexOf(L"A"))->IsChecked());  // flags travel with the item
    }
    TkrListBox empty(nullptr);
    empty.MoveFirst();
    empty.MoveDown();
    EXPECT_EQ(empty.Count(), 0);
}

TEST(TkrListBox, DeleteSelectedRemovesEverySelectedItem) {
    struct TDeleteCase {
        const wchar_t* Selected;
        const wchar_t* After;
    };
    // In "1101" two selected items are neighbours: once A is gone, B stands at index 0, and a pass
    // that simply stepped on to index 1 would miss it.
    const TDeleteCase cases[] = {
        {L"1101", L"C"}, {L"0000", L"A,B,C,D"}, {L"1111", L""}, {L"0110", L"A,D"}, {L"0001", L"A,B,C"},
    };
    for (const TDeleteCase& c : cases) {
        SCOPED_TRACE(String(c.Selected).ToUtf8());
        TkrListBox list(nullptr);
        // Without multi-select the flags set below would leave one item selected, and the rows
        // with several would test nothing more.
        list.SetMultiSelect(true);
        Fill(list, {L"A", L"B", L"C", L"D"});
        SetFlags(list, L"0000", c.Selected);
        list.DeleteSelected();
        EXPECT_EQ(Texts(list), c.After);
    }
}

TEST(TkrListBox, CheckPassesFollowTheirRules) {
    // Items with checks 0011 and selections 0101 cover every pair of flags.
    struct TPassCase {
        const char* Name;
        void (TkrListBox::*Pass)();
        const wchar_t* Checks;
    };
    // A has neither flag, B is selected, C is checked and D is both. "check unselected" therefore
    // touches A and C, and as C is checked already, 0011 becomes 1011; "uncheck selected" touches
    // B and D and clears D, which gives 0010.
    const TPassCase cases[] = {
        {"check all", &TkrListBox::CheckAll, L"1111"},
        {"check selected", &TkrListBox::CheckSelected, L"0111"},
        {"check unselected", &TkrListBox::CheckUnselected, L"1011"},
        {"uncheck all", &TkrListBox::UncheckAll, L"0000"},
        {"uncheck selected", &TkrListBox::UncheckSelected, L"0010"},
        {"uncheck unselected", &TkrListBox::UncheckUnselected, L"0001"},
        {"toggle", &TkrListBox::ToggleChecks, L"1100"},
    };
    for (const TPassCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TkrListBox list(nullptr);
        list.SetMultiSelect(true);
        Fill(list, {L"A", L"B", L"C", L"D"});
        SetFlags(list, L"0011", L"0101");
        int checkEvents = 0;
        // Attached after SetFlags, so the events of the setup are not counted.
        list.OnChangeCheck = [&](TObject*) { ++checkEvents; };
        (list.*c.Pass)();
        EXPECT_EQ(Checks(list), c.Checks);
        EXPECT_EQ(Selections(list), L"0101");
        // "check all" has to raise 2 events, for A and B, and "toggle" 4.
        EXPECT_EQ(checkEvents, Differences(Checks(list), L"0011"));  // only the items whose flag changed
    }
    TkrListBox list(nullptr);
    Fill(list, {L"A", L"B", L"C"});
    SetFlags(list, L"101", L"000");
    list.ToggleChecks();
    list.ToggleChecks();
    EXPECT_EQ(Checks(list), L"101");
}

TEST(TkrListBox, SelectionPassesWithAndWithoutMultiSelect) {
    struct TSelectionCase {
        const char* Name;
        bool MultiSelect;
        void (TkrListBox::*Pass)();
        const wchar_t* Before;
        const wchar_t* After;
    };
    // In "toggle, single" A loses its selection, then B gains it and C takes it from B, which
    // leaves 001. The single rows start with at most one selected item, since the list could not
    // hold more.
    const TSelectionCase cases[] = {
        {"select all, multi", true, &TkrListBox::SelectAllItems, L"010", L"111"},
        {"unselect all, multi", true, &TkrListBox::UnselectAllItems, L"110", L"000"},
        {"toggle, multi", true, &TkrListBox::ToggleSelection, L"110", L"001"},
        // One selected item at a time: the last one selected stays.
        {"select all, single", false, &TkrListBox::SelectAllItems, L"000", L"001"},
        {"toggle, single", false, &TkrListBox::ToggleSelection, L"100", L"001"},
        {"unselect all, single", false, &TkrListBox::UnselectAllItems, L"010", L"000"},
    };
    for (const TSelectionCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TkrListBox list(nullptr);
        // The mode has to be set before the flags, or the start "110" would already be cut down to
        // one selected item.
        EXPECT_EQ(list.SetMultiSelect(c.MultiSelect), 0);
        EXPECT_EQ(list.MultiSelect(), c.MultiSelect);
        Fill(list, {L"A", L"B", L"C"});
        SetFlags(list, L"000", c.Before);
        (list.*c.Pass)();
        EXPECT_EQ(Selections(list), c.After);
        EXPECT_EQ(Checks(list), L"000");
    }
}

TEST(TkrListBox, AddNumberedItemsAppendsAfterTheExistingOnes) {
    TkrListBox list(nullptr);
    EXPECT_EQ(list.StyleLookup(), L"listboxstyle");
    Fill(list, {L"X"});
    // Zero and negative counts add nothing and leave the existing item alone.
    list.AddNumberedItems(0);
    list.AddNumberedItems(-2);
    EXPECT_EQ(Texts(list), L"X");
    // The numbers start at 0 whatever the list already holds, so "Item 0" stands at index 1 here,
    // after X.
    list.AddNumberedItems(3);
    EXPECT_EQ(Texts(list), L"X,Item 0,Item 1,Item 2");
}
