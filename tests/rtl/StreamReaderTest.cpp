/*
 * Reads small files with known bytes and checks which encoding is used, how the text is split into
 * lines, and the error for a missing file. The encoding is settled first, from the given one and a
 * possible mark, and the lines are then decoded with it.
 */
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "rtl/Encoding.h"
#include "rtl/Exception.h"
#include "rtl/StreamReader.h"
#include "rtl/TStrings.h"

namespace {
// Joins the lines that are left. Text() closes each with CR LF, so the result ends in one even if
// the file doesn't: a file holding just a gives a\r\n.
String ReadAllLines(TStreamReader& reader) {
    TStringList lines;
    while (!reader.EndOfStream()) lines.Add(reader.ReadLine());
    return lines.Text();
}
}  // namespace

TEST(TStreamReader, ByteOrderMarkDetection) {
    TempFolder folder;
    struct Case {
        const char* name;
        Bytes bytes;
        TEncoding* given;
        // Detection lets another encoding's mark replace the given encoding. Without it the given
        // encoding's own mark is still skipped, but a foreign one is text: EF BB BF read as ASCII
        // gives three '?'.
        bool detect;
        TEncoding* used;
        const wchar_t* lines;
    } cases[] = {
        {"UTF8 mark", {0xEF, 0xBB, 0xBF, 0xC3, 0xA9, '\n'}, TEncoding::ASCII(), true, TEncoding::UTF8(), L"\u00e9\r\n"},
        {"UTF16LE mark", {0xFF, 0xFE, 'a', 0, '\n', 0, 'b', 0}, TEncoding::UTF8(), true, TEncoding::Unicode(), L"a\r\nb\r\n"},
        {"UTF16BE mark", {0xFE, 0xFF, 0, 'a'}, TEncoding::UTF8(), true, TEncoding::BigEndianUnicode(), L"a\r\n"},
        {"no mark keeps the given", {0xE9, '\n'}, TEncoding::ANSI(), true, TEncoding::ANSI(), L"\u00e9\r\n"},
        {"own mark skipped without detection", {0xEF, 0xBB, 0xBF, 'a'}, TEncoding::UTF8(), false, TEncoding::UTF8(), L"a\r\n"},
        {"other mark read as text", {0xEF, 0xBB, 0xBF, 'a'}, TEncoding::ASCII(), false, TEncoding::ASCII(), L"???a\r\n"},
    };
    for (const Case& c : cases) {
        const String file = folder / L"in.txt";
        WriteFileBytes(file, c.bytes);
        // The reader is destroyed at the end of each round, before the next one rewrites the same
        // file.
        TStreamReader reader(file, c.given, c.detect, 4096);
        EXPECT_EQ(reader.CurrentEncoding(), c.used) << c.name;
        EXPECT_EQ(ReadAllLines(reader), String(c.lines)) << c.name;
    }
}

TEST(TStreamReader, LinesEndAtCrLfLfOrCr) {
    TempFolder folder;
    const String file = folder / L"lines.txt";
    WriteFileBytes(file, AsciiBytes("a\r\n\nb\rc\r\n"));
    // Two bytes at a time, the file arrives as a\r and then \n\n. The first CR LF is thus split
    // between two reads and must still count as one line end.
    TStreamReader reader(file, TEncoding::ASCII(), false, 2);  // a buffer smaller than a line
    // Peek must not consume the character: a is still part of the first line read below.
    EXPECT_EQ(reader.Peek(), 'a');
    EXPECT_EQ(ReadAllLines(reader), String(L"a\r\n\r\nb\r\nc\r\n"));
    // Reading past the end raises nothing: ReadLine gives an empty text and Read gives -1.
    EXPECT_EQ(reader.ReadLine(), String());
    EXPECT_EQ(reader.Read(), -1);
}

TEST(TStreamReader, ReadToEndTakesTheRest) {
    TempFolder folder;
    const String file = folder / L"rest.txt";
    WriteFileBytes(file, AsciiBytes("first\r\nsecond\r\n"));
    TStreamReader reader(file, nullptr);
    EXPECT_EQ(reader.ReadLine(), String(L"first"));
    // ReadLine has consumed the first line's CR LF, so the rest begins at second. Unlike ReadLine,
    // ReadToEnd keeps the line ends.
    EXPECT_EQ(reader.ReadToEnd(), String(L"second\r\n"));
    EXPECT_TRUE(reader.EndOfStream());
}

TEST(TStreamReader, MissingFileRaisesEFOpenError) {
    TempFolder folder;
    const String file = folder / L"missing.txt";
    try {
        TStreamReader reader(file, TEncoding::UTF8(), true, 4096);
        ADD_FAILURE() << "raised nothing";
    } catch (const EFOpenError& e) {
        // Only the start of the message is compared, up to the blank behind the quoted path.
        EXPECT_EQ(e.Message().Pos(String(L"Cannot open file \"") + file + L"\". "), 1) << e.Message();
    }
}
