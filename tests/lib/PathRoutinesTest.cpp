// The path, file-name and mask routines and the small placeholders.
#include <gtest/gtest.h>

#include "lib/PathRoutines.h"
#include "lib/PlaceholderRoutines.h"
#include "rtl/Exception.h"
#include "rtl/FileSystem.h"

// Tables of cases drive these tests, each row holding its input or result beside the expected
// value, with the row's name or input printed on failure. Most routines get literal text, so their
// results are fixed. The home folder depends on the account, so it is checked by its properties
// instead of by a full path. The last test pins the constant or trivial routines to exact values.
TEST(PathRoutines, DrivesAndExtensions) {
    const struct {
        const char* Name;
        // Each result is computed while the table is built, so the loop below only compares
        // strings.
        String Result;
        const wchar_t* Expected;
    } cases[] = {
        {"DefaultRootPath", DefaultRootPath(), L"c:\\"},
        {"PathDrive of a drive path", PathDrive(L"C:\\x\\y"), L"C:"},
        {"PathDrive of a UNC path", PathDrive(L"\\\\server\\share\\x\\y"), L"\\\\server\\share"},
        {"PathDrive of a relative path", PathDrive(L"x\\y"), L""},
        {"PathDriveRoot of a drive path", PathDriveRoot(L"C:\\x\\y"), L"C:\\"},
        {"PathDriveRoot of a UNC path", PathDriveRoot(L"\\\\server\\share\\x"), L"\\\\server\\share\\"},
        {"PathDriveRoot of a relative path", PathDriveRoot(L"x\\y"), L"\\"},
        {"FileExtWithoutDot", FileExtWithoutDot(L"C:\\a\\b.txt"), L"txt"},
        {"FileExtWithoutDot of a dotted folder", FileExtWithoutDot(L"C:\\a.d\\b"), L""},
        {"FileExtWithoutDot of a final dot", FileExtWithoutDot(L"C:\\a\\b."), L""},
        {"FileExtWithoutDot of the empty path", FileExtWithoutDot(L""), L""},
        {"FileExtWithoutDot of a dot name", FileExtWithoutDot(L".txt"), L"txt"},
        {"FileExtWithoutDot of two extensions", FileExtWithoutDot(L"a.tar.gz"), L"gz"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.Result, String(c.Expected)) << c.Name;
}

TEST(PathRoutines, UserHomePathIsTheRoamingFolder) {
    const String home = UserHomePath();
    EXPECT_FALSE(home.IsEmpty());
    EXPECT_TRUE(DirectoryExists(home)) << home;
    // SubString counts from 1, so the last seven characters start at Length() - 6: in a path of 20
    // characters they are 14 to 20.
    EXPECT_EQ(home.SubString(home.Length() - 6, 7), String(L"Roaming")) << home;
}

TEST(PathRoutines, MatchesFileMask) {
    // A name without a dot can match a mask that has an extension, but the part before the dot
    // still counts: README matches R*.txt and not X*.txt. A folder in front of the mask does not
    // prevent a match.
    const struct {
        const wchar_t* Name;
        const wchar_t* Mask;
        bool CaseSensitive;
        bool Matches;
    } cases[] = {
        {L"README", L"*.txt", false, true},       {L"notes.md", L"*.txt", false, false},
        {L"A.TXT", L"*.txt", false, true},        {L"A.TXT", L"*.txt", true, false},
        {L"README", L"C:\\docs\\R*.txt", false, true}, {L"README", L"X*.txt", false, false},
        {L"a.txt", L"?.txt", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchesFileMask(c.Name, c.Mask, c.CaseSensitive), c.Matches) << String(c.Name) << " " << String(c.Mask);
    }
    // An unclosed bracket is an error in the mask and throws; it is not reported as a plain
    // mismatch.
    EXPECT_THROW(MatchesFileMask(L"a.txt", L"[a", false), EMaskException);
}

TEST(PlaceholderRoutines, ReturnTheirFixedValues) {
    EXPECT_EQ(YesNoText(true), String(L"Yes"));
    EXPECT_EQ(YesNoText(false), String(L"No"));
    EXPECT_EQ(LesserInt(-1, 0), -1);
    EXPECT_EQ(LesserInt(3, 3), 3);
    EXPECT_EQ(LesserInt(5, 2), 2);
    EXPECT_TRUE(AlwaysTrue1(L""));
    EXPECT_TRUE(AlwaysTrue2(L"x"));
    EXPECT_EQ(AlwaysZero(L"x"), 0);
}
