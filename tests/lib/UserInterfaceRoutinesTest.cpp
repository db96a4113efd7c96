// The folder picker and clipboard routines through stand-in platform services.
#include <gtest/gtest.h>

#include "fmx/PlatformServices.h"
#include "fmx/TTreeView.h"
#include "lib/UserInterfaceRoutines.h"

namespace {

class TFakeDialogService : public IFMXDialogService {
public:
    bool Choose = true;
    String Title, InitialFolder;

    bool SelectFolder(const String& title, const String& initialFolder, String& folder) override {
        Title = title;
        InitialFolder = initialFolder;
        if (Choose) folder = L"D:\\chosen";
        return Choose;
    }
};

class TFakeClipboard : public IFMXClipboardService {
public:
    String Text = L"empty";
    String GetClipboard() override { return Text; }
    void SetClipboard(const String& text) override { Text = text; }
};

// Registers a service for the length of a test.
template <class I>
class TServiceScope {
public:
    explicit TServiceScope(I* service) { TPlatformServices::Current().AddPlatformService<I>(service); }
    ~TServiceScope() { TPlatformServices::Current().RemovePlatformService<I>(); }
    TServiceScope(const TServiceScope&) = delete;
    TServiceScope& operator=(const TServiceScope&) = delete;
};

}  // namespace

TEST(UserInterfaceRoutines, SelectFolderGivesTheChosenFolder) {
    TFakeDialogService dialogs;
    const TServiceScope<IFMXDialogService> scope(&dialogs);
    String folder = L"C:\\old";

    EXPECT_EQ(SelectFolder(L"Pick the library", L"C:\\Lib", folder), 0);

    EXPECT_EQ(folder, String(L"D:\\chosen"));
    EXPECT_EQ(dialogs.Title, String(L"Pick the library"));
    EXPECT_EQ(dialogs.InitialFolder, String(L"C:\\Lib"));
}

TEST(UserInterfaceRoutines, SelectFolderCancelledEmptiesTheFolder) {
    TFakeDialogService dialogs;
    dialogs.Choose = false;
    const TServiceScope<IFMXDialogService> scope(&dialogs);
    String folder = L"C:\\old";
    EXPECT_EQ(SelectFolder(L"Pick", L"C:\\", folder), -1);
    EXPECT_TRUE(folder.IsEmpty());
}

TEST(UserInterfaceRoutines, WithoutTheServicesNothingChanges) {
    String folder = L"C:\\old";
    EXPECT_EQ(SelectFolder(L"Pick", L"C:\\", folder), -1);
    EXPECT_EQ(folder, String(L"C:\\old"));
    EXPECT_EQ(CopyTextToClipboard(L"text"), 0);
}

TEST(UserInterfaceRoutines, CopyTextToClipboardPutsTheText) {
    TFakeClipboard clipboard;
    const TServiceScope<IFMXClipboardService> scope(&clipboard);
    EXPECT_EQ(CopyTextToClipboard(L"C:\\Lib;D:\\x"), 0);
    EXPECT_EQ(clipboard.Text, String(L"C:\\Lib;D:\\x"));
    TTreeView view(nullptr);
    EXPECT_EQ(TreeViewNoOp(&view), 0);
}
