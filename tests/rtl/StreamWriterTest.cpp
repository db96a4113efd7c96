/*
 * Checks what reaches the disk by reading the raw bytes back. Text is encoded and passes through a
 * buffer, which is written out when it is full, on Flush or Close, or after each write while auto
 * flush is on. Failures to create the file or to write after closing raise exceptions.
 */
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "rtl/Encoding.h"
#include "rtl/Exception.h"
#include "rtl/StreamWriter.h"

TEST(TStreamWriter, PreambleThenLinesEndingInCrLf) {
    TempFolder folder;
    struct Case { const char* name; TEncoding* encoding; Bytes expected; } cases[] = {
        {"UTF8", TEncoding::UTF8(), {0xEF, 0xBB, 0xBF, 'W', 0xC3, 0xA9, '\r', '\n', '\r', '\n'}},
        {"UTF16LE", TEncoding::Unicode(), {0xFF, 0xFE, 'W', 0, 0xE9, 0, '\r', 0, '\n', 0, '\r', 0, '\n', 0}},
        {"ASCII", TEncoding::ASCII(), {'W', '?', '\r', '\n', '\r', '\n'}},
    };
    for (const Case& c : cases) {
        const String file = folder / L"out.reg";
        // The older content is longer than any expected output, so a file that was not emptied
        // first would show a leftover tail.
        WriteFileBytes(file, AsciiBytes("older and longer content"));
        TStreamWriter writer(file, false, c.encoding, 2048);
        writer.WriteLine(L"W\u00e9");
        writer.WriteLine();
        writer.Close();
        EXPECT_EQ(ReadFileBytes(file), c.expected) << c.name;
    }
}

TEST(TStreamWriter, AppendingWritesThePreambleOnlyAtTheStart) {
    TempFolder folder;
    const String file = folder / L"log.txt";
    // Each writer is a temporary that is destroyed at the end of its statement, so a is in the
    // file before the second writer opens it. That one finds content and adds no preamble.
    TStreamWriter(file, true, TEncoding::UTF8(), 2048).Write(L"a");
    TStreamWriter(file, true, TEncoding::UTF8(), 2048).Write(L"b");
    EXPECT_EQ(ReadFileBytes(file), (Bytes{0xEF, 0xBB, 0xBF, 'a', 'b'}));
}

TEST(TStreamWriter, BufferFillsUntilFlushUnlessAutoFlush) {
    TempFolder folder;
    const String file = folder / L"buffered.txt";
    // ASCII has no preamble, so the file holds the written text alone.
    TStreamWriter writer(file, false, TEncoding::ASCII(), 4);
    EXPECT_TRUE(writer.AutoFlush());
    writer.Write(L"a");
    // The file is read while the writer still has it open, so the writer must allow others to read
    // it.
    EXPECT_EQ(ReadFileBytes(file), AsciiBytes("a")) << "auto flush: on disk after every write";

    writer.SetAutoFlush(false);
    // The buffer takes bcde and is written out when full, while f and g wait in it. The file
    // therefore shows abcde until Flush.
    writer.Write(L"bcdefg");  // the buffer of 4 fills once
    EXPECT_EQ(ReadFileBytes(file), AsciiBytes("abcde"));
    writer.Flush();
    EXPECT_EQ(ReadFileBytes(file), AsciiBytes("abcdefg"));
    writer.Write(L"h");
    // With auto flush off, h is still in the buffer, and Close has to write it out.
    writer.Close();
    EXPECT_EQ(ReadFileBytes(file), AsciiBytes("abcdefgh"));
    EXPECT_THROW(writer.Write(L"i"), EWriteError);
}

TEST(TStreamWriter, SurrogatePairAcrossTheBufferStaysOneCharacter) {
    TempFolder folder;
    const String file = folder / L"emoji.txt";
    // In UTF-16 this character is the pair D83D DE00, which a buffer of one splits. Encoded
    // separately, each half would become U+FFFD, so the first must wait for the second.
    TStreamWriter writer(file, false, TEncoding::UTF8(), 1);
    writer.Write(L"\U0001F600");
    writer.Close();
    EXPECT_EQ(ReadFileBytes(file), (Bytes{0xEF, 0xBB, 0xBF, 0xF0, 0x9F, 0x98, 0x80}));
}

TEST(TStreamWriter, FileThatCannotBeCreatedRaisesEFCreateError) {
    TempFolder folder;
    WriteFileBytes(folder / L"plain", AsciiBytes("x"));
    // Both names are blocked by what is already on the disk, whatever rights the user has.
    struct Case { const char* name; String file; } cases[] = {
        {"parent is a file", folder / L"plain\\BPLs.reg"},
        {"name is a folder", folder.Path()},
    };
    for (const Case& c : cases) {
        try {
            TStreamWriter writer(c.file, false, TEncoding::Unicode(), 2048);
            ADD_FAILURE() << c.name << ": raised nothing";
        } catch (const EFCreateError& e) {
            const String start = String(L"Cannot create file \"") + c.file + L"\". ";
            EXPECT_EQ(e.Message().SubString(1, start.Length()), start) << c.name;
            EXPECT_GT(e.Message().Length(), start.Length()) << c.name << ": the system's reason follows";
        }
    }
    // The failed attempt below plain must not have touched the file itself.
    EXPECT_EQ(ReadFileBytes(folder / L"plain"), AsciiBytes("x"));
}
