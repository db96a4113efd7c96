// TLwChar: its letter order, the classification tests (in the default locale; the narrow letter
// test in a double-byte one too), case conversion and the conversions to a text and to bytes.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "lib/TLwByte.h"
#include "lib/TLwByteList.h"
#include "lib/TLwChar.h"
#include "rtl/ScopeExit.h"

// Plain code order would put 'A' (65) before 'a' (97). Here a lower case letter comes before an
// upper case one whatever the letters, so 'A' against 'b' gives 1. The rows with é and Zhe expect
// the same beyond ASCII.
TEST(TLwChar, CompareOrdersLowerCaseBeforeUpperCase) {
    const struct {
        wchar_t C, D;
        int Result;
    } cases[] = {
        {L'a', L'A', -1}, {L'A', L'a', 1},  {L'a', L'b', -1}, {L'B', L'a', 1},     {L'A', L'b', 1},
        {L'a', L'1', 1},  {L'1', L'2', -1}, {L'a', L'a', 0},  {L' ', L'-', -1},    {L'A', L'B', -1},
        {L'\u00E9', L'Z', -1}, {L'Z', L'\u00E9', 1}, {L'A', L'[', -1}, {L'\u0416', L'\u0436', 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.C) << " with " << int(c.D));
        EXPECT_EQ(TLwChar(c.C).Compare(TLwChar(c.D)), c.Result);
    }
}

TEST(TLwChar, ClassifiesByTheRunTimesTests) {
    // Each test has its own bit, so one comparison also catches a test that wrongly answers true:
    // 'A' must give exactly 2 + 4 + 16 = 22.
    constexpr unsigned Digit = 1, Alpha = 2, Alnum = 4, Lower = 8, Upper = 16, Punct = 32, Space = 64, Cntrl = 128,
                       Separator = 256;
    const struct {
        const char* Name;
        wchar_t C;
        unsigned Classes;
    } cases[] = {
        {"upper A", L'A', Alpha | Alnum | Upper},
        {"lower z", L'z', Alpha | Alnum | Lower},
        {"digit", L'7', Digit | Alnum},
        {"comma", L',', Punct},
        {"space", L' ', Space | Separator},
        {"tab", L'\t', Space | Cntrl},
        {"no-break space", L'\u00A0', Space | Separator},
        {"e acute: a letter only for the wide tests", L'\u00E9', Alnum | Lower},
        {"Cyrillic Zhe above 255", L'\u0416', Alnum | Upper},
        {"code unit 0xFFFF", L'\uFFFF', 0},
        {"ideographic space", L'\u3000', Space | Separator},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TLwChar ch(c.C);
        unsigned classes = 0;
        classes |= ch.IsDigit() ? Digit : 0;
        // IsAlpha is expected to refuse é, which IsAlnum and IsLower accept, so that row expects 4
        // + 8 = 12.
        classes |= ch.IsAlpha() ? Alpha : 0;
        classes |= ch.IsAlnum() ? Alnum : 0;
        classes |= ch.IsLower() ? Lower : 0;
        classes |= ch.IsUpper() ? Upper : 0;
        classes |= ch.IsPunct() ? Punct : 0;
        classes |= ch.IsSpace() ? Space : 0;
        classes |= ch.IsCntrl() ? Cntrl : 0;
        classes |= ch.IsSeparator() ? Separator : 0;
        EXPECT_EQ(classes, c.Classes);
    }
}

TEST(TLwChar, IsAlphaIsFalseAboveTheNarrowTable) {
    // Every code unit above 255, letters included, without reading past the 8-bit table: in the
    // default locale, and in a double-byte one, where the run time's isalpha takes a value
    // above 255 for a lead and a trail byte and calls thousands of them letters.
    const std::string previous = setlocale(LC_ALL, nullptr);
    const auto restore = ScopeExit([&] { setlocale(LC_ALL, previous.c_str()); });
    for (const char* locale : {"C", ".932"}) {
        SCOPED_TRACE(locale);
        ASSERT_NE(setlocale(LC_ALL, locale), nullptr);
        int letters = 0;
        for (unsigned unit = 256; unit <= 0xFFFF; ++unit) {
            if (TLwChar(static_cast<wchar_t>(unit)).IsAlpha()) ++letters;
        }
        EXPECT_EQ(letters, 0);
    }
}

TEST(TLwChar, ChangesCaseInPlaceOrAsCopies) {
    TLwChar a(L'a');
    const auto upper = a.UpperCopy();
    EXPECT_EQ(upper->Value(), 'A');
    EXPECT_EQ(a.Value(), 'a');
    EXPECT_EQ(a.ToUpper(), 0);
    EXPECT_EQ(a.Value(), 'A');
    EXPECT_EQ(a.LowerCopy()->Value(), 'a');
    EXPECT_EQ(a.ToLower(), 0);
    EXPECT_EQ(a.Value(), 'a');
    TLwChar digit(L'1');
    // The 0 reports success, not a change: the digit has no upper case form and stays '1'.
    EXPECT_EQ(digit.ToUpper(), 0);
    EXPECT_EQ(digit.Value(), '1');
}

TEST(TLwChar, ConvertsToTextAndBytes) {
    const auto space = TLwChar::NewSpace();
    EXPECT_EQ(space->Value(), 32);
    EXPECT_EQ(space->ToString(), String(L" "));

    // The low byte comes first: 0x20AC gives 0xAC, then 0x20.
    const auto euro = TLwChar(L'\u20AC').ToByteList();
    ASSERT_EQ(euro->Count(), 2);
    EXPECT_EQ(euro->Get(0)->Value(), 0xAC);
    EXPECT_EQ(euro->Get(1)->Value(), 0x20);

    TLwChar adopted(std::make_unique<wchar_t>(static_cast<wchar_t>(0xD83D)));  // a lone surrogate is a character too
    EXPECT_EQ(adopted.Clone()->Value(), 0xD83D);
    EXPECT_EQ(adopted.ToString().Length(), 1);
    EXPECT_EQ(adopted.Assign(*space), 0);
    EXPECT_EQ(adopted.Value(), 32);
    EXPECT_EQ(CharUnitNoOp(), 0);
}
