// TOpenDialog in folder mode through a stand-in dialog service.
#include <gtest/gtest.h>

#include "fmx/PlatformServices.h"
#include "fmx/TOpenDialog.h"

namespace {

class TRecordingDialogService : public IFMXDialogService {
public:
    const wchar_t* Answer = nullptr;  // none: the user cancels
    String Title, InitialFolder;

    bool SelectFolder(const String& title, const String& initialFolder, String& folder) override {
        Title = title;
        InitialFolder = initialFolder;
        if (!Answer) return false;
        folder = Answer;
        return true;
    }
};

}  // namespace

TEST(TOpenDialog, ExecuteHandsTitleAndFolderToTheServiceAndKeepsTheChoice) {
    struct TCase {
        const char* Name;
        bool Registered;
        const wchar_t* Answer;
        bool Executed;
        const wchar_t* FileName;
    } cases[] = {
        {"chosen", true, L"C:\\picked", true, L"C:\\picked"},
        {"cancelled", true, nullptr, false, L"C:\\before"},
        {"no dialog service", false, nullptr, false, L"C:\\before"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TRecordingDialogService service;
        service.Answer = c.Answer;
        if (c.Registered) TPlatformServices::Current().AddPlatformService<IFMXDialogService>(&service);
        TOpenDialog dialog(nullptr);
        dialog.SetTitle(L"Pick");
        dialog.SetInitialDir(L"C:\\start");
        dialog.SetFileName(L"C:\\before");

        EXPECT_EQ(dialog.Execute(), c.Executed);

        TPlatformServices::Current().RemovePlatformService<IFMXDialogService>();
        EXPECT_EQ(dialog.FileName(), String(c.FileName));
        if (c.Registered) {
            EXPECT_EQ(service.Title, String(L"Pick"));
            EXPECT_EQ(service.InitialFolder, String(L"C:\\start"));
        }
    }
}
