// TReplacingFile on real files of the test's Wine prefix: a completed write replaces the
// target whole; every failure keeps the target byte for byte, leaves no temporary file and
// names the target, never the temporary file.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "TestFiles.h"
#include "rtl/Encoding.h"
#include "rtl/Exception.h"
#include "rtl/ReplacingFile.h"
#include "rtl/StreamWriter.h"

namespace {

// The names of the folder's entries.
std::vector<std::wstring> EntryNames(const String& folder) {
    std::vector<std::wstring> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.str())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

void WriteText(const String& fileName, const wchar_t* text) {
    TStreamWriter writer(fileName, false, TEncoding::ASCII());
    writer.Write(text);
    writer.Close();
}

}  // namespace

TEST(TReplacingFile, ACompletedWriteReplacesTheTargetWhole) {
    TempFolder folder;
    const String target = folder / L"Backup.reg";
    WriteFileBytes(target, AsciiBytes("a much longer previous content"));

    TReplacingFile file(target);
    file.Write([](const String& fileName) { WriteText(fileName, L"new"); });

    EXPECT_EQ(ReadFileBytes(target), AsciiBytes("new"));
    EXPECT_EQ(EntryNames(folder.Path()), std::vector<std::wstring>{L"Backup.reg"});
}

TEST(TReplacingFile, AFailedReplacementKeepsTheTargetAndNamesIt) {
    // Each case prepares the folder and writes; the error must begin with Expected (the
    // target's name in it), the target must keep its bytes and no other file may be left.
    struct Case {
        const char* Name;
        std::function<void(const TempFolder&, const String& target)> Prepare;
        std::function<void(const String& fileName)> Write;
        const wchar_t* Expected;  // "%s": the target's name
    };
    const auto writeAfterClose = [](const String& fileName) {
        // The writer's own write error, which names the file it writes.
        TStreamWriter writer(fileName, false, TEncoding::ASCII());
        writer.Close();
        writer.Write(L"late");
    };
    const Case cases[] = {
        {"a read-only target", [](const TempFolder&, const String& target) {
             ASSERT_TRUE(SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY));
         },
         [](const String& fileName) { WriteText(fileName, L"new"); }, L"Cannot create file \"%s\"."},
        {"a write error", nullptr, writeAfterClose, L"Cannot write to file \"%s\"."},
        {"an error of the caller", nullptr,
         [](const String&) { throw ERegistryException(L"Invalid data type for 'x'"); }, L"Invalid data type for 'x'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TempFolder folder;
        const String target = folder / L"Backup.reg";
        WriteFileBytes(target, AsciiBytes("previous"));
        if (c.Prepare) c.Prepare(folder, target);

        try {
            TReplacingFile file(target);
            file.Write(c.Write);
            ADD_FAILURE() << "the replacement raised nothing";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message().Pos(FormatText(c.Expected, {target})), 1) << e.Message();
        }

        EXPECT_EQ(ReadFileBytes(target), AsciiBytes("previous"));
        EXPECT_EQ(EntryNames(folder.Path()), std::vector<std::wstring>{L"Backup.reg"});
        SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

TEST(TReplacingFile, AFolderThatTakesNoFileGivesTheCreateErrorOfTheTarget) {
    TempFolder folder;
    WriteFileBytes(folder / L"plain", AsciiBytes("x"));
    std::filesystem::create_directories((folder / L"Folder.reg").str());
    // Below a regular file no file can be made; a folder of the target's name cannot be replaced.
    for (const String& target : {folder / L"plain\\Backup.reg", folder / L"Folder.reg"}) {
        SCOPED_TRACE(target);
        try {
            TReplacingFile file(target);
            file.Write([](const String& fileName) { WriteText(fileName, L"new"); });
            ADD_FAILURE() << "the replacement raised nothing";
        } catch (const EFCreateError& e) {
            EXPECT_EQ(e.Message().Pos(L"Cannot create file \"" + target + L"\"."), 1) << e.Message();
        }
        EXPECT_EQ(EntryNames(folder.Path()), (std::vector<std::wstring>{L"Folder.reg", L"plain"}));
    }
    EXPECT_TRUE(std::filesystem::is_empty((folder / L"Folder.reg").str()));
}
