// TLwTwoStringList and its free routines: the line rule, the codes of the row operations, the
// searches and the unstable sorts, the moves of whole lists, and the debug window.
#include <gtest/gtest.h>

#include "ModalScript.h"
#include "controls/tkrmemo_class.h"
#include "lib/PairListRoutines.h"
#include "lib/TLwTwoStringList.h"

namespace {

// "(first|second)" per pair.
String Pairs(const TLwTwoStringList& list) {
    String text;
    for (int i = 0; i < list.Count(); ++i) text += L"(" + list.GetFirst(i) + L"|" + list.GetSecond(i) + L")";
    return text;
}

// Takes the pairs in order, so the position in the braces is the row number.
std::unique_ptr<TLwTwoStringList> ListOf(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> pairs) {
    auto list = std::make_unique<TLwTwoStringList>();
    for (const auto& [first, second] : pairs) list->Add(first, second);
    return list;
}

// The brackets tell an empty list, which gives no text, from one empty item, which gives "[]".
String Items(const TStringList& items) {
    String text;
    for (int i = 0; i < items.Count(); ++i) text += L"[" + items.Get(i) + L"]";
    return text;
}

}  // namespace

// Just the first separator counts, so p=q=r gives (p|q=r). The exception is text followed by a
// single separator at the very end: z= stays whole in the first column. It does not apply to a==,
// where something follows the first separator, nor to a lone =, which has no text before it and
// splits into two empty halves.
TEST(TLwTwoStringList, SplitsEachLineAtItsFirstSeparator) {
    struct TLineCase {
        const wchar_t* Line;
        const wchar_t* Pair;
    };
    const TLineCase cases[] = {
        {L"a=b", L"(a|b)"},   {L"", L"(|)"},          {L"x", L"(x|)"},       {L"=", L"(|)"},
        {L"=y", L"(|y)"},     {L"z=", L"(z=|)"},      {L"p=q=r", L"(p|q=r)"}, {L"==", L"(|=)"},
        {L"ab=", L"(ab=|)"},  {L"a==", L"(a|=)"},     {L"Ä=€", L"(Ä|€)"},
    };
    // Collects all the lines, so that PairsFromStrings is tested on the full set after the
    // constructor has been tested on each line alone.
    TStringList lines;
    String expected;
    for (const TLineCase& c : cases) {
        lines.Add(c.Line);
        expected += c.Pair;
        TStringList one;
        one.Add(c.Line);
        EXPECT_EQ(Pairs(TLwTwoStringList(one, L'=')), String(c.Pair)) << String(c.Line);
    }
    EXPECT_EQ(Pairs(*PairsFromStrings(lines, L'=')), expected);
    // No lines give no pairs, while one empty line gives the pair (|).
    EXPECT_TRUE(TLwTwoStringList(TStringList(), L'=').IsEmpty());
}

// A row outside the list gives -1 and an exchange of a row with itself gives -2. The range is
// checked first, so Exchange(5, 5) on three rows gives -1.
TEST(TLwTwoStringList, RowOperationsReportTheirCodesAndChangeNothingOnRejection) {
    struct TRowCase {
        const char* Name;
        // The generic lambdas are instantiated for TLwTwoStringList& when they are stored here.
        std::function<int(TLwTwoStringList&)> Call;
        int Result;
        const wchar_t* After;
    };
    const TRowCase cases[] = {
        {"add", [](auto& l) { return l.Add(L"d", L"4"); }, 0, L"(a|1)(b|2)(c|3)(d|4)"},
        {"insert first", [](auto& l) { return l.Insert(0, L"z", L"0"); }, 0, L"(z|0)(a|1)(b|2)(c|3)"},
        {"insert last row", [](auto& l) { return l.Insert(2, L"z", L"0"); }, 0, L"(a|1)(b|2)(z|0)(c|3)"},
        {"insert at count", [](auto& l) { return l.Insert(3, L"z", L"0"); }, -1, L"(a|1)(b|2)(c|3)"},
        {"insert below 0", [](auto& l) { return l.Insert(-1, L"z", L"0"); }, -1, L"(a|1)(b|2)(c|3)"},
        {"delete middle", [](auto& l) { return l.Delete(1); }, 0, L"(a|1)(c|3)"},
        {"delete at count", [](auto& l) { return l.Delete(3); }, -1, L"(a|1)(b|2)(c|3)"},
        {"delete below 0", [](auto& l) { return l.Delete(-1); }, -1, L"(a|1)(b|2)(c|3)"},
        {"exchange", [](auto& l) { return l.Exchange(0, 2); }, 0, L"(c|3)(b|2)(a|1)"},
        {"exchange same row", [](auto& l) { return l.Exchange(1, 1); }, -2, L"(a|1)(b|2)(c|3)"},
        {"exchange out of range", [](auto& l) { return l.Exchange(0, 3); }, -1, L"(a|1)(b|2)(c|3)"},
        {"exchange same row out of range", [](auto& l) { return l.Exchange(5, 5); }, -1, L"(a|1)(b|2)(c|3)"},
        {"clear", [](auto& l) { return l.Clear(); }, 0, L""},
        {"fill test", [](auto& l) { return l.FillTest(2); }, 0, L"(a|1)(b|2)(c|3)(0|0)(1|1)"},
        {"fill test of 0", [](auto& l) { return l.FillTest(0); }, 0, L"(a|1)(b|2)(c|3)"},
        {"release", [](auto& l) { return l.Release(); }, 0, L"(a|1)(b|2)(c|3)"},
    };
    for (const TRowCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every row of the table starts from the same three pairs, which makes After directly
        // comparable with the start.
        auto list = ListOf({{L"a", L"1"}, {L"b", L"2"}, {L"c", L"3"}});
        EXPECT_EQ(c.Call(*list), c.Result);
        EXPECT_EQ(Pairs(*list), String(c.After));
    }
    TLwTwoStringList empty;
    // Insert accepts existing rows only, unlike an insert that may append at Count. An empty list
    // has no such row, so the first pair has to come from Add.
    EXPECT_EQ(empty.Insert(0, L"a", L"1"), -1);
    EXPECT_TRUE(empty.IsEmpty());
    // Two plain strings make one pair, without any splitting.
    EXPECT_EQ(Pairs(TLwTwoStringList(L"one", L"two")), L"(one|two)");
}

