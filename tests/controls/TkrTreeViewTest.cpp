// TkrTreeView on the framework's tree view: the walk order and the check passes, also with a
// check handler that copies a node's new state to its children (as the package window's does).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "controls/tkrtreeview_class.h"
#include "controls/tkrtreeviewitem_class.h"
#include "fmx/Fmx.h"

namespace {

// R1 (A, B (B1)), R2.
class TSampleTree {
public:
    TSampleTree() {
        R1 = Add(&Tree, L"R1");
        A = Add(R1, L"A");
        B = Add(R1, L"B");
        B1 = Add(B, L"B1");
        R2 = Add(&Tree, L"R2");
    }

    // Gives every direct child of a node whose check state changed the node's new state.
    void CopyChecksToChildren() {
        Tree.OnChangeCheck = [](TObject* sender) {
            auto* item = static_cast<TTreeViewItem*>(sender);
            for (int i = 0; i < item->Count(); ++i) item->Items(i)->SetIsChecked(item->IsChecked());
        };
    }

    // "1" per checked item in the order R1, A, B, B1, R2.
    String Checks() const {
        String result;
        for (const TTreeViewItem* item : {R1, A, B, B1, R2}) result += item->IsChecked() ? L"1" : L"0";
        return result;
    }

    void SetChecks(const wchar_t* checks) {
        const auto handler = Tree.OnChangeCheck;
        Tree.OnChangeCheck = nullptr;
        TTreeViewItem* items[] = {R1, A, B, B1, R2};
        for (int i = 0; i < 5; ++i) items[i]->SetIsChecked(checks[i] == L'1');
        Tree.OnChangeCheck = handler;
    }

    TkrTreeView Tree{nullptr};
    TTreeViewItem* R1;
    TTreeViewItem* A;
    TTreeViewItem* B;
    TTreeViewItem* B1;
    TTreeViewItem* R2;

private:
    static TTreeViewItem* Add(TFmxObject* parent, const wchar_t* text) {
        auto* item = new TkrTreeViewItem(nullptr);
        item->SetText(text);
        parent->AddObject(item);
        return item;
    }
};

}  // namespace

TEST(TkrTreeView, WalksEveryItemBeforeItsChildren) {
    TSampleTree sample;
    String order;
    EXPECT_EQ(sample.Tree.ForEachItem([&](TTreeViewItem* item) { order += item->Text() + L" "; }), 0);
    EXPECT_EQ(order, L"R1 A B B1 R2 ");

    TkrTreeView empty(nullptr);
    int visits = 0;
    empty.ForEachItem([&](TTreeViewItem*) { ++visits; });
    EXPECT_EQ(visits, 0);
    EXPECT_FALSE(empty.AnyChecked());
    EXPECT_EQ(empty.CheckAll(), 0);
}

TEST(TkrTreeView, ChildrenAddedByTheCallbackAreWalkedToo) {
    TSampleTree sample;
    String order;
    sample.Tree.ForEachItem([&](TTreeViewItem* item) {
        order += item->Text() + L" ";
        if (item == sample.R2) {
            auto* child = new TTreeViewItem(nullptr);
            child->SetText(L"R2a");
            item->AddObject(child);
        }
    });
    EXPECT_EQ(order, L"R1 A B B1 R2 R2a ");  // the child count is read after the callback
}

TEST(TkrTreeView, PassesFollowTheirRulesAtEveryDepth) {
    // Checks 01100 with A and B1 selected.
    struct TPassCase {
        const char* Name;
        int (TkrTreeView::*Pass)();
        const wchar_t* Checks;
    };
    const TPassCase cases[] = {
        {"check all", &TkrTreeView::CheckAll, L"11111"},
        {"check selected", &TkrTreeView::CheckSelected, L"01110"},
        {"check unselected", &TkrTreeView::CheckUnselected, L"11101"},
        {"uncheck all", &TkrTreeView::UncheckAll, L"00000"},
        {"uncheck selected", &TkrTreeView::UncheckSelected, L"00100"},
        {"uncheck unselected", &TkrTreeView::UncheckUnselected, L"01000"},
        {"toggle", &TkrTreeView::ToggleChecks, L"10011"},
    };
    for (const TPassCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSampleTree sample;
        sample.Tree.SetMultiSelect(true);
        sample.A->SetIsSelected(true);
        sample.B1->SetIsSelected(true);
        sample.SetChecks(L"01100");
        EXPECT_EQ((sample.Tree.*c.Pass)(), 0);
        EXPECT_EQ(sample.Checks(), c.Checks);
    }
}

TEST(TkrTreeView, PassesSeeWhatTheCheckHandlerChanged) {
    struct THandlerCase {
        const char* Name;
        int (TkrTreeView::*Pass)();
        const wchar_t* Before;
        const wchar_t* After;
    };
    const THandlerCase cases[] = {
        {"check all", &TkrTreeView::CheckAll, L"00000", L"11111"},
        {"uncheck all", &TkrTreeView::UncheckAll, L"11111", L"00000"},
        // R1 checks A, B and B1; the walk then inverts each again after the handler set it.
        {"toggle", &TkrTreeView::ToggleChecks, L"00000", L"10011"},
        {"check selected", &TkrTreeView::CheckSelected, L"00000", L"00000"},  // nothing selected
    };
    for (const THandlerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSampleTree sample;
        sample.SetChecks(c.Before);
        sample.CopyChecksToChildren();
        int events = 0;
        const auto copy = sample.Tree.OnChangeCheck;
        sample.Tree.OnChangeCheck = [&](TObject* sender) {
            ++events;
            copy(sender);
        };
        (sample.Tree.*c.Pass)();
        EXPECT_EQ(sample.Checks(), c.After);
        if (c.Pass == &TkrTreeView::CheckAll) {
            EXPECT_EQ(events, 5);  // each item changes once
        }
    }

    // Only B selected: checking it checks B1 through the handler.
    TSampleTree sample;
    sample.CopyChecksToChildren();
    sample.B->SetIsSelected(true);
    sample.Tree.CheckSelected();
    EXPECT_EQ(sample.Checks(), L"00110");
}

TEST(TkrTreeView, AnyCheckedLooksAtEveryDepth) {
    TSampleTree sample;
    EXPECT_FALSE(sample.Tree.AnyChecked());
    sample.B1->SetIsChecked(true);
    EXPECT_TRUE(sample.Tree.AnyChecked());
    sample.Tree.UncheckAll();
    EXPECT_FALSE(sample.Tree.AnyChecked());
    sample.R2->SetIsChecked(true);
    EXPECT_TRUE(sample.Tree.AnyChecked());
}

TEST(TkrTreeView, ItemsKeepTheirStyleLookupAndTheTreeViewNone) {
    TkrTreeView tree(nullptr);
    TkrTreeViewItem item(nullptr);
    EXPECT_EQ(tree.StyleLookup(), L"");
    EXPECT_EQ(item.StyleLookup(), L"treeviewitemstyle");
}
