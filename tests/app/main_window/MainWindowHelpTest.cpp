// The main window's help, About and version-INI commands, with the shell observed and the
// boxes answered through the modal test hook.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "MainWindowTest.h"
#include "ShellCalls.h"
#include "controls/tkrlabel_class.h"
#include "fmx/Presentation.h"
#include "fmx/TApplication.h"
#include "rtl/CommandLine.h"
#include "rtl/FileNames.h"

namespace {

constexpr std::intptr_t ShellFailed = 2;  // ERROR_FILE_NOT_FOUND

// A stand-in for the main window's native window, with a made-up HWND: the shell calls must
// name it as their owner window.
class TStandInWindow : public IPresentation {
public:
    void ObjectChanged(TFmxObject&, TChange) override {}
    TWindowHandle* Handle() override { return &FHandle; }
    static void* Wnd() { return reinterpret_cast<void*>(std::uintptr_t{0x5150}); }

private:
    TWinWindowHandle FHandle{Wnd()};
};

// The help file the window looks for: beside the test program, named by the settings.
String HelpPathBesideTheProgram() { return ExtractFileDir(ParamStr(0)) + L"\\app_tests.chm"; }

// A help file beside the program for as long as the object lives.
class THelpFileBesideTheProgram {
public:
    THelpFileBesideTheProgram() { WriteFileBytes(Path(), "ITSF"); }
    ~THelpFileBesideTheProgram() { std::filesystem::remove(Path()); }
    THelpFileBesideTheProgram(const THelpFileBesideTheProgram&) = delete;
    THelpFileBesideTheProgram& operator=(const THelpFileBesideTheProgram&) = delete;
    static std::filesystem::path Path() { return std::filesystem::path(HelpPathBesideTheProgram().str()); }
};

// What a box showed: its caption and its first label's text; the step closes it.
struct TShownBox {
    String Caption;
    String Text;
};
TModalScript::TStep Record(TShownBox& shown) {
    return [&shown](TForm& form) {
        shown.Caption = form.Caption();
        for (int i = 0; i < form.ChildrenCount(); ++i) {
            if (auto* label = dynamic_cast<TkrLabel*>(form.Children(i))) {
                shown.Text = label->Text();
                break;
            }
        }
        form.Close();
    };
}

// The one shell call a command made: "open" on the file for the main window, no parameters or
// folder, shown normally.
void ExpectOpened(const TShellCalls& shell, const String& file) {
    ASSERT_EQ(shell.Calls().size(), 1u);
    const TShellCall& call = shell.Calls()[0];
    EXPECT_EQ(call.Window, TStandInWindow::Wnd());
    EXPECT_EQ(call.Verb, String(L"open"));
    EXPECT_EQ(call.File, file);
    EXPECT_FALSE(call.Parameters.has_value());
    EXPECT_FALSE(call.Folder.has_value());
    EXPECT_EQ(call.ShowCommand, ShowNormal);
}

}  // namespace

TEST_F(MainWindowTest, HelpWithoutItsFileSaysSoAndCallsNoShell) {
    ASSERT_FALSE(std::filesystem::exists(THelpFileBesideTheProgram::Path()));
    // A help file in the current folder is not the one looked for.
    WriteFileBytes(Folders.Work / "app_tests.chm", "ITSF");
    CreateForm();
    TShellCalls shell;
    TShownBox shown;
    TModalScript script{Record(shown)};
    Form->actionHelp->Execute();
    EXPECT_EQ(shown.Caption, String(L"Corvanta"));
    EXPECT_EQ(shown.Text, L"The file " + HelpPathBesideTheProgram() + L" not exists");
    EXPECT_TRUE(shell.Calls().empty());
}

TEST_F(MainWindowTest, HelpHandsTheFileBesideTheProgramToTheShell) {
    THelpFileBesideTheProgram helpFile;
    CreateForm().SetPresentation(std::make_unique<TStandInWindow>());
    TShellCalls shell;
    TModalScript noBox{};
    Form->actionHelp->Execute();
    ExpectOpened(shell, HelpPathBesideTheProgram());
}

TEST_F(MainWindowTest, HelpThatTheShellCannotOpenShowsTheShellError) {
    THelpFileBesideTheProgram helpFile;
    CreateForm();
    TShellCalls shell(ShellFailed);
    TShownBox shown;
    TModalScript script{Record(shown)};
    Form->actionHelp->Execute();
    EXPECT_EQ(shown.Caption, String(L"Corvanta"));
    EXPECT_EQ(shown.Text, L"Shellexecute error open Error to execute open chm file: " + HelpPathBesideTheProgram());
}

TEST_F(MainWindowTest, TheMenuAndTheButtonShowTheAboutBoxWithTheirVersionLinesAndOwners) {
    CreateForm();
    struct TCase {
        const char* Name;
        std::function<void()> Command;
        const wchar_t* VersionLine;
        TComponent* Owner;
    };
    const TCase cases[] = {
        {"Help > About", [this] { Form->actionAbout->Execute(); }, L"version 1.0", Form.get()},
        {"Abo&ut", [this] { Form->Button1->Click(); }, L"version v1.0", Application},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<String> texts;
        TComponent* owner = nullptr;
        const int ownedBefore = c.Owner->ComponentCount();
        TModalScript script{[&](TForm& about) {
            texts = TextsOf(about);
            owner = about.Owner();
            ClickButton(about, L"&Close");
        }};
        c.Command();
        EXPECT_EQ(script.Captions(), std::vector<String>{L"About me"});
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[0], String(L"Corvanta"));
        EXPECT_EQ(texts[1], String(c.VersionLine));
        EXPECT_EQ(owner, c.Owner);
        // The box went with its handler, out of its owner's list.
        EXPECT_EQ(c.Owner->ComponentCount(), ownedBefore);
    }
    EXPECT_TRUE(Exceptions.Messages().empty());
}

TEST_F(MainWindowTest, TheIniLinkOpensTheVersionIniOfTheCurrentFolder) {
    CreateForm().SetPresentation(std::make_unique<TStandInWindow>());
    TShellCalls shell;
    TModalScript noBox{};
    Form->pLinkLabel->Click();
    ExpectOpened(shell, PathText(Folders.Work) + L"\\app_tests.ini");
}

TEST_F(MainWindowTest, AnIniLinkTheShellCannotOpenNamesTheFileWithoutItsFolder) {
    CreateForm();
    TShellCalls shell(ShellFailed);
    TShownBox shown;
    TModalScript script{Record(shown)};
    Form->pLinkLabel->Click();
    EXPECT_EQ(shown.Caption, String(L"Corvanta"));
    EXPECT_EQ(shown.Text, String(L"Error al abrir el archivo app_tests.ini"));
}