TEST(TLwTwoStringList, ColumnOneIsSecondAndEveryOtherColumnFirst) {
    auto list = ListOf({{L"a", L"1"}, {L"b", L"2"}});
    // The column comes first, then the row.
    EXPECT_EQ(list->Get(1, 1), L"2");
    for (int column : {0, 2, -1}) EXPECT_EQ(list->Get(column, 1), L"b") << column;
    // Rows outside the list read as the empty text.
    EXPECT_EQ(list->Get(0, 2), L"");
    EXPECT_EQ(list->GetSecond(-1), L"");
}

TEST(TLwTwoStringList, SearchesFindTheFirstEqualRowCaseSensitively) {
    auto list = ListOf({{L"a", L"x"}, {L"B", L"y"}, {L"b", L"x"}, {L"b", L"z"}});
    // The B in row 1 is passed over because case counts, and the second b in row 3 is never
    // reached.
    EXPECT_EQ(list->IndexOfFirst(L"b"), 2);
    EXPECT_EQ(list->IndexOfFirst(L"A"), -1);
    EXPECT_EQ(list->IndexOfSecond(L"x"), 0);
    EXPECT_EQ(list->IndexOf(1, L"z"), 3);
    // Column 7 is searched as the first column, by the same rule as in Get.
    EXPECT_EQ(list->IndexOf(7, L"B"), 1);
    // Rows outside the list read as empty text, but searching for empty text must not find one of
    // them.
    EXPECT_EQ(TLwTwoStringList().IndexOfFirst(L""), -1);
}

TEST(TLwTwoStringList, SortsAreExchangeSortsAndNotStable) {
    struct TSortCase {
        const char* Name;
        bool BySecond;
        std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> Pairs;
        const wchar_t* After;
    };
    const TSortCase cases[] = {
        // The pair (b, 1) passes its equal (b, 2) when it is exchanged with (a, 3).
        {"equal keys change order", false, {{L"b", L"1"}, {L"b", L"2"}, {L"a", L"3"}}, L"(a|3)(b|2)(b|1)"},
        {"by second", true, {{L"x", L"c"}, {L"y", L""}, {L"z", L"a"}}, L"(y|)(z|a)(x|c)"},
        {"case before", false, {{L"b", L"1"}, {L"B", L"2"}, {L"a", L"3"}}, L"(a|3)(b|1)(B|2)"},
        {"one pair", false, {{L"b", L"1"}}, L"(b|1)"},
        {"empty", false, {}, L""},
    };
    // The case row depends on comparing with case, b before B. After (a, 3) has changed places
    // with (b, 1), B stands before b, and the second pass exchanges them to (b|1)(B|2). A
    // comparison that ignored case would leave (B|2)(b|1).
    for (const TSortCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto list = ListOf(c.Pairs);
        EXPECT_EQ(c.BySecond ? list->SortBySecond() : list->SortByFirst(), 0);
        EXPECT_EQ(Pairs(*list), String(c.After));
    }
}

