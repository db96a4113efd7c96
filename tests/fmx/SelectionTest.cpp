// List box and tree view: items, selection rules and check events.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "ModalScript.h"
#include "fmx/Fmx.h"

namespace {

std::unique_ptr<TListBox> MakeList(std::initializer_list<const wchar_t*> texts, bool multiSelect) {
    auto list = std::make_unique<TListBox>(nullptr);
    list->SetMultiSelect(multiSelect);
    for (const wchar_t* text : texts) list->Items().Add(text);
    return list;
}

// "AB" for items A and B selected, "-" for none.
String SelectedTexts(const TListBox& list) {
    String result;
    for (int i = 0; i < list.Count(); ++i) {
        if (list.ListItems(i)->IsSelected()) result += list.ListItems(i)->Text();
    }
    return result.IsEmpty() ? String(L"-") : result;
}

void SelectAll(TListBox& list) {
    const int count = list.Count();
    for (int i = 0; i < count; ++i) {
        if (!list.ListItems(i)->IsSelected()) list.ListItems(i)->SetIsSelected(true);
    }
}

void ToggleSelection(TListBox& list) {
    const int count = list.Count();
    for (int i = 0; i < count; ++i) list.ListItems(i)->SetIsSelected(!list.ListItems(i)->IsSelected());
}

// A presentation that checks, at every change it hears of, that the control's item lists hold
// exactly its live item children (none that went or was freed), and that reads each child that
// goes: it must still be whole then.
class TItemListProbe : public IPresentation {
public:
    explicit TItemListProbe(std::function<bool()> listsAgree) : FListsAgree(std::move(listsAgree)) {}
    void ObjectChanged(TFmxObject& object, TChange change) override {
        if (!FListsAgree()) ++Disagreements;
        if (change == TChange::ChildRemoved) {
            const auto* item = dynamic_cast<const TTextControl*>(&object);
            Removed += item ? item->Text() : String(L"?");
        }
    }

