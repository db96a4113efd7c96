/*
 * Checks matching of names against masks with *, ? and bracketed sets, with and without regard to
 * case, and the error for a malformed mask.
 */
#include <gtest/gtest.h>

#include "rtl/Exception.h"
#include "rtl/Masks.h"

TEST(MatchesMask, WildcardsSetsAndCase) {
    // The mask must cover the whole name, so an empty mask rejects x. A dot is an ordinary
    // character: *.* rejects README, unlike on the Windows command line.
    struct Case { const wchar_t* name; const wchar_t* mask; bool caseSensitive; bool expected; } cases[] = {
        {L"A.TXT", L"*.txt", false, true},
        {L"A.TXT", L"*.txt", true, false},
        {L"notes.md", L"*.txt", false, false},
        {L"README", L"*", false, true},
        {L"README", L"*.*", false, false},
        {L"", L"*", false, true},
        {L"", L"?", false, false},
        {L"abc", L"a?c", false, true},
        {L"ac", L"a?c", false, false},
        {L"abcabd", L"*abd", false, true},
        {L"rtl290.bpl", L"rtl*.bpl", false, true},
        {L"b.bpl", L"[a-c]*.bpl", false, true},
        {L"d.bpl", L"[a-c]*.bpl", false, false},
        {L"d.bpl", L"[!a-c]*.bpl", false, true},
        {L"B.bpl", L"[a-c]*", true, false},
        {L"\u00c9t\u00e9.txt", L"\u00e9*", false, true},
        {L"x", L"", false, false},
    };
    for (const Case& c : cases) {
        // For abcabd and *abd the star must be able to try again: the first ab is followed by c,
        // and only the second leads to a match.
        EXPECT_EQ(MatchesMask(c.name, c.mask, c.caseSensitive), c.expected)
            << String(c.name) << " / " << String(c.mask) << (c.caseSensitive ? " (case)" : "");
    }
}

TEST(MatchesMask, UnclosedSetIsAnInvalidMask) {
    try {
        (void)MatchesMask(L"a", L"*[abc");
        ADD_FAILURE() << "raised nothing";
    } catch (const EMaskException& e) {
        // The position counts from one, so the open bracket in *[abc is at 2.
        EXPECT_EQ(e.Message(), String(L"'*[abc' is an invalid mask at (2)"));
    }
}
