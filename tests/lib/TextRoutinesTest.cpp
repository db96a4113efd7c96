// The text routines: one table per family, one row per case. Texts are written as they are;
// "\t" and the like are the control characters themselves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "lib/TextRoutines.h"

namespace {

// Every result argument in the editing table starts with this value. No row expects this text, so
// a call that writes nothing can be told from one that writes the empty text, as TrimLeftText does
// for blanks only.
const String Untouched = L"<untouched>";

}  // namespace

// The With and Without variants are not opposites. For the empty text HasCharWithoutSpaceBefore is
// false rather than true, because there is no occurrence to judge. An occurrence at the very start
// counts as lacking its neighbour, so ",a" gives true. With the blank itself as the character, the
// rows for "a  b" all expect false, even though one blank there follows another.
TEST(TextRoutines, Tests) {
    const struct {
        const char* Name;
        // Filled by the call in the row itself, so all the routines have already run when the loop
        // below starts comparing.
        bool Result;
        bool Expected;
    } cases[] = {
        {"HasUpperCase", HasUpperCase(L"abC"), true},
        {"HasUpperCase of an accented capital", HasUpperCase(L"\u00C9t\u00E9"), false},
        {"HasUpperCase of the empty text", HasUpperCase(L""), false},
        {"HasLowerCase", HasLowerCase(L"ABc"), true},
        {"HasLowerCase of digits", HasLowerCase(L"123"), false},
        {"IsSingleUpperCase of A", IsSingleUpperCase(L"A"), true},
        {"IsSingleUpperCase of AB", IsSingleUpperCase(L"AB"), false},
        {"IsSingleUpperCase of a", IsSingleUpperCase(L"a"), false},
        {"HasCharWithSpaceBefore", HasCharWithSpaceBefore(L"a ,b", L','), true},
        {"HasCharWithSpaceBefore without the blank", HasCharWithSpaceBefore(L"a,b", L','), false},
        {"HasCharWithSpaceBefore of the blank", HasCharWithSpaceBefore(L"a  b", L' '), false},
        {"HasSpaceWithCharBefore", HasSpaceWithCharBefore(L"a, b", L','), true},
        {"HasSpaceWithCharBefore without the character", HasSpaceWithCharBefore(L"a b", L','), false},
        {"HasSpaceWithCharBefore of the blank", HasSpaceWithCharBefore(L"a  b", L' '), false},
        {"StartsWithSpace", StartsWithSpace(L" a"), true},
        {"StartsWithSpace of a tab", StartsWithSpace(L"\ta"), false},
        {"StartsWithSpace of the empty text", StartsWithSpace(L""), false},
        {"EndsWithSpace", EndsWithSpace(L"a "), true},
        {"EndsWithSpace of a letter", EndsWithSpace(L" a"), false},
        {"HasDoubleSpace", HasDoubleSpace(L"a  b"), true},
        {"HasDoubleSpace of blank and tab", HasDoubleSpace(L"a \tb"), false},
        {"ContainsChar", ContainsChar(L"abc", L'c'), true},
        {"ContainsChar of the empty text", ContainsChar(L"", L'c'), false},
        {"ContainsUnderscore", ContainsUnderscore(L"a_b"), true},
        {"ContainsDot", ContainsDot(L"ab"), false},
        {"IsEmptyText of the empty text", IsEmptyText(L""), true},
        {"IsEmptyText of a blank", IsEmptyText(L" "), false},
        {"HasCharWithoutSpaceBefore", HasCharWithoutSpaceBefore(L"a,b", L','), true},
        {"HasCharWithoutSpaceBefore with the blank", HasCharWithoutSpaceBefore(L"a ,b", L','), false},
        {"HasCharWithoutSpaceBefore at the start", HasCharWithoutSpaceBefore(L",a", L','), true},
        {"HasCharWithoutSpaceBefore of the empty text", HasCharWithoutSpaceBefore(L"", L','), false},
        {"HasSpaceWithoutCharBefore with the character", HasSpaceWithoutCharBefore(L"a, b", L','), false},
        {"HasSpaceWithoutCharBefore", HasSpaceWithoutCharBefore(L"a b", L','), true},
        {"HasSpaceWithoutCharBefore at the start", HasSpaceWithoutCharBefore(L" a", L','), true},
        {"HasSpaceWithoutCharBefore of the blank", HasSpaceWithoutCharBefore(L"a  b", L' '), false},
    };
    // The table holds finished values, so the row's name is the only thing in a failure message
    // that tells which call gave the wrong answer.
    for (const auto& c : cases) EXPECT_EQ(c.Result, c.Expected) << c.Name;
}

