// The UTF-8 tests, the encoding of small files made by the test, and the reader built on it.
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "lib/TextFileRoutines.h"
#include "rtl/Encoding.h"
#include "rtl/Exception.h"
#include "rtl/StreamReader.h"

namespace {

// Filler that puts the bytes under test at a chosen offset around the 4096-byte limit.
Bytes Ascii(size_t count) { return Bytes(count, 'a'); }

}  // namespace

// The rule looks only at the form: a lead byte up to F7 and the right number of continuation
// bytes. Overlong forms pass, and so does F7 BF BF BF, although it lies beyond the last Unicode
// character; F8 does not count as a lead byte.
TEST(TextFileRoutines, IsValidUtf8ByTheLenientRule) {
    const struct {
        const char* Name;
        Bytes Sequence;
        bool Valid;
    } cases[] = {
        {"no bytes", {}, true},
        {"C3 alone", {0xC3}, false},
        {"C3 41", {0xC3, 0x41}, false},
        {"F8 80 80 80 80", {0xF8, 0x80, 0x80, 0x80, 0x80}, false},
        {"F7 BF BF BF", {0xF7, 0xBF, 0xBF, 0xBF}, true},
        {"overlong C1 BF", {0xC1, 0xBF}, true},
        {"euro sign", {0xE2, 0x82, 0xAC}, true},
        {"stray continuation", {0x80}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.Sequence.data(), c.Sequence.size()), c.Valid) << c.Name;
}

// The two functions differ on purpose-made rows. A mark decides for DetectTextEncoding even when a
// 00 follows, while ClassifyUtf8File lets the 00 win; and overlong forms are UTF-8 only to
// ClassifyUtf8File. Both judge the first 4096 bytes: after 4095 letters C3 is the last byte seen
// and its A9 is cut off, so the text is not UTF-8, but after 4094 letters C3 A9 just fits and the
// FF behind it goes unseen.
TEST(TextFileRoutines, EncodingOfSmallFiles) {
    const struct {
        const char* Name;
        Bytes Content;
        int Detected;    // DetectTextEncoding
        int Classified;  // ClassifyUtf8File
    } cases[] = {
        {"empty", {}, tecAscii, ufcEmpty},
        {"UTF-8 mark", {0xEF, 0xBB, 0xBF, 'a'}, tecUtf8Bom, ufcUtf8},
        {"UTF-8 mark and a later 00", {0xEF, 0xBB, 0xBF, 'a', 0}, tecUtf8Bom, ufcCannotOpenOrZeroByte},
        {"UTF-8 mark cut short", {0xEF, 0xBB}, tecSingleByte, ufcNotUtf8},
        {"UTF-16LE mark", {0xFF, 0xFE, 'a'}, tecUtf16LeBom, ufcNotUtf8},
        {"UTF-16LE mark and 00 00", {0xFF, 0xFE, 0, 0}, tecUtf16LeBom, ufcCannotOpenOrZeroByte},
        {"UTF-16BE mark", {0xFE, 0xFF, 0, 'a'}, tecUtf16BeBom, ufcCannotOpenOrZeroByte},
        {"C3 A9", {0xC3, 0xA9}, tecUtf8, ufcUtf8},
        {"E9 alone", {0xE9}, tecSingleByte, ufcNotUtf8},
        {"C3 41 A9", {0xC3, 0x41, 0xA9}, tecSingleByte, ufcNotUtf8},
        {"overlong C0 80", {0xC0, 0x80}, tecSingleByte, ufcUtf8},
        {"overlong C0 AF", {0xC0, 0xAF}, tecSingleByte, ufcUtf8},
        {"F5 80 80 80", {0xF5, 0x80, 0x80, 0x80}, tecSingleByte, ufcUtf8},
        {"lone 80", {0x80}, tecSingleByte, ufcNotUtf8},
        {"00 in the middle", {'a', 0, 'b'}, tecHasZeroByte, ufcCannotOpenOrZeroByte},
        {"ASCII", {'a', 'b', '\r', '\n'}, tecAscii, ufcUtf8},
        {"4096 ASCII bytes, then E9", Ascii(4096) + Bytes{0xE9}, tecAscii, ufcUtf8},
        {"4096 ASCII bytes, then 00", Ascii(4096) + Bytes{0}, tecAscii, ufcUtf8},
        {"the 4096th byte opens a character", Ascii(4095) + Bytes{0xC3, 0xA9}, tecSingleByte, ufcNotUtf8},
        {"a character ending at byte 4096", Ascii(4094) + Bytes{0xC3, 0xA9, 0xFF}, tecUtf8, ufcUtf8},
        {"00 at byte 4096", Ascii(4095) + Bytes{0}, tecHasZeroByte, ufcCannotOpenOrZeroByte},
    };
    const TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const String file = folder / L"sample.txt";
        // Each row writes the same file name, so this relies on the old content being replaced,
        // not added to.
        WriteFileBytes(file, c.Content);
        EXPECT_EQ(DetectTextEncoding(file), c.Detected);
        EXPECT_EQ(ClassifyUtf8File(file.ToUtf8()), c.Classified);  // the folder's name is ASCII
    }
}

