#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "rtl/Encoding.h"

TEST(TEncoding, PreamblesBytesAndCodePages) {
    struct Case {
        const char* name;
        TEncoding* encoding;
        Bytes preamble;
        Bytes bytes;  // of L"A\u00e9\u20ac"
        unsigned codePage;
    } cases[] = {
        {"UTF8", TEncoding::UTF8(), {0xEF, 0xBB, 0xBF}, {'A', 0xC3, 0xA9, 0xE2, 0x82, 0xAC}, 65001},
        {"Unicode", TEncoding::Unicode(), {0xFF, 0xFE}, {'A', 0, 0xE9, 0, 0xAC, 0x20}, 1200},
        {"BigEndianUnicode", TEncoding::BigEndianUnicode(), {0xFE, 0xFF}, {0, 'A', 0, 0xE9, 0x20, 0xAC}, 1201},
        {"ASCII", TEncoding::ASCII(), {}, {'A', '?', '?'}, 20127},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.encoding->GetPreamble(), c.preamble) << c.name;
        // U+00E9 takes two bytes in UTF-8 and U+20AC three, while UTF-16 spends two on either.
        // ASCII has neither character, so each becomes one '?'.
        EXPECT_EQ(c.encoding->GetBytes(L"A\u00e9\u20ac"), c.bytes) << c.name;
        EXPECT_EQ(c.encoding->CodePage(), c.codePage) << c.name;
    }
    EXPECT_TRUE(TEncoding::ANSI()->GetPreamble().empty());
    // The ANSI code page differs between systems, so the expected number is asked of Windows and
    // the text below stays within ASCII.
    EXPECT_EQ(TEncoding::ANSI()->CodePage(), GetACP());
    EXPECT_EQ(TEncoding::ANSI()->GetBytes(L"Ab"), AsciiBytes("Ab"));
    EXPECT_EQ(TEncoding::Default(), TEncoding::ANSI());
    EXPECT_EQ(TEncoding::UTF8()->GetBytes(String(std::wstring(1, wchar_t(0xD800)))), (Bytes{0xEF, 0xBF, 0xBD}))
        << "a lone surrogate";
}

TEST(TEncoding, DecodingFlawedBytes) {
    // An unfinished but valid start such as E2 82 becomes one U+FFFD, whereas bytes that can't
    // form a sequence become one each: C0 AF 80 gives three.
    struct Case { const char* name; TEncoding* encoding; Bytes bytes; const wchar_t* text; } cases[] = {
        {"UTF8 round trip", TEncoding::UTF8(), {'A', 0xC3, 0xA9, 0xF0, 0x9F, 0x98, 0x80}, L"A\u00e9\U0001F600"},
        {"UTF8 unfinished sequence", TEncoding::UTF8(), {'a', 0xE9, 'b'}, L"a\uFFFDb"},
        {"UTF8 cut at the end", TEncoding::UTF8(), {'a', 0xE2, 0x82}, L"a\uFFFD"},
        {"UTF8 overlong and stray", TEncoding::UTF8(), {0xC0, 0xAF, 0x80}, L"\uFFFD\uFFFD\uFFFD"},
        {"UTF8 encoded surrogate", TEncoding::UTF8(), {0xED, 0xA0, 0x80}, L"\uFFFD\uFFFD\uFFFD"},
        {"UTF16LE odd byte", TEncoding::Unicode(), {'a', 0, 'b'}, L"a\uFFFD"},
        {"ASCII high byte", TEncoding::ASCII(), {'a', 0xE9, 0}, L"a?\0"},
    };
    for (const Case& c : cases) {
        // wcslen stops at the null that the ASCII case must keep as a character, so a final zero
        // byte adds one: for 'a', E9, 0 it counts 2 and the expected length is 3. A case needs at
        // least one byte because of back().
        const String expected(c.text, static_cast<int>(std::wcslen(c.text)) + (c.bytes.back() == 0 ? 1 : 0));
        EXPECT_EQ(c.encoding->GetString(c.bytes), expected) << c.name;
    }
}

