#include "app/CorvantaMain.h"

#include <memory>

#include "app/ProcessExit.h"
#include "app/TAppSettings.h"
#include "app/main_window/TForm1.h"
#include "fmx/TApplication.h"
#include "rtl/CommandLine.h"
#include "rtl/FileNames.h"

namespace {
// Holds the settings object for the rest of the process; AppSettings refers to it.
std::unique_ptr<TAppSettings> TheSettings;

void ShowStartError(const Exception& error) {
    try {
        Application->ShowException(error);
    } catch (...) {
        // Nothing is left that could show it; the exit code still says that the start failed.
    }
}
}  // namespace

int CorvantaMain() {
    try {
        const String exeName = ExtractFileName(ParamStr(0));
        const String settingsIniName = ChangeFileExt(exeName, L".ini");
        const String helpFileName = ChangeFileExt(exeName, L".chm");
        TheSettings = std::make_unique<TAppSettings>(L"Corvanta", L"1.0", settingsIniName, helpFileName);
        AppSettings = TheSettings.get();
        Application->Initialize();
        Application->SetTitle(L"kestrune Corvanta");
        Application->CreateForm<TForm1>();
        Application->Run();
    } catch (const Exception& error) {
        ShowStartError(error);
        return FailureExitCode;
    } catch (...) {
        ShowStartError(Exception(String()));
        return FailureExitCode;
    }
    return 0;
}
