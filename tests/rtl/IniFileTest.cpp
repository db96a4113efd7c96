/*
 * Checks reading and writing INI values through files in a temporary folder. Reads fall back to
 * the caller's default and create nothing, while a write creates the file if needed or raises an
 * exception that names it.
 */
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "rtl/Exception.h"
#include "rtl/FileSystem.h"
#include "rtl/IniFiles.h"

TEST(TIniFile, MissingFileSectionOrKeyReadsTheDefault) {
    TempFolder folder;
    const String existing = folder / L"version.ini";
    WriteFileBytes(existing, AsciiBytes("[config]\r\nRadStudioVersion=23.0\r\n"));
    struct Case { const char* name; String file; const wchar_t* section; const wchar_t* key; const wchar_t* expected; } cases[] = {
        {"present", existing, L"config", L"RadStudioVersion", L"23.0"},
        {"missing file", folder / L"none.ini", L"config", L"RadStudioVersion", L"37.0"},
        {"missing section", existing, L"other", L"RadStudioVersion", L"37.0"},
        {"missing key", existing, L"config", L"Paths", L"37.0"},
    };
    for (const Case& c : cases) {
        // The default differs from the stored 23.0, so the result shows whether it came from the
        // file or from the fallback.
        EXPECT_EQ(TIniFile(c.file).ReadString(c.section, c.key, L"37.0"), String(c.expected)) << c.name;
    }
    EXPECT_FALSE(FileExists(folder / L"none.ini")) << "reading creates nothing";
}

TEST(TIniFile, WriteCreatesTheFileAndKeepsOtherKeys) {
    TempFolder folder;
    TIniFile ini(folder / L"settings.ini");
    ini.WriteString(L"config", L"Paths", L"d:\\temp");
    // Comparing raw bytes fixes the layout: no byte order mark, one byte per character here, and
    // CR LF after the section line and the value.
    EXPECT_EQ(ReadFileBytes(ini.FileName()), AsciiBytes("[config]\r\nPaths=d:\\temp\r\n"));
    ini.WriteString(L"config", L"RadStudioVersion", L"37.0");
    EXPECT_EQ(ini.ReadString(L"config", L"Paths", L""), String(L"d:\\temp"));
    // A second object reads the value, so it can't merely have been remembered by the first.
    EXPECT_EQ(TIniFile(ini.FileName()).ReadString(L"config", L"RadStudioVersion", L""), String(L"37.0"));
}

TEST(TIniFile, LongValuesAreReadWhole) {
    TempFolder folder;
    TIniFile ini(folder / L"long.ini");
    std::wstring value;
    for (int i = 0; i < 600; ++i) value += L"C:\\a;";  // 3000 characters
    ini.WriteString(L"config", L"Paths", value);
    // A read cut off at a fixed buffer size would return just the beginning of the value, so the
    // whole text is compared.
    EXPECT_EQ(ini.ReadString(L"config", L"Paths", L""), String(value));
}

TEST(TIniFile, NameWithoutFolderMeansTheCurrentFolder) {
    TempFolder folder;
    const String previous = GetCurrentDir();
    ASSERT_TRUE(SetCurrentDir(folder.Path()));
    // Windows' own INI functions look for a name without a path in the Windows folder. Here such a
    // name has to mean the current folder.
    TIniFile(L"here.ini").WriteString(L"config", L"RadStudioVersion", L"37.0");
    // The current folder is restored first, and the check then names the temporary folder itself
    // to show where the file landed.
    SetCurrentDir(previous);
    EXPECT_TRUE(FileExists(folder / L"here.ini"));
}

TEST(TIniFile, RefusedWriteRaisesUnableToWrite) {
    TempFolder folder;
    WriteFileBytes(folder / L"plain", AsciiBytes("x"));
    // Both cases fail because of what is on the disk, so they don't depend on the rights of the
    // user who runs the tests.
    struct Case { const char* name; String file; } cases[] = {
        {"parent is a file", folder / L"plain\\settings.ini"},
        {"name is a folder", folder.Path()},
    };
    for (const Case& c : cases) {
        try {
            TIniFile(c.file).WriteString(L"config", L"Paths", L"d:\\temp");
            ADD_FAILURE() << c.name << ": raised nothing";
        } catch (const EIniFileException& e) {
            // The message carries the path just as it was passed in.
            EXPECT_EQ(e.Message(), String(L"Unable to write to ") + c.file) << c.name;
        }
    }
    // The file that stood in the way must keep its content.
    EXPECT_EQ(ReadFileBytes(folder / L"plain"), AsciiBytes("x"));
}
