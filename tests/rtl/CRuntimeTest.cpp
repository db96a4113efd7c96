// What the C run time that the toolchain links (msvcrt) says about characters in its default
// ("C") locale: several library routines take their answers from it, so these are its facts,
// not assumptions.
#include <gtest/gtest.h>

#include <cctype>
#include <cwctype>

#include "rtl/Character.h"

TEST(CRuntime, NarrowTestsKnowOnlyAsciiLetters) {
    EXPECT_NE(std::isalpha('A'), 0);
    EXPECT_NE(std::isalpha('z'), 0);
    EXPECT_EQ(std::isalpha(0xE9), 0);  // e acute
    EXPECT_EQ(std::isalpha(0xC9), 0);  // E acute
}

TEST(CRuntime, WideTestsClassifyBeyondAscii) {
    struct Case {
        wchar_t c;
        bool alpha, upper, lower, digit, punct, space, cntrl;
    } cases[] = {
        {L'A', true, true, false, false, false, false, false},
        {0x00E9, true, false, true, false, false, false, false},   // e acute
        {0x00C9, true, true, false, false, false, false, false},   // E acute
        {0x03B1, true, false, true, false, false, false, false},   // Greek alpha
        {0x00B2, false, false, false, true, true, false, false},   // superscript two: a digit and punctuation
        {0x2019, false, false, false, false, true, false, false},  // right single quotation mark
        {0x00A0, false, false, false, false, false, true, false},  // no-break space
        {L'\t', false, false, false, false, false, true, true},
        {0x20AC, false, false, false, false, false, false, false}, // euro sign
    };
    for (const Case& c : cases) {
        const wint_t w = c.c;
        EXPECT_EQ(std::iswalpha(w) != 0, c.alpha) << std::hex << int(c.c);
        EXPECT_EQ(std::iswupper(w) != 0, c.upper) << std::hex << int(c.c);
        EXPECT_EQ(std::iswlower(w) != 0, c.lower) << std::hex << int(c.c);
        EXPECT_EQ(std::iswdigit(w) != 0, c.digit) << std::hex << int(c.c);
        EXPECT_EQ(std::iswpunct(w) > 0, c.punct) << std::hex << int(c.c);
        EXPECT_EQ(std::iswspace(w) > 0, c.space) << std::hex << int(c.c);
        EXPECT_EQ(std::iswcntrl(w) > 0, c.cntrl) << std::hex << int(c.c);
    }
}

TEST(CRuntime, WideCaseMappingChangesOnlyAsciiLetters) {
    EXPECT_EQ(std::towupper(L'a'), static_cast<wint_t>(L'A'));
    EXPECT_EQ(std::towlower(L'Z'), static_cast<wint_t>(L'z'));
    EXPECT_EQ(std::towupper(0x00E9), static_cast<wint_t>(0x00E9));
    EXPECT_EQ(std::towlower(0x00C9), static_cast<wint_t>(0x00C9));
    EXPECT_EQ(std::towupper(0x03B1), static_cast<wint_t>(0x03B1));
}

TEST(CRuntime, SpaceAndSeparatorDiffer) {
    // The tab is a space to the C run time but not a Unicode separator; both agree on the
    // space and the no-break space.
    EXPECT_GT(std::iswspace(L'\t'), 0);
    EXPECT_FALSE(TCharHelper::IsSeparator(L'\t'));
    EXPECT_GT(std::iswspace(0x00A0), 0);
    EXPECT_TRUE(TCharHelper::IsSeparator(0x00A0));
}
