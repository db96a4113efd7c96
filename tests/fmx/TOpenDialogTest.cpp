// TOpenDialog in folder mode through a stand-in dialog service.
#include <gtest/gtest.h>

#include <optional>

#include "StandInServices.h"
#include "fmx/TOpenDialog.h"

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
        TStandInDialogService service;
        service.Answer = c.Answer;
        // The optional makes the registration conditional yet lets it last to the end of the case.
        // Declared after the service, it is destroyed before it.
        std::optional<TServiceScope<IFMXDialogService>> scope;
        if (c.Registered) scope.emplace(&service);
        TOpenDialog dialog(nullptr);
        dialog.SetTitle(L"Pick");
        dialog.SetInitialDir(L"C:\\start");
        dialog.SetFileName(L"C:\\before");

        EXPECT_EQ(dialog.Execute(), c.Executed);

        EXPECT_EQ(dialog.FileName(), String(c.FileName));
        if (c.Registered) {
            EXPECT_EQ(service.Title, String(L"Pick"));
            EXPECT_EQ(service.InitialFolder, String(L"C:\\start"));
        }
    }
}
