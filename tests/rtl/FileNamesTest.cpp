/*
 * Pins down how a path is split into name, folder, extension and drive, and how an extension is
 * replaced. The tests work on the text alone and create no files.
 */
#include <gtest/gtest.h>

#include "rtl/FileNames.h"

TEST(FileNames, PartsOfAPath) {
    struct Case {
        const wchar_t* path;
        const wchar_t* name;
        // filePath keeps its closing separator, so filePath followed by name gives the whole path
        // again. dir drops the backslash except at a drive's root, where C: alone would mean the
        // current folder of that drive.
        const wchar_t* filePath;
        const wchar_t* dir;
        // A dot counts only behind the last separator: C:\a.d\b has no extension, while .txt is
        // all extension.
        const wchar_t* ext;
        const wchar_t* drive;
    } cases[] = {
        {L"C:\\dir\\app.exe", L"app.exe", L"C:\\dir\\", L"C:\\dir", L".exe", L"C:"},
        {L"C:\\app.exe", L"app.exe", L"C:\\", L"C:\\", L".exe", L"C:"},
        {L"C:\\a.d\\b", L"b", L"C:\\a.d\\", L"C:\\a.d", L"", L"C:"},
        {L"my.paths.exe", L"my.paths.exe", L"", L"", L".exe", L""},
        {L".txt", L".txt", L"", L"", L".txt", L""},
        {L"name.", L"name.", L"", L"", L".", L""},
        {L"C:x.ini", L"x.ini", L"C:", L"C:", L".ini", L"C:"},
        {L"\\\\server\\share\\dir\\f.reg", L"f.reg", L"\\\\server\\share\\dir\\", L"\\\\server\\share\\dir", L".reg",
         L"\\\\server\\share"},
        {L"x\\y", L"y", L"x\\", L"x", L"", L""},
        {L"", L"", L"", L"", L"", L""},
    };
    for (const Case& c : cases) {
        const String path(c.path);
        EXPECT_EQ(ExtractFileName(path), String(c.name)) << path;
        EXPECT_EQ(ExtractFilePath(path), String(c.filePath)) << path;
        EXPECT_EQ(ExtractFileDir(path), String(c.dir)) << path;
        EXPECT_EQ(ExtractFileExt(path), String(c.ext)) << path;
        EXPECT_EQ(ExtractFileDrive(path), String(c.drive)) << path;
    }
}

TEST(FileNames, ChangeFileExtReplacesOnlyTheLastExtension) {
    // The text from the file name's last dot is replaced, so my.paths.exe becomes my.paths.chm. In
    // C:\dir.d\file the dot belongs to the folder, and the new extension is appended.
    struct Case { const wchar_t* name; const wchar_t* extension; const wchar_t* expected; } cases[] = {
        {L"Corvanta.exe", L".ini", L"Corvanta.ini"},
        {L"my.paths.exe", L".chm", L"my.paths.chm"},
        {L"README", L".ini", L"README.ini"},
        {L"C:\\dir.d\\file", L".ini", L"C:\\dir.d\\file.ini"},
        {L".ini", L".chm", L".chm"},
    };
    for (const Case& c : cases) EXPECT_EQ(ChangeFileExt(c.name, c.extension), String(c.expected)) << String(c.name);
}