    int Disagreements = 0;
    String Removed;

private:
    std::function<bool()> FListsAgree;
};

// Installs the probe as the object's presentation; the object owns it.
TItemListProbe& Probe(TFmxObject& object, std::function<bool()> listsAgree) {
    auto probe = std::make_unique<TItemListProbe>(std::move(listsAgree));
    TItemListProbe& installed = *probe;
    object.SetPresentation(std::move(probe));
    return installed;
}

// Compares pointers only, so that a freed item in a list is found without being read.
template <class TItem>
std::vector<TItem*> ItemChildren(const TFmxObject& parent) {
    std::vector<TItem*> items;
    for (int i = 0; i < parent.ChildrenCount(); ++i) {
        if (auto* item = dynamic_cast<TItem*>(parent.Children(i))) items.push_back(item);
    }
    return items;
}

template <class TItem>
bool Contains(const std::vector<TItem*>& items, const TItem* item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

bool ListAgrees(const TListBox& list) {
    std::vector<TListBoxItem*> listed;
    for (int i = 0; i < list.Count(); ++i) listed.push_back(list.ListItems(i));
    const auto children = ItemChildren<TListBoxItem>(list);
    return listed == children && (!list.Selected() || Contains(children, list.Selected()));
}

// One level of a tree and, through its live children, the levels below; `all` gathers the items.
template <class TParent>
bool TreeLevelAgrees(const TParent& parent, std::vector<TTreeViewItem*>& all) {
    std::vector<TTreeViewItem*> listed;
    for (int i = 0; i < parent.Count(); ++i) listed.push_back(parent.Items(i));
    const auto children = ItemChildren<TTreeViewItem>(parent);
    bool agrees = listed == children;
    for (TTreeViewItem* child : children) {
        all.push_back(child);
        agrees = TreeLevelAgrees(*child, all) && agrees;
    }
    return agrees;
}

bool TreeAgrees(const TTreeView& tree) {
    std::vector<TTreeViewItem*> all;
    const bool agrees = TreeLevelAgrees(tree, all);
    return agrees && (!tree.Selected() || Contains(all, tree.Selected()));
}

}  // namespace

TEST(ListBoxSelection, SingleAndMultiSelectionRules) {
    struct TCase {
        const char* Name;
        bool MultiSelect;
        std::function<void(TListBox&)> Act;
        const wchar_t* Selected;
        int ItemIndex;
    };
    const TCase cases[] = {
        {"single: select all leaves the last", false, SelectAll, L"C", 2},
        {"multi: select all selects all", true, SelectAll, L"ABC", 0},
        {"single: toggle with A current leaves C", false, ToggleSelection, L"C", 2},
        {"multi: toggle inverts each", true, ToggleSelection, L"BC", 0},
        {"single: unselecting the current leaves none", false,
         [](TListBox& list) { list.ListItems(0)->SetIsSelected(false); }, L"-", -1},
        {"single: ItemIndex selects that item alone", false, [](TListBox& list) { list.SetItemIndex(1); }, L"B", 1},
        {"multi: ItemIndex adds to the selection", true, [](TListBox& list) { list.SetItemIndex(1); }, L"AB", 1},
        {"multi off keeps only the current", true,
         [](TListBox& list) {
             SelectAll(list);
             list.SetItemIndex(1);
             list.SetMultiSelect(false);
         },
         L"B", 1},
    };
    for (const TCase& c : cases) {
        auto list = MakeList({L"A", L"B", L"C"}, c.MultiSelect);
        list->SetItemIndex(0);
        c.Act(*list);
        EXPECT_EQ(SelectedTexts(*list), String(c.Selected)) << c.Name;
        EXPECT_EQ(list->ItemIndex(), c.ItemIndex) << c.Name;
    }
}

TEST(ListBoxSelection, DeletingAndMovingKeepTheCurrentItem) {
    auto list = MakeList({L"A", L"B", L"C", L"D"}, true);
    list->SetItemIndex(1);  // B current
    list->ListItems(1)->SetIndex(0);
    EXPECT_EQ(list->Items().Text(), L"B\r\nA\r\nC\r\nD\r\n");
    EXPECT_EQ(list->ItemIndex(), 0);

    // Delete the selected items the way the list editor does, re-reading the count.
    list->ListItems(1)->SetIsSelected(true);  // A
    list->ListItems(3)->SetIsSelected(true);  // D
    int i = 0;
    int count = list->Items().Count();
    while (i < count) {
        if (list->ListItems(i)->IsSelected()) {
            list->Items().Delete(i);
            count = list->Items().Count();
        } else {
            ++i;
        }
    }
    EXPECT_EQ(list->Items().Text(), L"C\r\n");
    EXPECT_EQ(list->ItemIndex(), -1);  // the current item went
}

TEST(ListBoxItems, StringListViewOfTheItems) {
    auto list = MakeList({L"C:\\LIB", L"C:\\L\u00CFB"}, false);
    // IndexOf folds a..z only.
    EXPECT_EQ(list->Items().IndexOf(L"c:\\lib"), 0);
    EXPECT_EQ(list->Items().IndexOf(L"C:\\L\u00EFb"), -1);
    list->Items().Put(0, L"renamed");
    EXPECT_EQ(list->ListItems(0)->Text(), L"renamed");
    EXPECT_THROW(list->Items().Delete(5), EStringListError);
    EXPECT_EQ(list->ListItems(5), nullptr);
    list->Items().Clear();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(list->ChildrenCount(), 0);
}

TEST(ListBoxItems, OnChangeFollowsTheCurrentItemAndOnChangeCheckTheFlags) {
    auto list = MakeList({L"A", L"B"}, false);
    String log;
    list->OnChange = [&](TObject*) { log += L"change:" + IntToStr(list->ItemIndex()) + L" "; };
    list->OnChangeCheck = [&](TObject* sender) { log += L"check:" + static_cast<TListBoxItem*>(sender)->Text() + L" "; };
    list->SetItemIndex(1);
    list->SetItemIndex(1);
    list->ListItems(0)->SetIsChecked(true);
    list->ListItems(0)->SetIsChecked(true);
    EXPECT_EQ(log, L"change:1 check:A ");
}

TEST(ListBoxItems, NoListNorPresentationMeetsAnItemThatGoes) {
    auto list = MakeList({L"A", L"B", L"C", L"D"}, false);
    list->SetItemIndex(3);  // the current item is the one Clear frees first
    TItemListProbe& probe = Probe(*list, [&] { return ListAgrees(*list); });
    delete list->ListItems(1);
    list->Clear();
    EXPECT_EQ(probe.Removed, String(L"BDCA"));
    EXPECT_EQ(probe.Disagreements, 0);
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(list->Selected(), nullptr);
}

namespace {

// R1 (A, B (B1)), R2.
struct TTreeFixture {
    std::unique_ptr<TTreeView> Tree = std::make_unique<TTreeView>(nullptr);
    TTreeViewItem* R1 = Add(Tree.get(), L"R1");
    TTreeViewItem* A = Add(R1, L"A");
    TTreeViewItem* B = Add(R1, L"B");
    TTreeViewItem* B1 = Add(B, L"B1");
    TTreeViewItem* R2 = Add(Tree.get(), L"R2");
    int CheckEvents = 0;

