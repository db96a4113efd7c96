/*
 * Checks a string list in memory and on disk: order and duplicates, lookup that ignores case,
 * range errors, splitting and joining of lines, and the bytes that each encoding writes. The file
 * test prepares and reads its file through separate byte helpers, so a mistake in the list's own
 * writing cannot hide itself.
 */
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "rtl/Encoding.h"
#include "rtl/Exception.h"
#include "rtl/TStrings.h"

TEST(TStringList, DefaultsKeepOrderAndDuplicates) {
    TStringList list;
    list.Add(L"b");
    list.Add(L"a");
    list.Add(L"b");
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list[0], String(L"b"));
    EXPECT_EQ(list[1], String(L"a"));
    EXPECT_EQ(list.IndexOf(L"B"), 0);
    EXPECT_EQ(list.IndexOf(L"c"), -1);
}

TEST(TStringList, IndexOfIgnoresCaseByLocale) {
    TStringList list;
    list.Add(L"C:\\L\u00efb");
    EXPECT_EQ(list.IndexOf(L"c:\\l\u00cfB"), 0);
}

TEST(TStringList, BadIndexRaisesThePlatformError) {
    TStringList list;
    list.Add(L"x");
    // With one item in the list, index 1 is already out of range for reading; the insert row uses
    // 2, one beyond the place after the last item.
    struct Case { const char* name; void (*action)(TStringList&); const wchar_t* message; } cases[] = {
        {"get", [](TStringList& l) { (void)l.Get(1); }, L"List index out of bounds (1)"},
        {"put", [](TStringList& l) { l.Put(-1, L"y"); }, L"List index out of bounds (-1)"},
        {"delete", [](TStringList& l) { l.Delete(5); }, L"List index out of bounds (5)"},
        {"insert", [](TStringList& l) { l.Insert(2, L"y"); }, L"List index out of bounds (2)"},
    };
    for (const Case& c : cases) {
        try {
            c.action(list);
            ADD_FAILURE() << c.name << " raised nothing";
        } catch (const EStringListError& e) {
            EXPECT_EQ(e.Message(), String(c.message)) << c.name;
        }
    }
    // The rows share one list, so a put, delete or insert that changed the count before raising
    // would show up here.
    EXPECT_EQ(list.Count(), 1);
}

TEST(TStringList, TextJoinsWithCrLfAndSplitsEveryLineEnd) {
    TStringList list;
    // CR LF counts as one break, otherwise an empty item would appear between a and b. The two
    // pairs after d enclose one empty item, and e counts without a line end, which makes six.
    list.SetText(L"a\r\nb\nc\rd\r\n\r\ne");
    ASSERT_EQ(list.Count(), 6);
    const wchar_t* expected[] = {L"a", L"b", L"c", L"d", L"", L"e"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(list[i], String(expected[i])) << i;
    // Joining ends the last item with CR LF too, so the text does not come back as it was set: e
    // gains a line end.
    EXPECT_EQ(list.Text(), String(L"a\r\nb\r\nc\r\nd\r\n\r\ne\r\n"));
    // Empty text means no items, not one empty item.
    list.SetText(L"");
    EXPECT_EQ(list.Count(), 0);
}

TEST(TStringList, SaveToFileReplacesTheFileLineByLine) {
    TempFolder folder;
    const String file = folder / L"selfbat.bat";
    WriteFileBytes(file, AsciiBytes("an older and longer script"));
    TStringList lines;
    lines.Add(L"@echo off");
    lines.Add(L"del /f /q \"C:\\d\u00e9\\selfbat.bat\"");
    lines.SaveToFile(file, TEncoding::ASCII());
    // U+00E9 has no ASCII form and is written as a single '?', without an error.
    EXPECT_EQ(ReadFileBytes(file), AsciiBytes("@echo off\r\ndel /f /q \"C:\\d?\\selfbat.bat\"\r\n"));

    lines.SaveToFile(file, TEncoding::UTF8());
    // UTF-8 output starts with the byte-order mark EF BB BF, and U+00E9 takes the two bytes C3 A9.
    const Bytes expected = Bytes{0xEF, 0xBB, 0xBF} + AsciiBytes("@echo off\r\ndel /f /q \"C:\\d") +
                           Bytes{0xC3, 0xA9} + AsciiBytes("\\selfbat.bat\"\r\n");
    EXPECT_EQ(ReadFileBytes(file), expected);

    // The system's ANSI code page (1252 in the test prefix): no byte-order mark.
    lines.SaveToFile(file, TEncoding::ANSI());
    // The single byte E9 holds for code page 1252; under another ANSI code page this expectation
    // could differ.
    EXPECT_EQ(ReadFileBytes(file), AsciiBytes("@echo off\r\ndel /f /q \"C:\\d") + Bytes{0xE9} +
                                       AsciiBytes("\\selfbat.bat\"\r\n"));
}
