/*
 * Checks existence queries, folder creation and the current folder against real files in a
 * temporary folder. Failure is reported by a false result, and the tests then confirm that nothing
 * was changed.
 */
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "rtl/FileSystem.h"

TEST(FileSystem, FileAndFolderExistence) {
    TempFolder folder;
    WriteFileBytes(folder / L"file.ini", AsciiBytes("x"));
    // The last case looks beneath a plain file, which has to count as absent for both queries.
    struct Case { String path; bool file; bool directory; } cases[] = {
        {folder / L"file.ini", true, false},
        {folder.Path(), false, true},
        {folder / L"missing", false, false},
        {folder / L"file.ini\\below", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileExists(c.path), c.file) << c.path;
        EXPECT_EQ(DirectoryExists(c.path), c.directory) << c.path;
    }
}

TEST(FileSystem, CreateDirMakesOneLevelOnly) {
    TempFolder folder;
    EXPECT_TRUE(CreateDir(folder / L"Corvanta"));
    EXPECT_TRUE(DirectoryExists(folder / L"Corvanta"));
    EXPECT_FALSE(CreateDir(folder / L"Corvanta")) << "already there";
    EXPECT_FALSE(CreateDir(folder / L"missing\\Corvanta")) << "its parent is missing";
    EXPECT_FALSE(DirectoryExists(folder / L"missing"));
}

TEST(FileSystem, CurrentDirFollowsSetCurrentDir) {
    TempFolder folder;
    // The current folder belongs to the whole process, so it is put back at the end. Windows also
    // refuses to remove a folder while it is a process's current one.
    const String previous = GetCurrentDir();
    ASSERT_TRUE(SetCurrentDir(folder.Path()));
    EXPECT_EQ(GetCurrentDir(), folder.Path());
    // A failed change must leave the earlier folder in force.
    EXPECT_FALSE(SetCurrentDir(folder / L"missing"));
    EXPECT_EQ(GetCurrentDir(), folder.Path());
    ASSERT_TRUE(SetCurrentDir(L"C:\\"));
    EXPECT_EQ(GetCurrentDir(), String(L"C:\\")) << "a drive's root keeps its backslash";
    SetCurrentDir(previous);
}
