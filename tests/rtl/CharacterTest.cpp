/*
 * Checks the separator and letter tests of TCharHelper against characters picked from inside and
 * just outside the Unicode categories, so that neither can be replaced by a test for ASCII or
 * white space.
 */
#include <gtest/gtest.h>

#include "rtl/Character.h"

TEST(TCharHelper, IsSeparatorTakesTheUnicodeSeparatorCategories) {
    struct Case { wchar_t c; bool expected; } cases[] = {
        {L' ', true}, {0x00A0, true}, {0x2000, true}, {0x200A, true}, {0x2028, true}, {0x2029, true},
        {0x3000, true}, {L'\t', false}, {L'\n', false}, {L'\r', false}, {0x200B, false}, {0x200C, false},
        {L'a', false}, {0x00AD, false}, {0xD800, false},
    };
    for (const Case& c : cases) EXPECT_EQ(TCharHelper::IsSeparator(c.c), c.expected) << std::hex << int(c.c);
    // The index counts from 1: position 2 of "a b" is the blank. Positions 0 and 4 lie outside the
    // text and give false.
    EXPECT_TRUE(TCharHelper::IsSeparator(L"a b", 2));
    EXPECT_FALSE(TCharHelper::IsSeparator(L"a b", 0));
    EXPECT_FALSE(TCharHelper::IsSeparator(L"a b", 4));
}

TEST(TCharHelper, IsLetterTakesTheUnicodeLetterCategories) {
    struct Case { wchar_t c; bool expected; } cases[] = {
        {L'A', true}, {L'z', true}, {0x00E9, true}, {0x00AA, true}, {0x01C5, true}, {0x02B0, true},
        {0x4E2D, true}, {0x05D0, true}, {L'_', false}, {L'1', false}, {L'$', false}, {L'(', false},
        {L')', false}, {0x0300, false}, {0x00D7, false}, {0x0660, false}, {0xD835, false}, {0xDC00, false},
    };
    for (const Case& c : cases) EXPECT_EQ(TCharHelper::IsLetter(c.c), c.expected) << std::hex << int(c.c);
}
