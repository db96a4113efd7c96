/*
 * Checks FileNameWithoutExt against a table of paths with both slashes, a bare drive prefix,
 * several dots and empty text.
 */
#include <gtest/gtest.h>

#include "lib/FileNameRoutines.h"

TEST(FileNameWithoutExt, KeepsTheNameAfterTheLastSeparatorWithoutItsLastExtension) {
    struct TCase {
        const wchar_t* Path;
        const wchar_t* Name;
    };
    // Dots in folder names do not count, and a name that is all extension, such as .ini, gives
    // empty text.
    const TCase cases[] = {
        {L"C:\\dir\\app.exe", L"app"},
        {L"archive.tar.gz", L"archive.tar"},
        {L"C:\\dir.d\\file", L"file"},
        {L".ini", L""},
        {L"C:\\dir\\Corvanta.exe.manifest", L"Corvanta.exe"},
        {L"C:name.txt", L"name"},
        {L"D:/forward/slash.ini", L"slash"},
        {L"C:\\dir\\", L""},
        {L"", L""},
    };
    for (const TCase& c : cases) EXPECT_EQ(FileNameWithoutExt(c.Path), String(c.Name)) << String(c.Path);
}
