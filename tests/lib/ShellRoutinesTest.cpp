// RunShell against the shell of the test's Wine prefix; ShowMsg through the modal test hook.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "BoxInput.h"
#include "ModalScript.h"
#include "fmx/TLabel.h"
#include "lib/ShellRoutines.h"

namespace {

// A folder of its own under the temporary folder, removed with what the test put in it.
class TScratchFolder {
public:
    TScratchFolder() {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        FPath = String(temp) + L"CorvantaShellTest" + IntToStr(GetCurrentProcessId());
        CreateDirectoryW(FPath.c_str(), nullptr);
    }
    ~TScratchFolder() {
        for (const String& file : FFiles) DeleteFileW(File(file).c_str());
        RemoveDirectoryW(FPath.c_str());
    }
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    const String& Path() const { return FPath; }
    String File(const String& name) const { return FPath + L"\\" + name; }
    // The file will be removed with the folder.
    String Track(const String& name) {
        FFiles.push_back(name);
        return File(name);
    }

private:
    String FPath;
    std::vector<String> FFiles;
};

bool WaitForFile(const String& path) {
    for (int i = 0; i < 100; ++i) {
        if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
        Sleep(100);
    }
    return false;
}

}  // namespace

TEST(RunShell, AFileTheShellCannotOpenGivesMinusOneAndShowsNothing) {
    TScratchFolder folder;
    const String noVerb = folder.Track(L"data.corvantanoverb");
    std::ofstream(std::filesystem::path(noVerb.str())) << "x";
    struct TCase {
        const char* Name;
        String File;
    };
    const TCase cases[] = {
        {"missing file", folder.File(L"missing.chm")},
        {"file type without an open verb", noVerb},
    };
    TModalScript noWindow{};  // any box shown fails the test
    TForm form(nullptr);       // shown nowhere: it has no native window handle
    for (const TCase& c : cases) {
        EXPECT_EQ(RunShell(form.Handle(), L"open", c.File, std::nullopt, std::nullopt, SW_SHOWNORMAL), -1) << c.Name;
    }
}

TEST(RunShell, HandsTheParametersAndTheFolderToTheShell) {
    TScratchFolder folder;
    const String written = folder.Track(L"written.txt");
    TWinWindowHandle noWindow;

    EXPECT_EQ(RunShell(&noWindow, L"open", L"cmd.exe", String(L"/c echo ok>written.txt"), folder.Path(), SW_HIDE), 0);

    ASSERT_TRUE(WaitForFile(written)) << "cmd ran in the folder with the parameters";
}

TEST(ShowMsg, ShowsTheTextInThePlainMessageBoxAndGivesZero) {
    for (const String& text : {String(L"The file Backup.reg has been created."), String()}) {
        String shown = L"(not shown)";
        TModalScript answers{[&](TForm& form) {
            shown = dynamic_cast<const TLabel*>(form.FindComponent(L"lblMessage"))->Text();
            dynamic_cast<TButton*>(form.FindComponent(L"btnOk"))->Click();
        }};
        EXPECT_EQ(ShowMsg(text), 0);
        EXPECT_EQ(shown, text);
    }
}
