/*
 * Pins down the text type and its number conversions: one-based positions, clipped substrings,
 * ordinal replacement, equality and prefix tests, and UTF-8 in both directions. The tests build
 * their own values and share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "rtl/String.h"

TEST(String, PositionsCountFromOne) {
    const String text(L"ab;cd");
    EXPECT_EQ(text.Length(), 5);
    EXPECT_EQ(text.CharAt(1), L'a');
    EXPECT_EQ(text.CharAt(5), L'd');
    EXPECT_EQ(text.CharAt(0), L'\0');
    EXPECT_EQ(text.CharAt(6), L'\0');
    // Since positions start at 1, the result 0 is free to mean "not found"; an empty pattern
    // counts as not found too.
    EXPECT_EQ(text.Pos(L";"), 3);
    EXPECT_EQ(text.Pos(L"x"), 0);
    EXPECT_EQ(text.Pos(L""), 0);
}

TEST(String, SubStringClipsToTheText) {
    // The count runs from the requested start, even one before the text: {0, 2} covers positions 0
    // and 1, and since just position 1 exists the result is "a", not "ab".
    struct Case { int start, count; const wchar_t* expected; } cases[] = {
        {1, 2, L"ab"}, {4, 10, L"cd"}, {6, 1, L""}, {0, 2, L"a"}, {3, 0, L""}, {2, -1, L""},
    };
    const String text(L"ab;cd");
    for (const Case& c : cases) {
        EXPECT_EQ(text.SubString(c.start, c.count), String(c.expected)) << c.start << "," << c.count;
    }
}

TEST(String, ReplaceReplacesEveryOccurrenceOrdinally) {
    // What was written is not searched again, so "aaa" with a to aa stops at six units. Three
    // spaces with two to one leave two: one replaced pair and the odd space.
    struct Case { const wchar_t *text, *from, *to, *expected; } cases[] = {
        {L"a  b   c", L"  ", L" ", L"a b  c"}, {L"aaa", L"a", L"aa", L"aaaaaa"}, {L"abc", L"", L"x", L"abc"},
        {L"abc", L"B", L"x", L"abc"},          {L"abab", L"ab", L"", L""},       {L"", L"a", L"b", L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(String(c.text).Replace(c.from, c.to), String(c.expected)) << String(c.text);
    }
}

TEST(String, EqualityAndStartsWithCompareEveryCodeUnit) {
    // Texts that differ in the last unit, in length, in a unit past 0xFF or after a NUL.
    struct Case { std::wstring_view text, other; bool equal, starts; } cases[] = {
        {L"", L"", true, true},           {L"abc", L"abc", true, true},     {L"abc", L"ab", false, true},
        {L"ab", L"abc", false, false},    {L"abc", L"abd", false, false},   {L"\u0161x", L"\u0160x", false, false},
        {{L"a\0b", 3}, {L"a\0c", 3}, false, false}, {L"abc", L"", false, true},
    };
    for (const Case& c : cases) {
        // The NUL rows pass an explicit length of 3, because a view made from the bare literal
        // would end at the NUL and both texts would be "a".
        const String text(c.text), other(c.other);
        EXPECT_EQ(text == other, c.equal) << text << " / " << other;
        EXPECT_EQ(text.StartsWith(other), c.starts) << text << " / " << other;
    }
    const String longRow(std::wstring(100000, L'x') + L"y"), sameStart(std::wstring(100000, L'x') + L"z");
    EXPECT_FALSE(longRow == sameStart);
    EXPECT_TRUE(longRow.StartsWith(String(std::wstring(100000, L'x'))));
}

TEST(String, Utf8RoundTrip) {
    const String text(L"C:\\L\u00efb \u20ac");
    EXPECT_EQ(String::FromUtf8(text.ToUtf8()), text);
    // The literal is split after \xaf because the following b is a hex digit and would be read as
    // part of the escape.
    EXPECT_EQ(text.ToUtf8(), "C:\\L\xc3\xaf" "b \xe2\x82\xac");
    // 0xE9 announces a three-byte sequence, but b is no continuation byte, so the lone byte
    // becomes U+FFFD and b survives.
    EXPECT_EQ(String::FromUtf8("a\xe9" "b"), String(L"a\ufffdb")) << "a flawed byte costs no neighbour";
}

TEST(String, NumbersAndHex) {
    EXPECT_EQ(IntToStr(-42), String(L"-42"));
    EXPECT_EQ(StrToIntDef(L"17", 0), 17);
    EXPECT_EQ(StrToIntDef(L"17x", 5), 5);
    EXPECT_EQ(StrToIntDef(L"", 5), 5);
    EXPECT_EQ(IntToHex(255, 2), String(L"FF"));
    EXPECT_EQ(IntToHex(10, 4), String(L"000A"));
    // The digit count is a minimum: short numbers are padded with zeros, longer ones keep all
    // their digits.
    EXPECT_EQ(IntToHex(0x1234, 2), String(L"1234"));
}
