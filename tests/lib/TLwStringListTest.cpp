/*
 * Builds short string lists, runs an operation on them and compares the text of ToString with the
 * expected one. Because nearly every check reads a list through ToString, its own format is pinned
 * down first, with empty strings and strings that hold commas. The operations tested report 0 when
 * they succeed, IndexOf gives a position or -1, and an index outside the list raises
 * EStringListError. Rows of the operation table each start from a fresh list, while the bad-index
 * rows share one, which shows that a failed call leaves it as it was.
 */
#include <gtest/gtest.h>

#include "lib/TLwStringList.h"
#include "rtl/Exception.h"

namespace {

// Adds the texts in the order given, so the position in the braces is the index in the list.
std::unique_ptr<TLwStringList> ListOf(std::initializer_list<const wchar_t*> texts) {
    auto list = std::make_unique<TLwStringList>();
    for (const wchar_t* text : texts) list->Add(text);
    return list;
}

TEST(TLwStringList, ToStringJoinsWithCommasInParentheses) {
    // The rows must stay in a brace-initialized aggregate: that makes the arrays behind the
    // initializer_list members live as long as cases. Copied into a container that outlives it,
    // they would dangle. The rows also show that the text is not reversible: no items and one
    // empty string both give "()".
    struct Case { const char* name; std::initializer_list<const wchar_t*> items; const wchar_t* text; } cases[] = {
        {"empty", {}, L"()"},
        {"one", {L"a"}, L"(a)"},
        {"three", {L"a", L"b", L"c"}, L"(a,b,c)"},
        {"one empty string", {L""}, L"()"},
        {"two empty strings", {L"", L""}, L"(,)"},
        {"nothing quoted", {L"x y", L"(,)"}, L"(x y,(,))"},
    };
    for (const Case& c : cases) EXPECT_EQ(ListOf(c.items)->ToString(), String(c.text)) << c.name;
}

// ToString is the one virtual operation: a derived list renders itself through the base.
TEST(TLwStringList, ToStringIsVirtual) {
    struct Tagged : TLwStringList {
        // The qualified call picks the base version; a plain ToString() here would call itself
        // without end.
        String ToString() const override { return L"<" + TLwStringList::ToString() + L">"; }
    };
    Tagged tagged;
    tagged.Add(L"a");
    // Called through a base reference, a non-virtual ToString would give "(a)" without the tag.
    const TLwStringList& base = tagged;
    EXPECT_EQ(base.ToString(), String(L"<(a)>"));
}

TEST(TLwStringList, ConstructorsAddAndRead) {
    TLwStringList empty;
    EXPECT_EQ(empty.Count(), 0);
    TLwStringList list(L"first");
    ASSERT_EQ(list.Count(), 1);
    // Add reports 0 for success, not the new index, which would be 1 here.
    EXPECT_EQ(list.Add(L"second"), 0);
    // Duplicates are kept: the list then holds "first" at 0 and at 2.
    EXPECT_EQ(list.Add(L"first"), 0);
    EXPECT_EQ(list.ToString(), String(L"(first,second,first)"));
    EXPECT_EQ(list.Get(1), String(L"second"));
    EXPECT_EQ(list.Release(), 0);
    // Release leaves the items alone, and the list on the stack stays usable.
    EXPECT_EQ(list.Count(), 3);
}

// Three rows are easy to break. FillTest numbers its strings from 0, not from the current Count.
// AssignArray with no strings keeps the old list instead of emptying it. AddList of the list
// itself must stop at the count it had at the start, 2 here, or it would chase its own additions.
TEST(TLwStringList, OperationsChangeTheListAsTheySay) {
    struct Case {
        const char* name;
        std::initializer_list<const wchar_t*> before;
        // A plain function pointer is enough because the lambdas capture nothing; the list comes
        // in as the argument.
        int (*operation)(TLwStringList&);
        int result;
        const wchar_t* after;
    } cases[] = {
        {"Insert at Count appends", {L"a", L"b"}, [](TLwStringList& l) { return l.Insert(2, L"z"); }, 0, L"(a,b,z)"},
        {"Insert at 0", {L"a", L"b"}, [](TLwStringList& l) { return l.Insert(0, L"z"); }, 0, L"(z,a,b)"},
        {"Delete", {L"a", L"b", L"c"}, [](TLwStringList& l) { return l.Delete(1); }, 0, L"(a,c)"},
        {"Clear", {L"a", L"b"}, [](TLwStringList& l) { return l.Clear(); }, 0, L"()"},
        {"IndexOf ignores case", {L"x", L"abc"}, [](TLwStringList& l) { return l.IndexOf(L"ABC"); }, 1, L"(x,abc)"},
        {"IndexOf finds the first", {L"ab", L"x", L"AB"}, [](TLwStringList& l) { return l.IndexOf(L"Ab"); }, 0, L"(ab,x,AB)"},
        {"IndexOf of a missing string", {L"x", L"abc"}, [](TLwStringList& l) { return l.IndexOf(L"abd"); }, -1, L"(x,abc)"},
        {"AssignArray of nothing keeps the list", {L"a"}, [](TLwStringList& l) { return l.AssignArray({}); }, 0, L"(a)"},
        {"AssignArray replaces the list", {L"a"}, [](TLwStringList& l) { return l.AssignArray({L"p", L"q"}); }, 0, L"(p,q)"},
        {"FillTest appends", {L"a"}, [](TLwStringList& l) { return l.FillTest(3); }, 0, L"(a,string 0,string 1,string 2)"},
        {"FillTest of 0", {L"a"}, [](TLwStringList& l) { return l.FillTest(0); }, 0, L"(a)"},
        {"AddPrefix", {L"a", L"b"}, [](TLwStringList& l) { return l.AddPrefix(L"x"); }, 0, L"(xa,xb)"},
        {"AddSuffix", {L"a", L"b"}, [](TLwStringList& l) { return l.AddSuffix(L"x"); }, 0, L"(ax,bx)"},
        {"SetSingle", {L"a", L"b"}, [](TLwStringList& l) { return l.SetSingle(L"z"); }, 0, L"(z)"},
        {"Assign of itself keeps the list", {L"a", L"b"}, [](TLwStringList& l) { return l.Assign(l); }, 0, L"(a,b)"},
        {"AddList of itself doubles it", {L"a", L"b"}, [](TLwStringList& l) { return l.AddList(l); }, 0, L"(a,b,a,b)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto list = ListOf(c.before);
        EXPECT_EQ(c.operation(*list), c.result);
        EXPECT_EQ(list->ToString(), String(c.after));
    }
}

TEST(TLwStringList, AssignAndAddListCopyAnotherList) {
    auto source = ListOf({L"p", L"q"});
    auto list = ListOf({L"a"});
    EXPECT_EQ(list->AddList(*source), 0);
    EXPECT_EQ(list->ToString(), String(L"(a,p,q)"));
    EXPECT_EQ(list->Assign(*source), 0);
    EXPECT_EQ(list->ToString(), String(L"(p,q)"));
    // Both operations copy, so the source keeps its items.
    EXPECT_EQ(source->ToString(), String(L"(p,q)"));
}

TEST(TLwStringList, CloneIsASeparateList) {
    auto list = ListOf({L"a", L"b"});
    auto clone = list->Clone();
    clone->Add(L"c");
    clone->AddPrefix(L"x");
    EXPECT_EQ(clone->ToString(), String(L"(xa,xb,xc)"));
    EXPECT_EQ(list->ToString(), String(L"(a,b)"));
}

// The valid range depends on the operation. With two items Get and Delete take 0 and 1, while
// Insert also takes 2, which appends, so its first bad index is 3.
TEST(TLwStringList, BadIndexRaisesThePlatformErrorAndChangesNothing) {
    auto list = ListOf({L"a", L"b"});
    struct Case { const char* name; void (*action)(TLwStringList&); } cases[] = {
        {"Get at Count", [](TLwStringList& l) { (void)l.Get(2); }},
        {"Get at -1", [](TLwStringList& l) { (void)l.Get(-1); }},
        {"Delete at Count", [](TLwStringList& l) { l.Delete(2); }},
        {"Insert past Count", [](TLwStringList& l) { l.Insert(3, L"z"); }},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(c.action(*list), EStringListError) << c.name;
        EXPECT_EQ(list->ToString(), String(L"(a,b)")) << c.name;
    }
}

}  // namespace
