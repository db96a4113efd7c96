// The main window's help, About and version-INI commands.
#include "app/TAppSettings.h"
#include "app/main_window/TForm1.h"
#include "fmx/TApplication.h"
#include "lib/ShellRoutines.h"
#include "lib/TLwAbout.h"
#include "lib/TLwDialog.h"
#include "rtl/CommandLine.h"
#include "rtl/FileNames.h"
#include "rtl/FileSystem.h"

namespace {

// Shows the About box for the owner, then releases and frees it.
void ShowAbout(TComponent* owner, const String& productName, const String& versionText, TCustomImageList* imageList) {
    auto about = std::make_unique<TLwAbout>(owner, productName, versionText, imageList, 0);
    about->ShowModal();
    about->Release();
}

}  // namespace

void TForm1::actionHelpExecute(TObject*) {
    // Beside the executable, whatever the current folder.
    const String helpPath = ExtractFileDir(ParamStr(0)) + L"\\" + AppSettings->GetHelpFile();
    if (!FileExists(helpPath)) {
        TLwDialog dialog;
        dialog.ShowFileNotExists(AppSettings->GetName(), helpPath);
        dialog.Release();
        return;
    }
    if (RunShell(Handle(), L"open", helpPath, std::nullopt, std::nullopt, ShowNormal) != 0) {
        TLwDialog dialog;
        dialog.ShowShellExecuteError(AppSettings->GetName(), L"open", L"Error to execute open chm file: " + helpPath);
        dialog.Release();
    }
}

void TForm1::actionAboutExecute(TObject*) {
    ShowAbout(this, AppSettings->GetName(), AppSettings->GetVersion(), pImageList);
}

void TForm1::Button1Click(TObject*) { ShowAbout(Application, L"Corvanta", L"v1.0", pImageList); }

void TForm1::pLinkLabelClick(TObject*) {
    const String iniPath = GetCurrentDir() + L"\\" + FIniFileName;
    if (RunShell(Handle(), L"open", iniPath, std::nullopt, std::nullopt, ShowNormal) != 0) {
        TLwDialog dialog;
        dialog.ShowMessageOk(AppSettings->GetName(), L"Error al abrir el archivo " + FIniFileName);
        dialog.Release();
    }
}

void TForm1::Label1Click(TObject*) {}