TEST(TextRoutines, CaseConversions) {
    const struct {
        const char* Name;
        String Result;
        const wchar_t* Expected;
    } cases[] = {
        {"SentenceCase", SentenceCase(L"hELLO wORLD"), L"Hello world"},
        {"SentenceCase keeps an accented letter", SentenceCase(L"\u00E9A\u00C9"), L"\u00E9a\u00C9"},
        {"SentenceCase of the empty text", SentenceCase(L""), L""},
        {"TitleCase", TitleCase(L"hello wORLD-foo bar"), L"Hello World-Foo Bar"},
        {"TitleCase after a digit", TitleCase(L"1st place"), L"1St Place"},
        {"TitleCase after an apostrophe", TitleCase(L"it's"), L"It'S"},
        {"TitleCase after a tab and a line end", TitleCase(L"a\tb\r\nc"), L"A\tB\r\nC"},
        {"TitleCase: accented letters neither change nor end the word start", TitleCase(L"\u00E9cole \u00C9T\u00C9"),
         L"\u00E9Cole \u00C9T\u00C9"},
        {"SwapCase", SwapCase(L"aBc1"), L"AbC1"},
        {"SwapCase keeps an accented letter", SwapCase(L"\u00E9\u00C9z"), L"\u00E9\u00C9Z"},
    };
    // The expected pointer is wrapped in a String so that the texts are compared, not a text with
    // an address.
    for (const auto& c : cases) EXPECT_EQ(c.Result, String(c.Expected)) << c.Name;
}

// The expected text is built by replaying the same random sequence, so the test fixes how many
// numbers are drawn and in which order, not just the letters that come out. A draw spent on a
// digit, a blank or the accented letter would shift the numbers used for the letters after it.
TEST(TextRoutines, RandomCaseDrawsOncePerLetter) {
    srand(7);
    const String text = L"a1 b\u00E9C";
    const String cased = RandomCase(text);
    // Seeding again with the same value restarts the sequence. Without it the loop would go on
    // from where RandomCase stopped and compare against different draws.
    srand(7);
    String expected;
    for (wchar_t c : text.str()) {
        const bool letter = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
        // Characters outside the two ASCII ranges are copied without a call to rand. In this text
        // only a, b and C use a draw, three in all.
        if (!letter) {
            expected += c;
            continue;
        }
        // Setting bit 0x20 gives the small form of an ASCII letter and leaves a small one alone: C
        // is 0x43 and becomes 0x63. This holds only for letters, which is why the range test has
        // to come first.
        const wchar_t lower = c | 0x20;
        // An odd number keeps the small letter; an even one takes 0x20 off again, so 0x63 goes
        // back to 0x43.
        expected += rand() % 2 ? lower : static_cast<wchar_t>(lower - 0x20);
    }
    EXPECT_EQ(cased, expected);
    // CharAt counts from 1, so position 2 is the digit and position 5 the accented letter. Both
    // checks hold whatever numbers were drawn.
    EXPECT_EQ(cased.CharAt(2), L'1');
    EXPECT_EQ(cased.CharAt(5), L'\u00E9');
}

// The second argument of RandomInRange is a count of values, not an upper limit: 10 and 5 give 10
// to 14. Its sign makes no difference, so -5 gives the same five values. RandomBelow excludes its
// bound, so 3 gives 0 to 2.
TEST(TextRoutines, RandomNumbersStayInTheirRanges) {
    // A wrong bound shows up only when the extreme value happens to be drawn, hence the many
    // rounds. The ASSERT forms stop at the first bad value instead of reporting it again in later
    // rounds.
    for (int i = 0; i < 1000; ++i) {
        const int inRange = RandomInRange(10, 5);
        ASSERT_TRUE(inRange >= 10 && inRange <= 14) << inRange;
        const int negativeBound = RandomInRange(10, -5);
        ASSERT_TRUE(negativeBound >= 10 && negativeBound <= 14) << negativeBound;
        ASSERT_EQ(RandomBelow(1), 0);
        const int below = RandomBelow(3);
        ASSERT_TRUE(below >= 0 && below <= 2) << below;
    }
    // A bound of 0 is outside the domain; it must not end the process.
    EXPECT_EQ(RandomInRange(10, 0), 10);
    EXPECT_EQ(RandomBelow(0), 0);
}