    TTreeViewItem* Add(TFmxObject* parent, const wchar_t* text) {
        auto* item = new TTreeViewItem(Tree.get());
        item->SetText(text);
        item->SetParent(parent);
        return item;
    }

    // The package window's handler: every direct child takes the item's state.
    void CopyStateToChildren() {
        Tree->OnChangeCheck = [this](TObject* sender) {
            ++CheckEvents;
            auto* item = static_cast<TTreeViewItem*>(sender);
            for (int i = 0; i < item->Count(); ++i) item->Items(i)->SetIsChecked(item->IsChecked());
        };
    }

    // A pre-order pass that reads each item's flag when it reaches it.
    void Pass(const std::function<void(TTreeViewItem&)>& rule) {
        const std::function<void(TTreeViewItem&)> walk = [&](TTreeViewItem& item) {
            rule(item);
            const int count = item.Count();
            for (int i = 0; i < count; ++i) walk(*item.Items(i));
        };
        const int count = Tree->Count();
        for (int i = 0; i < count; ++i) walk(*Tree->Items(i));
    }

    String Checked() const {
        String result;
        for (TTreeViewItem* item : {R1, A, B, B1, R2}) result += item->IsChecked() ? L"1" : L"0";
        return result;
    }
};

}  // namespace

TEST(TreeViewChecks, OnChangeCheckFiresForCodeChangesAndReentrantHandlers) {
    struct TCase {
        const char* Name;
        std::function<void(TTreeFixture&)> Act;
        const wchar_t* Checked;  // R1 A B B1 R2
        int Events;
    };
    const TCase cases[] = {
        {"checking R1 checks its subtree", [](TTreeFixture& f) { f.R1->SetIsChecked(true); }, L"11110", 4},
        {"check all: the handler went first", [](TTreeFixture& f) {
             f.Pass([](TTreeViewItem& item) { if (!item.IsChecked()) item.SetIsChecked(true); });
         }, L"11111", 5},
        {"toggle: descendants inverted again", [](TTreeFixture& f) {
             f.Pass([](TTreeViewItem& item) { item.SetIsChecked(!item.IsChecked()); });
         }, L"10011", 9},
        {"a child leaves its parent alone", [](TTreeFixture& f) { f.B1->SetIsChecked(true); }, L"00010", 1},
        {"setting the same state fires nothing", [](TTreeFixture& f) { f.A->SetIsChecked(false); }, L"00000", 0},
    };
    for (const TCase& c : cases) {
        TTreeFixture fixture;
        fixture.CopyStateToChildren();
        c.Act(fixture);
        EXPECT_EQ(fixture.Checked(), String(c.Checked)) << c.Name;
        EXPECT_EQ(fixture.CheckEvents, c.Events) << c.Name;
    }
}

TEST(TreeViewItems, PositionsSelectionAndClear) {
    TTreeFixture f;
    EXPECT_EQ(f.Tree->Count(), 2);
    EXPECT_EQ(f.R1->Count(), 2);
    EXPECT_EQ(f.B->Items(0), f.B1);
    EXPECT_EQ(f.B1->ParentItem(), f.B);
    EXPECT_EQ(f.B1->TreeView(), f.Tree.get());
    EXPECT_EQ(f.B1->Level(), 3);
    EXPECT_EQ(f.Tree->Items(2), nullptr);
    f.R1->Expand();
    EXPECT_TRUE(f.R1->IsExpanded());

    // Single selection across all depths.
    f.Tree->SetSelected(f.B1);
    f.A->SetIsSelected(true);
    EXPECT_EQ(f.Tree->Selected(), f.A);
    EXPECT_FALSE(f.B1->IsSelected());
    f.Tree->SetMultiSelect(true);
    f.B1->SetIsSelected(true);
    EXPECT_TRUE(f.A->IsSelected());

    // Deleting an item takes it out of its parent; the selection does not dangle.
    delete f.A;
    EXPECT_EQ(f.R1->Count(), 1);
    EXPECT_EQ(f.Tree->Selected(), nullptr);

    f.Tree->Clear();
    EXPECT_EQ(f.Tree->Count(), 0);
    EXPECT_EQ(f.Tree->ComponentCount(), 0);  // the items were freed
}

TEST(TreeViewItems, NoListNorPresentationMeetsAnItemThatGoes) {
    TTreeFixture f;
    f.Tree->SetSelected(f.B1);
    TItemListProbe& probe = Probe(*f.Tree, [&] { return TreeAgrees(*f.Tree); });
    delete f.B;  // with its child, the selected item
    EXPECT_EQ(f.Tree->Selected(), nullptr);
    f.Tree->Clear();
    // An item's children go with it, unseen: they left the tree when it did.
    EXPECT_EQ(probe.Removed, String(L"BR2R1"));
    EXPECT_EQ(probe.Disagreements, 0);
    EXPECT_EQ(f.Tree->ComponentCount(), 0);
}

TEST(TreeViewItems, ItemsKnowTheirTreeWhereverTheirBranchMoves) {
    TTreeFixture f;
    TTreeFixture other;
    f.CopyStateToChildren();
    other.CopyStateToChildren();
    f.Tree->SetSelected(f.B1);

    // B goes to the other tree with B1: both belong to it now, and its check events are theirs.
    f.B->SetParent(other.R2);
    EXPECT_EQ(f.B1->TreeView(), other.Tree.get());
    EXPECT_EQ(f.B1->Level(), 3);
    EXPECT_EQ(f.Tree->Selected(), nullptr);
    f.B->SetIsChecked(true);
    EXPECT_TRUE(f.B1->IsChecked());
    EXPECT_EQ(other.CheckEvents, 2);
    EXPECT_EQ(f.CheckEvents, 0);

    // Out of every tree, and under an item that is in none, nothing is theirs.
    f.R1->SetParent(nullptr);
    EXPECT_EQ(f.R1->TreeView(), nullptr);
    EXPECT_EQ(f.A->TreeView(), nullptr);
    f.B->SetParent(f.R1);
    EXPECT_EQ(f.B1->TreeView(), nullptr);
    f.B1->SetIsChecked(false);
    EXPECT_EQ(other.CheckEvents, 2);
    EXPECT_EQ(f.CheckEvents, 0);

    // Back in a tree, the whole branch is.
    f.R1->SetParent(f.Tree.get());
    EXPECT_EQ(f.B1->TreeView(), f.Tree.get());
    f.Tree->SetSelected(f.B1);
    EXPECT_EQ(f.Tree->Selected(), f.B1);
}
