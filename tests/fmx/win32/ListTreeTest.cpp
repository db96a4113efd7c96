// List boxes and tree views: the user's selection and check changes reach the model; the
// model's items, selection and check states show, deferred inside an update bracket.
#include <functional>
#include <string>
#include <vector>

#include "NativeFixture.h"

// Drives real Win32 list box and tree view windows with posted clicks and keys, and compares what
// the window reports with what the model holds. The two fixtures fill a control in their
// constructors and log change events into Events, whose order the tests compare. Tests call
// Form->Show() before asking Native for a window, so changes made earlier test how a window is
// filled and later ones how it is kept up to date. Changes between BeginUpdate and EndUpdate are
// compared after the bracket closes.
class ListBoxTest : public NativeTest {
protected:
    ListBoxTest() {
        for (const wchar_t* text : {L"C:\\a", L"C:\\b", L"C:\\c"}) List->Items().Add(text);
        // Reads ItemIndex while the event runs, so a logged "change 1" also proves that the model
        // already held the new index when the handler was called.
        List->OnChange = [this](TObject*) { Log("change " + std::to_string(List->ItemIndex())); };
        List->OnChangeCheck = [this](TObject* item) {
            Log("check " + static_cast<TListBoxItem*>(item)->Text().ToUtf8());
        };
    }
    // LB_GETITEMRECT answers in client coordinates that follow scrolling, so the result fits Click
    // directly but is only useful for an item in view.
    RECT ItemRect(int index) const {
        RECT rect{};
        SendMessageW(Native(*List), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
        return rect;
    }
    // Aims 3 pixels below the row's top edge. The default x of 60 lies on the text, to the right
    // of any check box; a test that wants the box passes a small x such as 8.
    void ClickItem(int index, WPARAM keys = 0, int x = 60) { Click(Native(*List), x, ItemRect(index).top + 3, keys); }

    // This initializer runs after the base class has made Form and before the constructor body, so
    // the body can already add items to List.
    TListBox* List = Add<TListBox>(10, 10, 200, 120);
};

TEST_F(ListBoxTest, AClickMakesTheCurrentItem) {
    Form->Show();
    EXPECT_EQ(SendMessageW(Native(*List), LB_GETCOUNT, 0, 0), 3);
    ClickItem(1);
    EXPECT_EQ(List->ItemIndex(), 1);
    EXPECT_TRUE(List->ListItems(1)->IsSelected());
    ClickItem(2);
    EXPECT_FALSE(List->ListItems(1)->IsSelected());
    // Compared before SetItemIndex below, so the test says nothing about whether a change made by
    // code raises OnChange.
    EXPECT_EQ(Events, (Lines{"change 1", "change 2"}));
    List->SetItemIndex(0);
    EXPECT_EQ(SendMessageW(Native(*List), LB_GETCURSEL, 0, 0), 0);
}

TEST_F(ListBoxTest, MultiSelectionAddsWithCtrlAndShowsTheModelsFlags) {
    List->SetMultiSelect(true);
    Form->Show();
    ClickItem(0);
    ClickItem(2, MK_CONTROL);
    EXPECT_TRUE(List->ListItems(0)->IsSelected());
    EXPECT_FALSE(List->ListItems(1)->IsSelected());
    EXPECT_TRUE(List->ListItems(2)->IsSelected());
    // Two items are selected by now; the current item is the one clicked last.
    EXPECT_EQ(List->ItemIndex(), 2);
    List->ListItems(1)->SetIsSelected(true);
    List->ListItems(0)->SetIsSelected(false);
    EXPECT_EQ(SendMessageW(Native(*List), LB_GETSEL, 0, 0), 0);
    // LB_GETSEL gives a positive value for a selected item, 0 for an unselected one and LB_ERR
    // (-1) on failure. Asking for more than 0 keeps an error from passing as selected.
    EXPECT_GT(SendMessageW(Native(*List), LB_GETSEL, 1, 0), 0);
}

TEST_F(ListBoxTest, MultiSelectChangedWhileShownTakesEffectAtOnce) {
    Form->Show();
    List->SetMultiSelect(true);
    // A list box takes LBS_EXTENDEDSEL only when it is created, so the switch may put a new window
    // in place of the old one. Native is therefore called afresh in each check instead of keeping
    // a handle from before the change.
    EXPECT_TRUE(GetWindowLongW(Native(*List), GWL_STYLE) & LBS_EXTENDEDSEL);
    EXPECT_EQ(SendMessageW(Native(*List), LB_GETCOUNT, 0, 0), 3);
    List->ListItems(0)->SetIsSelected(true);
    List->ListItems(2)->SetIsSelected(true);
    // LB_GETSELCOUNT works only on a multi-selection list box and returns LB_ERR on a
    // single-selection one, so a 2 also confirms the mode.
    EXPECT_EQ(SendMessageW(Native(*List), LB_GETSELCOUNT, 0, 0), 2);
    List->SetItemIndex(2);
    List->SetMultiSelect(false);  // keeps the current item alone
    EXPECT_FALSE(GetWindowLongW(Native(*List), GWL_STYLE) & LBS_EXTENDEDSEL);
    EXPECT_EQ(SendMessageW(Native(*List), LB_GETCURSEL, 0, 0), 2);
}

TEST_F(ListBoxTest, CheckBoxesToggleByClickAndSpaceWithoutSelecting) {
    List->SetShowCheckboxes(true);
    Form->Show();
    ClickItem(1, 0, 8);  // on the box
    EXPECT_TRUE(List->ListItems(1)->IsChecked());
    // -1 means no current item: the click on the box ticked item 1 without selecting it.
    EXPECT_EQ(List->ItemIndex(), -1);
    ClickItem(2);
    PressKey(Native(*List), VK_SPACE);
    EXPECT_TRUE(List->ListItems(2)->IsChecked());
    // The log shows both halves of the rule: the box click on item 1 left no "change" line, and
    // the text click on item 2 left no "check" line before the space key.
    EXPECT_EQ(Events, (Lines{"check C:\\b", "change 2", "check C:\\c"}));
}

TEST_F(ListBoxTest, ItemsOfTheModelShowAndWaitForTheEndOfAnUpdate) {
    Form->Show();
    delete List->ListItems(0);
    EXPECT_EQ(SendMessageW(Native(*List), LB_GETCOUNT, 0, 0), 2);
    // After the deletion the items are b and c, so index 1 is c, and moving it to 0 must put it
    // first in the window too.
    List->ListItems(1)->SetIndex(0);
    // LB_GETTEXT takes no buffer length, so the array must hold the longest text that can be read
    // here: four characters and the terminator.
    wchar_t text[16] = {};
    SendMessageW(Native(*List), LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_EQ(std::wstring(text), L"C:\\c");
    List->BeginUpdate();
    List->Items().Add(L"x");
    List->Items().Add(L"y");
    EXPECT_EQ(SendMessageW(Native(*List), LB_GETCOUNT, 0, 0), 2);  // not yet
    List->EndUpdate();
    EXPECT_EQ(SendMessageW(Native(*List), LB_GETCOUNT, 0, 0), 4);
    // Items that go leave the window at once, also inside a bracket.
    List->Clear();
    EXPECT_EQ(SendMessageW(Native(*List), LB_GETCOUNT, 0, 0), 0);
}

class TreeViewTest : public NativeTest {
protected:
    // Builds one top-level item with two children before the form is shown. The handlers are set
    // last, so building the items logs nothing.
    TreeViewTest() {
        Tree->SetShowCheckboxes(true);
        Root = Item(L"Known Packages", Tree);
        First = Item(L"first.bpl", Root);
        Second = Item(L"second.bpl", Root);
        Root->SetIsExpanded(true);
        Tree->OnChangeCheck = [this](TObject* sender) {
            auto* item = static_cast<TTreeViewItem*>(sender);
            // The bool becomes "1" or "0", so a log line ends in the state the item has just
            // taken.
            Log("check " + item->Text().ToUtf8() + " " + std::to_string(item->IsChecked()));
        };
        Tree->OnChange = [this](TObject*) { Log("selected " + (Tree->Selected() ? Tree->Selected()->Text().ToUtf8() : "none")); };
    }
    // The parent decides the level: Tree gives a top-level item, another item gives a child. New
    // items go to the end of their parent's list.
    TTreeViewItem* Item(const wchar_t* text, TFmxObject* parent) {
        auto* item = parent->Add<TTreeViewItem>();
        item->SetText(text);
        return item;
    }
    // Finds only Root and its direct children, and only while the native tree matches the model.
    // For Second, with Index 1, it goes to Root's first child and one sibling on. Handles are
    // looked up each time because native items may be made again.
    HTREEITEM Handle(const TTreeViewItem& item) const {
        // Walks the native tree by the model's positions.
        HTREEITEM handle = TreeView_GetRoot(Native(*Tree));
        if (&item == Root) return handle;
        handle = TreeView_GetChild(Native(*Tree), handle);
        for (int i = 0; i < item.Index(); ++i) handle = TreeView_GetNextSibling(Native(*Tree), handle);
        return handle;
    }
    bool NativeChecked(const TTreeViewItem& item) const {
        // The state image index sits in bits 12 to 15. With TVS_CHECKBOXES, image 1 is the empty
        // box and 2 the ticked one, so a state of 0x2000 shifts down to 2.
        return (TreeView_GetItemState(Native(*Tree), Handle(item), TVIS_STATEIMAGEMASK) >> 12) == 2;
    }
    std::wstring NativeText(HTREEITEM handle) const {
        // Zeroed, so a failed read gives an empty text. Texts of more than 63 characters would be
        // cut.
        wchar_t text[64] = {};
        TVITEMW tv{};
        tv.mask = TVIF_TEXT;
        tv.hItem = handle;
        tv.pszText = text;
        tv.cchTextMax = 64;
        TreeView_GetItem(Native(*Tree), &tv);
        return text;
    }
    // A click on the item's check box: left of its text, where the state icon is.
    void ClickBox(const TTreeViewItem& item) {
        RECT text{};
        // TRUE asks for the rectangle of the text alone, not the whole row, so its left edge marks
        // where the box ends. The item must be in view.
        TreeView_GetItemRect(Native(*Tree), Handle(item), &text, TRUE);
        Click(Native(*Tree), text.left - 8, (text.top + text.bottom) / 2);
    }

    TTreeView* Tree = Add<TTreeView>(10, 10, 250, 200);
    TTreeViewItem* Root = nullptr;
    TTreeViewItem* First = nullptr;
    TTreeViewItem* Second = nullptr;
};

TEST_F(TreeViewTest, ItemsShowWithTheirStates) {
    // Set before the window exists, while Second is ticked after Show: the two cover the initial
    // fill and the later update.
    First->SetIsChecked(true);
    Form->Show();
    EXPECT_EQ(TreeView_GetCount(Native(*Tree)), 3u);
    EXPECT_TRUE(GetWindowLongW(Native(*Tree), GWL_STYLE) & TVS_CHECKBOXES);
    EXPECT_EQ(NativeText(Handle(*Second)), L"second.bpl");
    EXPECT_TRUE(NativeChecked(*First));
    EXPECT_FALSE(NativeChecked(*Second));
    EXPECT_TRUE(TreeView_GetItemState(Native(*Tree), Handle(*Root), TVIS_EXPANDED) & TVIS_EXPANDED);
    Second->SetIsChecked(true);
    Second->SetText(L"renamed.bpl");
    EXPECT_TRUE(NativeChecked(*Second));
    EXPECT_EQ(NativeText(Handle(*Second)), L"renamed.bpl");
    Root->SetIsExpanded(false);
    EXPECT_FALSE(TreeView_GetItemState(Native(*Tree), Handle(*Root), TVIS_EXPANDED) & TVIS_EXPANDED);
}

TEST_F(TreeViewTest, AClickOnABoxAndSpaceChangeIsCheckedAndRaiseOnChangeCheck) {
    Form->Show();
    ClickBox(*First);
    EXPECT_TRUE(First->IsChecked());
    EXPECT_TRUE(NativeChecked(*First));
    Tree->SetSelected(Second);
    Tree->SetFocus();
    PressKey(Native(*Tree), VK_SPACE);
    TWin32Platform::ProcessMessages();
    EXPECT_TRUE(Second->IsChecked());
    // The click on First's box logs a check but no selection; the one "selected" line belongs to
    // Second, which the code selects before the key press.
    EXPECT_EQ(Events, (Lines{"check first.bpl 1", "selected second.bpl", "check second.bpl 1"}));
}

TEST_F(TreeViewTest, HandlersThatCheckOtherItemsShowTheirChanges) {
    // As the package window does: a new state spreads to the children.
    Tree->OnChangeCheck = [](TObject* sender) {
        auto* item = static_cast<TTreeViewItem*>(sender);
        // Works on direct children. If setting a child raises the event again, the handler goes
        // one level deeper and stops at items whose Count is 0.
        for (int i = 0; i < item->Count(); ++i) item->Items(i)->SetIsChecked(item->IsChecked());
    };
    Form->Show();
    ClickBox(*Root);
    EXPECT_TRUE(First->IsChecked() && Second->IsChecked());
    EXPECT_TRUE(NativeChecked(*First) && NativeChecked(*Second));
}

TEST_F(TreeViewTest, ClicksSelectAndCtrlClicksAddWithMultiSelect) {
    Tree->SetMultiSelect(true);
    Form->Show();
    RECT text{};
    TreeView_GetItemRect(Native(*Tree), Handle(*First), &text, TRUE);
    // Four pixels inside the text's left edge hits the label, so the click selects instead of
    // ticking the box.
    Click(Native(*Tree), text.left + 4, text.top + 3);
    EXPECT_EQ(Tree->Selected(), First);
    TreeView_GetItemRect(Native(*Tree), Handle(*Second), &text, TRUE);
    Click(Native(*Tree), text.left + 4, text.top + 3, MK_CONTROL);
    EXPECT_TRUE(First->IsSelected());
    EXPECT_TRUE(Second->IsSelected());
    EXPECT_TRUE(TreeView_GetItemState(Native(*Tree), Handle(*Second), TVIS_SELECTED) & TVIS_SELECTED);
    // A plain click selects one item again.
    TreeView_GetItemRect(Native(*Tree), Handle(*Root), &text, TRUE);
    Click(Native(*Tree), text.left + 4, text.top + 3);
    EXPECT_EQ(Tree->Selected(), Root);
    EXPECT_FALSE(First->IsSelected());
    EXPECT_FALSE(Second->IsSelected());
}

TEST_F(TreeViewTest, ItemsThatComeAndGoFollowTheModel) {
    Form->Show();
    // First dangles from here on, so the rest of this test must not use it.
    delete First;
    EXPECT_EQ(TreeView_GetCount(Native(*Tree)), 2u);
    Tree->BeginUpdate();
    for (const wchar_t* text : {L"a.bpl", L"b.bpl"}) Item(text, Root);
    EXPECT_EQ(TreeView_GetCount(Native(*Tree)), 2u);  // not yet
    Tree->EndUpdate();
    EXPECT_EQ(TreeView_GetCount(Native(*Tree)), 4u);
    // With First gone, Root's children are second.bpl, a.bpl and b.bpl, so the sibling after the
    // first child is a.bpl. This checks that new items go in after the existing one.
    EXPECT_EQ(NativeText(TreeView_GetNextSibling(Native(*Tree), TreeView_GetChild(Native(*Tree), Handle(*Root)))),
              L"a.bpl");
    Tree->Clear();
    EXPECT_EQ(TreeView_GetCount(Native(*Tree)), 0u);
}

// Counts all items below the parent, not the parent itself, to match TreeView_GetCount. The
// fixture's tree gives 1 for Root plus 2 for its children, so 3. Anything that is not a
// TTreeViewItem is taken for a TTreeView without a check, so pass nothing else.
static int TreeItemCountOf(const TFmxObject& parent) {
    const auto* item = dynamic_cast<const TTreeViewItem*>(&parent);
    const int count = item ? item->Count() : static_cast<const TTreeView&>(parent).Count();
    int total = count;
    for (int i = 0; i < count; ++i) {
        total += TreeItemCountOf(item ? *item->Items(i) : *static_cast<const TTreeView&>(parent).Items(i));
    }
    return total;
}

TEST_F(TreeViewTest, ChangesInsideAnUpdateShowWhenItEnds) {
    // The native tree as text: items in order, children in brackets, "*" ticked, "+" highlighted.
    const std::function<std::wstring(HTREEITEM)> shape = [&](HTREEITEM first) {
        std::wstring text;
        for (HTREEITEM item = first; item; item = TreeView_GetNextSibling(Native(*Tree), item)) {
            text += NativeText(item);
            const UINT state = TreeView_GetItemState(Native(*Tree), item, TVIS_STATEIMAGEMASK | TVIS_SELECTED);
            // The shift also drops the TVIS_SELECTED bit, which lies below bit 12, so one query
            // serves both marks.
            if ((state >> 12) == 2) text += L"*";
            if (state & TVIS_SELECTED) text += L"+";
            if (HTREEITEM child = TreeView_GetChild(Native(*Tree), item)) text += L"[" + shape(child) + L"]";
            text += L";";
        }
        return text;
    };
    struct TUpdateCase {
        const char* Name;
        std::function<void()> Change;
        const wchar_t* Shape;
    };
    // The lambdas capture this, not the items, so they read Root, First and Second when they run
    // and get the ones the loop has just built.
    const TUpdateCase cases[] = {
        {"listed again", [this] {
             Tree->Clear();
             Item(L"x.bpl", Tree)->SetIsChecked(true);
             Tree->SetSelected(Item(L"y.bpl", Tree));
         }, L"x.bpl*;y.bpl+;"},
        {"a child goes", [this] { delete First; }, L"Known Packages[second.bpl;];"},
        {"a parent goes", [this] {
             // Added before Root goes, so one bracket holds both a new item and the loss of a
             // whole branch beside it.
             Item(L"after.bpl", Tree);
             delete Root;
         }, L"after.bpl;"},
        {"renamed, ticked, selected", [this] {
             Second->SetText(L"renamed.bpl");
             Second->SetIsChecked(true);
             Tree->SetSelected(First);
         }, L"Known Packages[first.bpl+;renamed.bpl*;];"},
        {"added between", [this] {
             TTreeViewItem* middle = Item(L"middle.bpl", Root);
             // The new item starts at index 2, after second.bpl; moving it to 1 puts it between
             // the two.
             middle->SetIndex(1);
         }, L"Known Packages[first.bpl;middle.bpl;second.bpl;];"},
    };
    for (const TUpdateCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from a fresh tree, and the three pointers must be set again because the
        // previous case may have deleted their items. Leftovers would show: the first case selects
        // y.bpl, yet the second expects no "+".
        Tree->Clear();
        Root = Item(L"Known Packages", Tree);
        First = Item(L"first.bpl", Root);
        Second = Item(L"second.bpl", Root);
        Root->SetIsExpanded(true);
        Form->Show();
        Tree->BeginUpdate();
        c.Change();
        Tree->EndUpdate();
        EXPECT_EQ(shape(TreeView_GetRoot(Native(*Tree))), c.Shape);
        EXPECT_EQ(TreeView_GetCount(Native(*Tree)), static_cast<UINT>(TreeItemCountOf(*Tree)));
    }
}

// A pass over hundreds of items inside an update bracket: the native tree shows the model's
// states when the bracket ends, whether it is made afresh (many changes, items gone) or told
// of the few items that changed, and the item at the top of the view stays there.
TEST_F(TreeViewTest, ABracketedPassOverManyItemsShowsItsStatesAndKeepsTheView) {
    constexpr int Count = 300;
    // These follow first.bpl and second.bpl, so Root has 302 children and p0.bpl is at position 2.
    for (int i = 0; i < Count; ++i) Item((L"p" + std::to_wstring(i) + L".bpl").c_str(), Root);
    Form->Show();
    const auto items = [this] {
        std::vector<TTreeViewItem*> all;
        for (int i = 0; i < Root->Count(); ++i) all.push_back(Root->Items(i));
        return all;
    };
    // "1" per natively ticked child of Root, in the native order, after checking the texts.
    const auto nativeChecks = [this] {
        std::wstring checks;
        HTREEITEM handle = TreeView_GetChild(Native(*Tree), TreeView_GetRoot(Native(*Tree)));
        // The index and the handle advance together, so this relies on the window having no more
        // children than Root; otherwise Items(i) would be asked for a position past the end.
        for (int i = 0; handle; ++i, handle = TreeView_GetNextSibling(Native(*Tree), handle)) {
            EXPECT_EQ(NativeText(handle), Root->Items(i)->Text().str());
            checks += (TreeView_GetItemState(Native(*Tree), handle, TVIS_STATEIMAGEMASK) >> 12) == 2 ? L'1' : L'0';
        }
        return checks;
    };
    const auto modelChecks = [this] {
        std::wstring checks;
        for (int i = 0; i < Root->Count(); ++i) checks += Root->Items(i)->IsChecked() ? L'1' : L'0';
        return checks;
    };
    // Position 150 is p148.bpl. The position must be even, because the last step deletes the odd
    // ones and still expects this item at the top.
    TTreeViewItem* top = Root->Items(Count / 2);
    TreeView_SelectSetFirstVisible(Native(*Tree), Handle(*top));

    Tree->BeginUpdate();
    for (TTreeViewItem* item : items()) item->SetIsChecked(true);
    Tree->EndUpdate();
    EXPECT_EQ(nativeChecks(), modelChecks());
    // Handle walks the tree again here, since a tree made afresh has new handles and one kept from
    // before the bracket could be stale.
    EXPECT_EQ(TreeView_GetFirstVisible(Native(*Tree)), Handle(*top));

    Tree->BeginUpdate();
    // A single change among 302 items, the opposite of the full pass above. The find below expects
    // the first "0" at exactly this position.
    Root->Items(7)->SetIsChecked(false);
    Tree->EndUpdate();
    EXPECT_EQ(nativeChecks(), modelChecks());
    EXPECT_EQ(modelChecks().find(L'0'), 7u);

    // Every other item goes (those at odd positions, from the end), the top one stays.
    const int before = Root->Count();
    Tree->BeginUpdate();
    // Going down from 301 means a deletion shifts only positions already passed. 151 of the 302
    // items remain, and the top item moves from position 150 to 75.
    for (int i = before - 1; i >= 0; i -= 2) delete Root->Items(i);
    Tree->EndUpdate();
    EXPECT_EQ(Root->Count(), before / 2);
    EXPECT_EQ(nativeChecks(), modelChecks());
    EXPECT_EQ(TreeView_GetCount(Native(*Tree)), static_cast<UINT>(TreeItemCountOf(*Tree)));
    EXPECT_EQ(NativeText(TreeView_GetFirstVisible(Native(*Tree))), top->Text().str());
}

// A list of thousands of items in multi-selection, as a long path row makes: the model's
// selection shows exactly, the keyboard's reaches the model, and neither costs a message per
// item (about 30 us each under Wine: a page down took 0.2 s with 3,000 items).
TEST_F(ListBoxTest, ALongMultiSelectListShowsAndTakesSelectionsWithoutAPause) {
    constexpr int Count = 3000;
    List->SetMultiSelect(true);
    List->BeginUpdate();
    for (int i = 0; i < Count; ++i) List->Items().Add(L"C:\\Components\\Package" + IntToStr(i) + L"\\lib");
    List->EndUpdate();
    Form->Show();
    const HWND window = Native(*List);
    const auto windowSelection = [&] {
        String flags;
        // An LB_ERR answer is negative and so counts as unselected.
        for (int i = 0; i < Count; ++i) flags += SendMessageW(window, LB_GETSEL, i, 0) > 0 ? L"S" : L"-";
        return flags;
    };
    const auto modelSelection = [&] {
        String flags;
        for (int i = 0; i < Count; ++i) flags += List->ListItems(i)->IsSelected() ? L"S" : L"-";
        return flags;
    };
    const struct {
        const char* Name;
        std::function<void()> Change;
    } changes[] = {
        {"all", [&] { for (int i = 0; i < Count; ++i) List->ListItems(i)->SetIsSelected(true); }},
        {"every third", [&] { for (int i = 0; i < Count; ++i) List->ListItems(i)->SetIsSelected(i % 3 == 0); }},
        {"inverted", [&] { for (int i = 0; i < Count; ++i) List->ListItems(i)->SetIsSelected(i % 3 != 0); }},
        {"second half", [&] { for (int i = 0; i < Count; ++i) List->ListItems(i)->SetIsSelected(i >= Count / 2); }},
        {"one", [&] { for (int i = 0; i < Count; ++i) List->ListItems(i)->SetIsSelected(i == 7); }},
    };
    // Each change starts from the selection the previous one left, so items must be cleared as
    // well as set: "every third" keeps 1,000 of 3,000, and "inverted" then flips every item.
    for (const auto& change : changes) {
        SCOPED_TRACE(change.Name);
        List->BeginUpdate();
        change.Change();
        List->EndUpdate();
        EXPECT_EQ(windowSelection(), modelSelection());
    }

    // A plain click drops the selection left by the last change and makes item 0 the starting
    // point for the keys.
    ClickItem(0);
    const DWORD start = GetTickCount();
    // PressKey runs the message queue before it returns, so the measured time includes the work
    // done in answer to each key.
    for (int i = 0; i < 20; ++i) PressKey(window, VK_NEXT);
    const DWORD elapsed = GetTickCount() - start;
    const int current = List->ItemIndex();
    EXPECT_GT(current, 20);
    // Exactly one item may be selected, the current one. If current were 150, the text would be
    // 150 dashes, one S and 2,849 dashes, 3,000 in all.
    EXPECT_EQ(modelSelection(), std::wstring(static_cast<size_t>(current), L'-') + L"S" +
                                    std::wstring(static_cast<size_t>(Count - current - 1), L'-'));
    // In milliseconds, so the limit allows an average of 100 ms per page down.
    EXPECT_LT(elapsed, 2000u) << "20 page downs";
}
