#include <gtest/gtest.h>

#include "rtl/Exception.h"
#include "rtl/FileSystem.h"
#include "rtl/Path.h"

TEST(TPath, GetFileNameWithoutExtension) {
    // Either slash or a drive's colon ends the folder part, and only the last extension goes. A
    // path with a closing separator has no name, and .ini is all extension, so both give an empty
    // text.
    struct Case { const wchar_t* path; const wchar_t* expected; } cases[] = {
        {L"C:\\dir\\app.exe", L"app"},
        {L"archive.tar.gz", L"archive.tar"},
        {L"C:\\dir.d\\file", L"file"},
        {L".ini", L""},
        {L"C:/dir/app.exe", L"app"},
        {L"C:app.exe", L"app"},
        {L"*.txt", L"*"},
        {L"C:\\dir\\", L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TPath::GetFileNameWithoutExtension(c.path), String(c.expected)) << String(c.path);
    }
    // Twice, as the main window names its version INI: my.paths.exe gives my.
    EXPECT_EQ(TPath::GetFileNameWithoutExtension(TPath::GetFileNameWithoutExtension(L"C:\\x\\my.paths.exe")),
              String(L"my"));
}

TEST(TPath, GetFullPathResolvesAgainstTheCurrentFolder) {
    const String current = GetCurrentDir();
    const String base = current.SubString(current.Length(), 1) == L"\\" ? current : current + L"\\";
    struct Case { String path; String expected; } cases[] = {
        {L"a\\b", base + L"a\\b"},
        {L".\\a\\..\\c.txt", base + L"c.txt"},
        {L"C:/x/./y/../z", L"C:\\x\\z"},
        {L"\\\\server\\share\\d", L"\\\\server\\share\\d"},
    };
    for (const Case& c : cases) EXPECT_EQ(TPath::GetFullPath(c.path), c.expected) << c.path;
    EXPECT_THROW(TPath::GetFullPath(L""), EArgumentException);
    EXPECT_THROW(TPath::GetFullPath(L"a|b"), EArgumentException);
}

TEST(TPath, GetDirectoryNameMakesThePathFullFirst) {
    // Relative paths are resolved against the current folder and forward slashes become
    // backslashes. C:/a/b/ loses just its closing separator, so b counts as a folder.
    struct Case { String path; String expected; } cases[] = {
        {L"C:\\a\\b.txt", L"C:\\a"},
        {L"C:\\b.txt", L"C:\\"},
        {L"C:/a/b/", L"C:\\a\\b"},
        {L"sub\\x.txt", GetCurrentDir() + L"\\sub"},
        {L"", L""},
    };
    for (const Case& c : cases) EXPECT_EQ(TPath::GetDirectoryName(c.path), c.expected) << c.path;
}

TEST(TPath, GetDirectoryNameRejectsBadPaths) {
    // A bad character is refused in a folder as well as in the last part; the tab stands for
    // control characters.
    for (const wchar_t* path : {L"C:\\a|b\\c", L"C:\\a<b", L"C:\\*\\x", L"C:\\a\tb"}) {
        EXPECT_THROW(TPath::GetDirectoryName(path), EArgumentException) << String(path);
    }
    // With its drive this path has 303 characters, beyond Windows' classic limit of 260.
    EXPECT_THROW(TPath::GetDirectoryName(L"C:\\" + String(std::wstring(300, L'a'))), EPathTooLongException);
}

TEST(TPath, HomePathIsTheRoamingApplicationDataFolder) {
    const String home = TPath::GetHomePath();
    EXPECT_TRUE(DirectoryExists(home)) << home;
    const String tail = L"\\AppData\\Roaming";
    // SubString counts from one, so the 16 characters of the tail begin at Length() - 16 + 1.
    EXPECT_EQ(home.SubString(home.Length() - tail.Length() + 1, tail.Length()), tail) << home;
}