TEST(TEncoding, GetBufferEncodingFindsTheByteOrderMark) {
    // With a null given, the mark decides, or the default encoding if no complete mark is there. A
    // given encoding stays, and just its own mark counts towards the length to skip.
    struct Case { const char* name; Bytes bytes; TEncoding* given; TEncoding* found; size_t length; } cases[] = {
        {"UTF8 mark", {0xEF, 0xBB, 0xBF, 'a'}, nullptr, TEncoding::UTF8(), 3},
        {"UTF16LE mark", {0xFF, 0xFE, 'a', 0}, nullptr, TEncoding::Unicode(), 2},
        {"UTF16BE mark", {0xFE, 0xFF, 0, 'a'}, nullptr, TEncoding::BigEndianUnicode(), 2},
        {"no mark", {'a', 'b'}, nullptr, TEncoding::Default(), 0},
        {"cut mark", {0xEF, 0xBB}, nullptr, TEncoding::Default(), 0},
        {"given, own mark", {0xEF, 0xBB, 0xBF}, TEncoding::UTF8(), TEncoding::UTF8(), 3},
        {"given, other mark", {0xFF, 0xFE}, TEncoding::UTF8(), TEncoding::UTF8(), 0},
    };
    for (const Case& c : cases) {
        // The call can replace the pointer it receives, so it works on a copy of the case's value.
        TEncoding* encoding = c.given;
        EXPECT_EQ(TEncoding::GetBufferEncoding(c.bytes, encoding), c.length) << c.name;
        EXPECT_EQ(encoding, c.found) << c.name;
    }
}

TEST(TEncoding, TryConvertToAnsiRefusesCharactersWithoutAnExactForm) {
    if (GetACP() != 1252) GTEST_SKIP() << "the cases are written for code page 1252, this system has " << GetACP();
    // Windows can replace U+0100 by a similar plain A in this code page. That would silently name
    // another file, so the case expects a refusal.
    struct Case { const char* name; const wchar_t* text; bool converts; const char* ansi; } cases[] = {
        {"ASCII", L"C:\\a b.txt", true, "C:\\a b.txt"},
        {"Latin letter and euro", L"\u00e9\u20ac", true, "\xe9\x80"},
        {"empty", L"", true, ""},
        {"Cyrillic", L"a\u0416", false, nullptr},
        {"best fit A macron", L"\u0100", false, nullptr},
        {"ideograph", L"\u4e2d", false, nullptr},
    };
    for (const Case& c : cases) {
        // A known starting text shows that a refusal leaves the output alone and that converting
        // an empty text does overwrite it.
        std::string ansi = "before";
        EXPECT_EQ(TryConvertToAnsi(c.text, ansi), c.converts) << c.name;
        EXPECT_EQ(ansi, c.converts ? std::string(c.ansi) : std::string("before")) << c.name;
    }
}

TEST(TEncoding, TryConvertToCodePageGivesTheExactFormOrRefuses) {
    struct Case {
        const char* name;
        unsigned codePage;
        const wchar_t* text;
        bool converts;
        const char* bytes;
    } cases[] = {
        {"OEM letters", 437, L"caf\u00e9 \u0398", true, "caf\x82 \xe9"},
        {"euro in OEM", 437, L"\u20ac", false, nullptr},
        {"best fit o tilde in OEM", 437, L"\u00f5", false, nullptr},
        {"Greek theta in ANSI", 1252, L"\u0398", false, nullptr},
        {"euro in ANSI", 1252, L"\u20ac", true, "\x80"},
        {"theta in UTF-8", 65001, L"\u0398", true, "\xce\x98"},
        {"lone surrogate in UTF-8", 65001, L"a\xd800", false, nullptr},
        {"ideograph in Shift-JIS", 932, L"\u4e2d", true, "\x92\x86"},
        {"a code page that takes no flags", 65000, L"\u4e2d a", true, "+Ti0- a"},
        {"empty", 437, L"", true, ""},
    };
    for (const Case& c : cases) {
        std::string bytes = "before";
        EXPECT_EQ(TryConvertToCodePage(c.text, c.codePage, bytes), c.converts) << c.name;
        EXPECT_EQ(bytes, c.converts ? std::string(c.bytes) : std::string("before")) << c.name;
    }
}

TEST(TEncoding, GetEncodingConvertsInItsCodePage) {
    const std::unique_ptr<TEncoding> oem = TEncoding::GetEncoding(437);
    EXPECT_EQ(oem->CodePage(), 437u);
    EXPECT_TRUE(oem->GetPreamble().empty());
    const std::vector<unsigned char> bytes{'c', 'a', 'f', 0x82, ' ', 0xe9};
    EXPECT_EQ(oem->GetBytes(L"caf\u00e9 \u0398"), bytes);
    EXPECT_EQ(oem->GetString(bytes), String(L"caf\u00e9 \u0398"));
}