TEST(TextFileRoutines, AFileThatCannotBeOpenedGivesZero) {
    const TempFolder folder;
    EXPECT_EQ(DetectTextEncoding(folder / L"missing.txt"), tecCannotOpen);
    // The same code stands for a file with a 00 in it, so a caller cannot tell the two apart by
    // the result.
    EXPECT_EQ(ClassifyUtf8File((folder / L"missing.txt").ToUtf8()), ufcCannotOpenOrZeroByte);
    // A name without an ANSI form would open another file or none: it is not opened.
    const String cyrillic = folder / L"\u0416.txt";
    // The file does exist, so the result below comes from its name and not from a missing file.
    WriteFileBytes(cyrillic, {'a'});
    EXPECT_EQ(DetectTextEncoding(cyrillic), tecCannotOpen);
    // A name with an embedded NUL is not the file named by its first part.
    const String ascii = folder / L"a.txt";
    // With this file present, a name cut at the NUL would open it and give tecAscii.
    WriteFileBytes(ascii, {'a'});
    // The NUL is built with an explicit length, because a plain literal would end at it.
    EXPECT_EQ(DetectTextEncoding(ascii + String(std::wstring(1, L'\0')) + L"x"), tecCannotOpen);
    EXPECT_EQ(ClassifyUtf8File(ascii.ToUtf8() + std::string(1, '\0') + "x"), ufcCannotOpenOrZeroByte);
}

// The encodings are compared as pointers, so each accessor has to return the same object on every
// call. The single-byte row needs an ANSI code page in which E9 is e acute, as in 1252.
TEST(TextFileRoutines, OpenTextReaderReadsInTheEncodingFound) {
    const struct {
        const char* Name;
        Bytes Content;
        TEncoding* Encoding;
        const wchar_t* Text;
    } cases[] = {
        {"UTF-8 with its mark", {0xEF, 0xBB, 0xBF, 0xC3, 0xA9}, TEncoding::UTF8(), L"\u00e9"},
        {"UTF-8 without a mark", {0xC3, 0xA9, 'x'}, TEncoding::UTF8(), L"\u00e9x"},
        {"UTF-16LE", {0xFF, 0xFE, 0xE9, 0x00, 'a', 0}, TEncoding::Unicode(), L"\u00e9a"},
        {"UTF-16BE", {0xFE, 0xFF, 0x00, 0xE9}, TEncoding::BigEndianUnicode(), L"\u00e9"},
        {"single-byte code page", {'a', 0xE9}, TEncoding::ANSI(), L"a\u00e9"},
        {"ASCII", {'a', 'b'}, TEncoding::ASCII(), L"ab"},
    };
    const TempFolder folder;
    // The reader finds the encoding by the full name, also when the name has no ANSI form.
    for (const wchar_t* name : {L"reader.txt", L"\u0416.txt"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.Name << " in " << String(name).ToUtf8());
            // DetectTextEncoding gives tecCannotOpen for the Cyrillic name, so the rows under that
            // name show that the reader does not depend on its answer.
            const String file = folder / name;
            WriteFileBytes(file, c.Content);
            const auto reader = OpenTextReader(file, 16);
            // This is asked before anything is read, so the encoding must be settled when the
            // reader is opened.
            EXPECT_EQ(reader->CurrentEncoding(), c.Encoding);
            // The expected texts hold no mark: EF BB BF C3 A9 reads as the single character e
            // acute.
            EXPECT_EQ(reader->ReadToEnd(), String(c.Text));
        }
    }
}

TEST(TextFileRoutines, OpenTextReaderRaisesTheFileOpenErrorForAFileThatCannotBeOpened) {
    const TempFolder folder;
    const String existing = folder / L"reader.txt";
    // The file must exist for the last row: a name cut at the NUL would open it and nothing would
    // be thrown.
    WriteFileBytes(existing, {'a'});
    const struct {
        const char* Name;
        String File;
    } cases[] = {
        {"missing", folder / L"missing.txt"},
        {"missing without an ANSI form", folder / L"\u0416.txt"},
        {"a folder", folder.Path()},
        {"an existing file's name, an embedded NUL and more", existing + String(std::wstring(1, L'\0')) + L"x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // An exception of an unrelated type fails the row as well, so each cause has to end in
        // EFOpenError, the folder included, whose path exists but is no file.
        EXPECT_THROW(OpenTextReader(c.File, 16), EFOpenError);
    }
}
