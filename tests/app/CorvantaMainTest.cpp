// The program's start as WinMain runs it: settings, title, main window, message loop, and the
// exception guard that shows what went wrong during the start and returns the failure's code.
#include <gtest/gtest.h>

#include "AppTestEnvironment.h"
#include "ModalScript.h"
#include "app/CorvantaMain.h"
#include "app/ProcessExit.h"
#include "app/TAppSettings.h"
#include "app/main_window/TForm1.h"
#include "fmx/TApplication.h"

namespace {

// Folders is a member, so it is built before SetUp and goes after TearDown: the main window is
// deleted while its folders and LOCALAPPDATA are still those of the test.
class CorvantaMainTest : public testing::Test {
protected:
    void SetUp() override { DeleteIdeKeys(); }
    void TearDown() override {
        // The main window outlives CorvantaMain and is deleted here, before its keys are removed.
        // After a failed start there is none, and deleting null does nothing.
        delete Application->MainForm();
        DeleteIdeKeys();
    }
    static std::optional<TStoredValue> RowValue(int index) {
        return StoredValue(IdeKey + L"\\" + ExpectedRows[index].SubKey, ExpectedRows[index].ValueName);
    }

    TTestFolders Folders;
};

TEST_F(CorvantaMainTest, StartsTheMainWindowAndReturnsZeroWhenItCloses) {
    SeedValue(IdeKey + L"\\Library\\Win32", L"Search Path", L"C:\\start");
    String caption, row;
    {
        TModalScript script{[&](TForm& form) {
            caption = form.Caption();
            // The cast to a reference throws when another window comes up instead, such as the box
            // that shows an error.
            row = dynamic_cast<TForm1&>(form).edtDelphiSearchPathWin32->Text();
            form.Close();
        }};
        EXPECT_EQ(CorvantaMain(), 0);
    }
    EXPECT_EQ(caption, L"Corvanta v1.0");
    EXPECT_EQ(row, L"C:\\start");
    EXPECT_EQ(Application->Title(), L"kestrune Corvanta");
    // ASSERT, since the next check goes through the pointer.
    ASSERT_NE(AppSettings, nullptr);
    EXPECT_EQ(AppSettings->GetHelpFile(), L"app_tests.chm");
    EXPECT_TRUE(std::filesystem::is_directory(Folders.Local / L"Corvanta"));
    // The start makes the settings folder but writes no ini file into it.
    EXPECT_FALSE(std::filesystem::exists(Folders.Local / L"Corvanta" / L"app_tests.ini"));
}

TEST_F(CorvantaMainTest, AValueThatIsNotAStringIsShownAndTheStartFails) {
    // The seeds are a row before the bad value (index 0), the bad value itself (index 3) and a row
    // after it (index 6). Both texts are stored as REG_EXPAND_SZ because the window writes REG_SZ:
    // writing back even the same text would show as a changed type.
    SeedValue(IdeKey + L"\\Library\\Win32", L"Search Path", L"a;b", TRegDataType::rdExpandString);
    SeedInteger(IdeKey + L"\\C++\\Paths\\Win32", L"IncludePath", 7);
    SeedValue(IdeKey + L"\\C++\\Paths\\Win64", L"LibraryPath", L"C:\\after", TRegDataType::rdExpandString);
    std::vector<String> texts;
    {
        TModalScript script{[&](TForm& box) {
            texts = TextsOf(box);
            box.Close();
        }};
        EXPECT_EQ(CorvantaMain(), FailureExitCode);
        // Exactly one modal window came up, the error box; the main window was not among them.
        EXPECT_EQ(script.Captions(), std::vector<String>{L"kestrune Corvanta"});
    }
    EXPECT_EQ(std::count(texts.begin(), texts.end(), L"Invalid data type for 'IncludePath'"), 1);
    EXPECT_EQ(Application->MainForm(), nullptr);
    // The rows before it were read, those after it never: nothing was written.
    EXPECT_EQ(RowValue(0), (TStoredValue{TRegDataType::rdExpandString, L"a;b"}));
    EXPECT_EQ(RowValue(6), (TStoredValue{TRegDataType::rdExpandString, L"C:\\after"}));
}

TEST_F(CorvantaMainTest, AVersionIniThatCannotBeWrittenIsShownAndTheStartFails) {
    const auto versionIni = Folders.Work / L"app_tests.ini";
    // A folder that has the ini file's name, in the current folder, makes writing the file fail.
    std::filesystem::create_directory(versionIni);
    std::vector<String> texts;
    {
        TModalScript script{[&](TForm& box) {
            texts = TextsOf(box);
            box.Close();
        }};
        EXPECT_EQ(CorvantaMain(), FailureExitCode);
    }
    EXPECT_EQ(std::count(texts.begin(), texts.end(), L"Unable to write to " + PathText(versionIni)), 1);
    EXPECT_EQ(Application->MainForm(), nullptr);
}

}  // namespace