TEST(TLwTwoStringList, CloneCopiesAndWholeListMovesEmptyTheOther) {
    auto list = ListOf({{L"a", L"1"}, {L"b", L"2"}});
    auto copy = list->Clone();
    // Emptying the original after the copy shows that the clone holds its own pairs.
    list->Clear();
    EXPECT_EQ(Pairs(*copy), L"(a|1)(b|2)");

    auto other = ListOf({{L"c", L"3"}});
    // AppendList moves the pairs instead of copying them, so other is empty afterwards.
    EXPECT_EQ(copy->AppendList(*other), 0);
    EXPECT_EQ(Pairs(*copy), L"(a|1)(b|2)(c|3)");
    EXPECT_TRUE(other->IsEmpty());
    EXPECT_EQ(copy->AppendList(*other), 0);
    // Appending a list to itself changes nothing. Without that special case the step that empties
    // the source would lose the pairs, or they would double.
    EXPECT_EQ(copy->AppendList(*copy), 0);
    EXPECT_EQ(Pairs(*copy), L"(a|1)(b|2)(c|3)");

    auto taker = ListOf({{L"x", L"9"}});
    // TakeOver replaces rather than appends: the pair (x|9) is dropped.
    taker->TakeOver(*copy);
    EXPECT_EQ(Pairs(*taker), L"(a|1)(b|2)(c|3)");
    EXPECT_TRUE(copy->IsEmpty());
    // Here too source and target are one list, and emptying the source must not empty the target.
    taker->TakeOver(*taker);
    EXPECT_EQ(Pairs(*taker), L"(a|1)(b|2)(c|3)");
    // By now copy is empty, and taking over an empty list clears the taker.
    taker->TakeOver(*copy);
    EXPECT_TRUE(taker->IsEmpty());
    // Both are usable afterwards.
    copy->Add(L"d", L"4");
    EXPECT_EQ(Pairs(*copy), L"(d|4)");
}

TEST(TLwTwoStringList, ShowDebugListsThePairsInAMemo) {
    auto list = ListOf({{L"a", L"1"}, {L"", L"C:\\x"}});
    // The callback copies what it sees into these variables, because the form is checked only
    // after ShowDebug has returned.
    String name, lines;
    float memoX = 0, memoY = 0, memoWidth = 0, memoHeight = 0, width = 0, height = 0;
    // The script has to exist before ShowDebug is called, as the callback runs while the window is
    // open.
    TModalScript script({[&](TForm& form) {
        name = form.Name();
        width = form.Width();
        height = form.Height();
        auto* memo = Find<TkrMemo>(form, L"MemoInfo");
        ASSERT_NE(memo, nullptr);
        memoX = memo->Position().X();
        memoY = memo->Position().Y();
        memoWidth = memo->Width();
        memoHeight = memo->Height();
        EXPECT_TRUE(memo->ShowScrollBars());
        EXPECT_EQ(memo->ControlType(), TControlType::Platform);
        lines = memo->Lines().Text();
        // Closing the form ends the modal window and lets ShowDebug return.
        form.Close();
    }});
    EXPECT_EQ(list->ShowDebug(), 0);
    // Comparing the whole vector also shows that exactly one window was opened.
    EXPECT_EQ(script.Captions(), std::vector<String>{L"TLwTwoStringList"});
    EXPECT_EQ(name, L"_Form1_1");
    EXPECT_EQ(std::vector<float>({width, height, memoX, memoY, memoWidth, memoHeight}),
              std::vector<float>({800, 600, 6, 10, 780, 570}));
    // Each pair ends in a line break, the last one included. An empty first text still leaves the
    // separator, so that line begins with a space.
    EXPECT_EQ(lines, L"a | 1\r\n | C:\\x\r\n");
}

// Empty text gives no items at all, yet a single separator gives two empty ones. Otherwise n
// separators give n + 1 items, and a comma is ordinary text.
TEST(SplitString, KeepsEmptyItems) {
    struct TSplitCase {
        const wchar_t* Text;
        const wchar_t* Items;
    };
    const TSplitCase cases[] = {
        {L"", L""},         {L"abc", L"[abc]"},        {L"a;;b", L"[a][][b]"}, {L"a;", L"[a][]"},
        {L";", L"[][]"},     {L";a", L"[][a]"},         {L"a,b;c", L"[a,b][c]"},
    };
    for (const TSplitCase& c : cases) EXPECT_EQ(Items(*SplitString(c.Text, L';')), String(c.Items)) << String(c.Text);
}