// These routines answer twice, with a return code and through the result argument. Positions count
// from 1 at the left, and in the FromRight variants from 1 at the last character, where they name
// the place of the piece's last character: OverwriteFromRight of "abcdef" at 2 with "XY" puts Y on
// e and gives "abcXYf". A code of -1 usually means that the result was not written, but
// CollapseSpaces writes the text even when it finds nothing to collapse.
TEST(TextRoutines, EditingRoutines) {
    // The call is kept as a function and not as a finished value, because the loop has to prepare
    // the result argument before the call and look at it afterwards.
    struct TEditCase {
        const char* Name;
        std::function<int(String&)> Edit;
        // 0 does not promise a change: OverwriteAt at position 6 of "abc" returns 0 and hands back
        // "abc". -1 covers both refused arguments and texts that need no edit.
        int Code;
        const wchar_t* Result;  // null: the result argument is left untouched
    };
    // MoveBlock counts its target in the text left after the block is taken out: moving "bc" out
    // of "abcdef" leaves "adef", and target 4 puts it before the f, giving "adebcf". DeleteSpan
    // cuts a length that runs past the end but refuses to delete the whole text. Its huge length
    // matters because 2 + 2147483647 does not fit in an int. InsertCharBefore takes the character
    // to add first and the one to look for second, so c and e turn "xee" into "xcece".
    const TEditCase cases[] = {
        {"OverwriteAt inside", [](String& r) { return OverwriteAt(L"abcdef", 3, L"XY", r); }, 0, L"abXYef"},
        {"OverwriteAt past the end", [](String& r) { return OverwriteAt(L"abc", 3, L"XYZ", r); }, 0, L"abXYZ"},
        {"OverwriteAt right after the end", [](String& r) { return OverwriteAt(L"abc", 4, L"X", r); }, 0, L"abcX"},
        {"OverwriteAt far after the end", [](String& r) { return OverwriteAt(L"abc", 6, L"X", r); }, 0, L"abc"},
        {"OverwriteAt at 0", [](String& r) { return OverwriteAt(L"abc", 0, L"X", r); }, -1, nullptr},
        {"OverwriteAt of an empty piece", [](String& r) { return OverwriteAt(L"abc", 1, L"", r); }, -1, nullptr},
        {"OverwriteFromRight at the end", [](String& r) { return OverwriteFromRight(L"abcdef", 1, L"XY", r); }, 0,
         L"abcdXY"},
        {"OverwriteFromRight second", [](String& r) { return OverwriteFromRight(L"abcdef", 2, L"XY", r); }, 0,
         L"abcXYf"},
        {"OverwriteFromRight drops what falls before", [](String& r) { return OverwriteFromRight(L"abc", 1, L"WXYZ", r); },
         0, L"XYZ"},
        {"OverwriteFromRight past the start", [](String& r) { return OverwriteFromRight(L"abc", 4, L"X", r); }, -1,
         nullptr},
        {"MoveBlock forward", [](String& r) { return MoveBlock(L"abcdef", 2, 2, 4, r); }, 0, L"adebcf"},
        {"MoveBlock back to the start", [](String& r) { return MoveBlock(L"abcdef", 5, 2, 1, r); }, 0, L"efabcd"},
        {"MoveBlock out of the text", [](String& r) { return MoveBlock(L"abcdef", 5, 3, 1, r); }, -1, nullptr},
        {"MoveBlock to a target too far", [](String& r) { return MoveBlock(L"abcdef", 1, 2, 6, r); }, -1, nullptr},
        {"MoveBlockFromRight", [](String& r) { return MoveBlockFromRight(L"abcdef", 1, 2, 3, r); }, 0, L"abefcd"},
        {"MoveBlockFromRight out of the text", [](String& r) { return MoveBlockFromRight(L"abcdef", 6, 2, 1, r); }, -1,
         nullptr},
        {"InsertAt the start", [](String& r) { return InsertAt(L"abc", 1, L"X", r); }, 0, L"Xabc"},
        {"InsertAt appends", [](String& r) { return InsertAt(L"abc", 4, L"X", r); }, 0, L"abcX"},
        {"InsertAt past the end", [](String& r) { return InsertAt(L"abc", 5, L"X", r); }, -1, nullptr},
        {"InsertAt into the empty text", [](String& r) { return InsertAt(L"", 1, L"X", r); }, -1, nullptr},
        {"InsertFromRight", [](String& r) { return InsertFromRight(L"abcdef", 2, L"X", r); }, 0, L"abcdeXf"},
        {"InsertFromRight appends", [](String& r) { return InsertFromRight(L"abc", 1, L"X", r); }, 0, L"abcX"},
        {"InsertFromRight prepends", [](String& r) { return InsertFromRight(L"abc", 4, L"X", r); }, 0, L"Xabc"},
        {"DeleteSpan", [](String& r) { return DeleteSpan(L"abcdef", 2, 3, r); }, 0, L"aef"},
        {"DeleteSpan cut at the end", [](String& r) { return DeleteSpan(L"abcdef", 5, 10, r); }, 0, L"abcd"},
        {"DeleteSpan of the whole text", [](String& r) { return DeleteSpan(L"abc", 1, 3, r); }, -1, nullptr},
        {"DeleteSpan past the end", [](String& r) { return DeleteSpan(L"abc", 4, 1, r); }, -1, nullptr},
        {"DeleteSpan of a huge length", [](String& r) { return DeleteSpan(L"abc", 2, 2147483647, r); }, 0, L"a"},
        {"DeleteSpanFromRight", [](String& r) { return DeleteSpanFromRight(L"abcdef", 1, 2, r); }, 0, L"abcd"},
        {"DeleteSpanFromRight cut at the start", [](String& r) { return DeleteSpanFromRight(L"abcdef", 2, 10, r); }, 0,
         L"f"},
        {"DeleteSpanFromRight of the whole text", [](String& r) { return DeleteSpanFromRight(L"abc", 1, 3, r); }, -1,
         nullptr},
        {"PrependText", [](String& r) { return PrependText(L"b", L"a", r); }, 0, L"ab"},
        {"PrependText of an empty prefix", [](String& r) { return PrependText(L"b", L"", r); }, -1, nullptr},
        {"AppendText", [](String& r) { return AppendText(L"a", L"b", r); }, 0, L"ab"},
        {"AppendText of an empty suffix", [](String& r) { return AppendText(L"a", L"", r); }, -1, nullptr},
        {"CollapseSpaces", [](String& r) { return CollapseSpaces(L"a  b   c", r); }, 0, L"a b c"},
        {"CollapseSpaces of a long run", [](String& r) { return CollapseSpaces(L"a         b", r); }, 0, L"a b"},
        {"CollapseSpaces without a double blank writes too", [](String& r) { return CollapseSpaces(L"a b", r); }, -1,
         L"a b"},
        {"CollapseSpaces keeps a tab", [](String& r) { return CollapseSpaces(L"a \t b", r); }, -1, L"a \t b"},
        {"InsertSpaceBefore", [](String& r) { return InsertSpaceBefore(L"a,b", L',', r); }, 0, L"a ,b"},
        {"InsertSpaceBefore already there", [](String& r) { return InsertSpaceBefore(L"a ,b", L',', r); }, -1, nullptr},
        {"InsertSpaceBefore at the start", [](String& r) { return InsertSpaceBefore(L",ab", L',', r); }, -1, nullptr},
        {"InsertSpaceBefore two in a row", [](String& r) { return InsertSpaceBefore(L"a,,b", L',', r); }, 0,
         L"a , ,b"},
        {"InsertSpaceBefore a run after the blank", [](String& r) { return InsertSpaceBefore(L"a ,,b", L',', r); }, -1,
         nullptr},
        {"InsertCharBefore", [](String& r) { return InsertCharBefore(L"xee", L'c', L'e', r); }, 0, L"xcece"},
        {"InsertSpaceAfter", [](String& r) { return InsertSpaceAfter(L"a,b", L',', r); }, 0, L"a, b"},
        {"InsertSpaceAfter already there", [](String& r) { return InsertSpaceAfter(L"a, b", L',', r); }, -1, nullptr},
        {"InsertSpaceAfter at the end", [](String& r) { return InsertSpaceAfter(L"ab,", L',', r); }, -1, nullptr},
        {"InsertSpaceAfter two in a row", [](String& r) { return InsertSpaceAfter(L"a,,b", L',', r); }, 0, L"a, , b"},
        {"InsertCharAfter of the empty text", [](String& r) { return InsertCharAfter(L"", L'c', L'e', r); }, -1,
         nullptr},
        {"TrimRightText", [](String& r) { return TrimRightText(L" a \t", r); }, 0, L" a"},
        {"TrimLeftText", [](String& r) { return TrimLeftText(L"\r\n a ", r); }, 0, L"a "},
        {"TrimLeftText of blanks only", [](String& r) { return TrimLeftText(L" \t", r); }, 0, L""},
    };
    for (const TEditCase& c : cases) {
        // Set anew for each row, so text written by an earlier row cannot pass for the result of
        // this one.
        String result = Untouched;
        // The call must come before the next check, which reads what it left in the result.
        EXPECT_EQ(c.Edit(result), c.Code) << c.Name;
        // For a null expectation the start value must still be there, which proves that the
        // routine did not even clear its argument.
        EXPECT_EQ(result, c.Result ? String(c.Result) : Untouched) << c.Name;
    }
}

