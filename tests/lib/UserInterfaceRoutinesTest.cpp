// The folder picker and clipboard routines through stand-in platform services.
#include <gtest/gtest.h>

#include "StandInServices.h"
#include "fmx/TTreeView.h"
#include "lib/UserInterfaceRoutines.h"

TEST(UserInterfaceRoutines, SelectFolderGivesTheChosenFolder) {
    TStandInDialogService dialogs;
    dialogs.Answer = L"D:\\chosen";
    const TServiceScope<IFMXDialogService> scope(&dialogs);
    String folder = L"C:\\old";

    EXPECT_EQ(SelectFolder(L"Pick the library", L"C:\\Lib", folder), 0);

    EXPECT_EQ(folder, String(L"D:\\chosen"));
    EXPECT_EQ(dialogs.Title, String(L"Pick the library"));
    EXPECT_EQ(dialogs.InitialFolder, String(L"C:\\Lib"));
}

// No answer is set, which stands for a cancelled dialog. The old folder is lost in this case.
TEST(UserInterfaceRoutines, SelectFolderCancelledEmptiesTheFolder) {
    TStandInDialogService dialogs;
    const TServiceScope<IFMXDialogService> scope(&dialogs);
    String folder = L"C:\\old";
    EXPECT_EQ(SelectFolder(L"Pick", L"C:\\", folder), -1);
    EXPECT_TRUE(folder.IsEmpty());
}

// The code is -1 as after a cancel, but the folder keeps its value. Copying returns 0 even with no
// clipboard service, so that code does not show whether the text arrived.
TEST(UserInterfaceRoutines, WithoutTheServicesNothingChanges) {
    String folder = L"C:\\old";
    EXPECT_EQ(SelectFolder(L"Pick", L"C:\\", folder), -1);
    EXPECT_EQ(folder, String(L"C:\\old"));
    EXPECT_EQ(CopyTextToClipboard(L"text"), 0);
}

TEST(UserInterfaceRoutines, CopyTextToClipboardPutsTheText) {
    TStandInClipboard clipboard;
    const TServiceScope<IFMXClipboardService> scope(&clipboard);
    EXPECT_EQ(CopyTextToClipboard(L"C:\\Lib;D:\\x"), 0);
    EXPECT_EQ(clipboard.Text, String(L"C:\\Lib;D:\\x"));
    TTreeView view(nullptr);
    EXPECT_EQ(TreeViewNoOp(&view), 0);
}
