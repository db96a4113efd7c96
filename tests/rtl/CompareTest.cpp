#include <gtest/gtest.h>

#include <utility>

#include "rtl/Compare.h"
#include "rtl/Exception.h"

namespace {
int Sign(int value) { return (value > 0) - (value < 0); }
}  // namespace

// The locale comparison (CompareStringW, user's default locale) beside CompareText, which folds
// only a..z and compares code units.
TEST(Compare, LocaleComparisonBesideCompareText) {
    struct Case {
        const wchar_t* left;
        const wchar_t* right;
        int locale;          // no flags: linguistic, case-sensitive
        int localeNoCase;    // NORM_IGNORECASE
        int compareText;
    } cases[] = {
        {L"C:\\Lib", L"c:\\lib", 1, 0, 0},
        {L"C:\\L\u00efb", L"C:\\L\u00cfB", -1, 0, 1},  // CompareText leaves the diaeresis letters apart
        {L"C:\\Lib", L"C:\\Lib", 0, 0, 0},
        {L"", L"a", -1, -1, -1},
        {L"a", L"B", -1, -1, -1},  // CompareText: 'A' (65) < 'B' (66)
        {L"a", L"_", 1, 1, -1},    // CompareText: 'A' (65) < '_' (95); the locale puts punctuation first
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(CompareStringLocale(c.left, c.right)), c.locale) << String(c.left) << " / " << String(c.right);
        EXPECT_EQ(Sign(CompareTextLocale(c.left, c.right)), c.localeNoCase) << String(c.left) << " / " << String(c.right);
        EXPECT_EQ(Sign(CompareText(c.left, c.right)), c.compareText) << String(c.left) << " / " << String(c.right);
    }
}

// The equality test agrees with the locale comparison: directly for printable ASCII, through
// the system for the rest.
TEST(Compare, SameStringLocaleAgreesWithTheLocaleComparison) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"C:\\Lib", L"C:\\Lib"},
        {L"C:\\Lib", L"c:\\lib"},
        {L"co-op", L"coop"},
        {L"it's", L"its"},
        {L"", L""},
        {L"C:\\L\u00efb", L"C:\\L\u00efb"},
        {L"a\u00adb", L"ab"},  // a soft hyphen: the system's answer, whatever it is
        {L"a\x01b", L"ab"},    // a control character: the system's answer too
    };
    for (const auto& [left, right] : cases) {
        EXPECT_EQ(SameStringLocale(left, right), CompareStringLocale(left, right) == 0)
            << String(left) << " / " << String(right);
    }
    EXPECT_TRUE(SameStringLocale(L"C:\\Lib", L"C:\\Lib"));
    EXPECT_FALSE(SameStringLocale(L"co-op", L"coop"));
}

TEST(Compare, FailedLocaleComparisonRaises) {
    EXPECT_THROW(CompareStringLocale(L"a", L"b", 0x80000000u), EOSError);  // a flag CompareStringW refuses
}