// The counts match the growth of the text in the insertion rows: "a,,b" has 4 characters, 2 are
// missing, and "a , ,b" has 6. A character at the start has nothing before it and one at the end
// nothing after it, so neither is counted. When both characters are the comma, the first comma in
// "a,,b" is already followed by one and only the second counts, which gives 1.
TEST(TextRoutines, CountsWhatTheInsertionsWouldAdd) {
    const struct {
        const char* Name;
        int Count;
        int Expected;
    } cases[] = {
        {"before: two in a row", CountMissingCharBefore(L"a,,b", L' ', L','), 2},
        {"before: at the start", CountMissingCharBefore(L",a", L' ', L','), 0},
        {"before: empty text", CountMissingCharBefore(L"", L' ', L','), 0},
        {"after: two in a row", CountMissingCharAfter(L"a,,b", L' ', L','), 2},
        {"after: at the end", CountMissingCharAfter(L"a,", L' ', L','), 0},
        {"after: c equal to e", CountMissingCharAfter(L"a,,b", L',', L','), 1},
    };
    for (const auto& c : cases) EXPECT_EQ(c.Count, c.Expected) << c.Name;
}

// PadLeftWith adds the whole pad once for each missing character, so a pad of two overshoots: "7"
// to width 3 lacks two, giving "abab7". A text that is too long keeps its left part.
// FormatDottedId cuts by position without looking at the characters: 1 to 2, 3 to 5, 6 to 8, then
// 10 to 11. Position 9, where the dash is expected, is dropped, so the i of "abcdefghijkl"
// vanishes, as does the l beyond 11. The separators appear even when their parts are empty.
TEST(TextRoutines, TextResults) {
    const struct {
        const char* Name;
        String Result;
        const wchar_t* Expected;
    } cases[] = {
        {"WithPrefix", WithPrefix(L"b", L"a"), L"ab"},
        {"WithSuffix of the empty text", WithSuffix(L"", L"b"), L"b"},
        {"PadLeftWith pads", PadLeftWith(L"7", 3, L"0"), L"007"},
        {"PadLeftWith cuts", PadLeftWith(L"12345", 3, L"0"), L"123"},
        {"PadLeftWith of a long pad", PadLeftWith(L"7", 3, L"ab"), L"abab7"},
        {"PadLeftWith of an empty pad", PadLeftWith(L"7", 2147483647, L""), L"7"},
        {"PadLeftWith to a negative width", PadLeftWith(L"7", -1, L"0"), L""},
        {"PadLeftWith to its own width", PadLeftWith(L"abc", 3, L"0"), L"abc"},
        {"FormatDottedId", FormatDottedId(L"12345678-9"), L"12.345.678-9"},
        {"FormatDottedId of a short text", FormatDottedId(L"123"), L"12.3.-"},
        {"FormatDottedId of the empty text", FormatDottedId(L""), L"..-"},
        {"FormatDottedId of a long text", FormatDottedId(L"abcdefghijkl"), L"ab.cde.fgh-jk"},
        {"ByteToBinaryText of 5", ByteToBinaryText(5), L"00000101"},
        {"ByteToBinaryText of 0", ByteToBinaryText(0), L"00000000"},
        {"ByteToBinaryText of 200", ByteToBinaryText(200), L"11001000"},
        {"ByteToBinaryText of 255", ByteToBinaryText(255), L"11111111"},
    };
    // The binary rows expect eight digits with the highest bit first: 200 is 128 + 64 + 8, hence
    // 11001000.
    for (const auto& c : cases) EXPECT_EQ(c.Result, String(c.Expected)) << c.Name;
    // Only the length is checked here, so nothing is fixed about which characters the text holds.
    EXPECT_EQ(TextOfLength(4).Length(), 4);
    EXPECT_TRUE(TextOfLength(0).IsEmpty());
    // A negative length counts as zero.
    EXPECT_TRUE(TextOfLength(-3).IsEmpty());
    EXPECT_EQ(AlwaysZero2(), 0);
}
