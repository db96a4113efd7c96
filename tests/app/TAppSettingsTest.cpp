// The settings object: its folder under LOCALAPPDATA, the settings INI, the failures that end
// the process.
#include <gtest/gtest.h>

#include "AppTestEnvironment.h"
#include "ModalScript.h"
#include "app/TAppSettings.h"
#include "rtl/Environment.h"
#include "rtl/FileNames.h"
#include "rtl/FileSystem.h"

namespace {

// Builds the settings object on folders a test has prepared and checks what it leaves on disk, in
// memory and on screen. Making the object already creates its folder, so each test puts up
// TTestFolders, and any change to LOCALAPPDATA, before calling NewSettings. The two failure tests
// also need an exit trap and a modal script in place first: the script answers the message box,
// and the trap lets the end of the process be seen as a TProcessEnded exception and an exit code.
std::unique_ptr<TAppSettings> NewSettings() {
    return std::make_unique<TAppSettings>(L"Corvanta", L"1.0", L"my.paths.ini", L"my.paths.chm");
}

TEST(TAppSettingsTest, FirstStartMakesTheFolderAndReadsNoPaths) {
    TTestFolders folders;
    const auto settings = NewSettings();
    EXPECT_TRUE(std::filesystem::is_directory(folders.Local / L"Corvanta"));
    EXPECT_FALSE(std::filesystem::exists(folders.Local / L"Corvanta" / L"my.paths.ini"));
    EXPECT_EQ(settings->GetPaths(), L"");
    EXPECT_EQ(settings->GetName(), L"Corvanta");
    EXPECT_EQ(settings->GetVersion(), L"1.0");
    EXPECT_EQ(settings->GetHelpFile(), L"my.paths.chm");
    EXPECT_EQ(settings->Reserved(L"anything"), 0);
}

TEST(TAppSettingsTest, ReadsPathsOnceAndWritesThemBack) {
    TTestFolders folders;
    // The folder has to be there before the INI can be written into it, which also shows that an
    // existing folder is accepted.
    std::filesystem::create_directory(folders.Local / L"Corvanta");
    const auto ini = folders.Local / L"Corvanta" / L"my.paths.ini";
    WriteFileBytes(ini, "[config]\r\nPaths=C:\\before\r\n");

    const auto settings = NewSettings();
    EXPECT_EQ(settings->GetPaths(), L"C:\\before");
    EXPECT_EQ(settings->SetPaths(L"d:\\temp"), 0);
    EXPECT_EQ(settings->GetPaths(), L"d:\\temp");
    EXPECT_EQ(settings->WriteConfig(), 0);
    // Read back through a separate TIniFile, so the check sees the file and not the value the
    // settings object holds.
    EXPECT_EQ(TIniFile(PathText(ini)).ReadString(L"config", L"Paths", L"?"), L"d:\\temp");
}

TEST(TAppSettingsTest, WithoutLocalAppDataTheFolderIsAtTheRootOfTheCurrentDrive) {
    TTestFolders folders;
    UnsetEnvVar(L"LOCALAPPDATA");
    // With the variable gone only the part after it is left: a current folder of C:\work gives
    // C:\Corvanta.
    const String rootFolder = ExtractFileDrive(GetCurrentDir()) + L"\\Corvanta";
    // Stops here if the folder exists, since the removal at the end would otherwise delete
    // something this test did not make.
    ASSERT_FALSE(DirectoryExists(rootFolder)) << "left over from an earlier run: " << rootFolder;

    const auto settings = NewSettings();
    EXPECT_TRUE(DirectoryExists(rootFolder));
    std::filesystem::remove_all(rootFolder.str());
}

TEST(TAppSettingsTest, AFolderThatCannotBeMadeIsReportedAndEndsTheProcess) {
    TTestFolders folders;
    // The parent folder "missing" is never created, so making Corvanta inside it fails.
    const String folder = PathText(folders.Root / L"missing" / L"Corvanta");
    SetEnvVar(L"LOCALAPPDATA", PathText(folders.Root / L"missing"));
    TExitTrap exitTrap;
    std::vector<String> texts;
    {
        TModalScript script{[&](TForm& box) {
            // The texts are copied while the box is open; the checks run after it has gone.
            texts = TextsOf(box);
            ClickButton(box, L"&Ok");
        }};
        EXPECT_THROW(NewSettings(), TProcessEnded);
        EXPECT_EQ(script.Captions(), std::vector<String>{L"Corvanta"});
    }
    EXPECT_EQ(exitTrap.ExitCodes(), std::vector<int>{-1});
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"The directory " + folder + L" could not be created"), texts.end());
    EXPECT_FALSE(DirectoryExists(folder));
}

TEST(TAppSettingsTest, ASettingsWriteThatFailsIsReportedAndEndsTheProcess) {
    TTestFolders folders;
    const auto settings = NewSettings();
    // A folder of the INI's name: the write cannot create the file.
    const auto ini = folders.Local / L"Corvanta" / L"my.paths.ini";
    // Comes after NewSettings because create_directory makes one level only and needs the Corvanta
    // folder to exist.
    std::filesystem::create_directory(ini);
    TExitTrap exitTrap;
    std::vector<String> texts;
    {
        TModalScript script{[&](TForm& box) {
            texts = TextsOf(box);
            // Closes the box without its button; the process must end this way too.
            box.Close();
        }};
        EXPECT_THROW(settings->WriteConfig(), TProcessEnded);
    }
    EXPECT_EQ(exitTrap.ExitCodes(), std::vector<int>{-1});
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"Error writing configuration to file " + PathText(ini)), texts.end());
}

}  // namespace
