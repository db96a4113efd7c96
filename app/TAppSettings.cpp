#include "app/TAppSettings.h"

#include "app/ProcessExit.h"
#include "lib/ShellRoutines.h"
#include "lib/TLwDialog.h"
#include "rtl/Environment.h"
#include "rtl/FileSystem.h"

TAppSettings* AppSettings = nullptr;

namespace {
const wchar_t* const ConfigSection = L"config";
const wchar_t* const PathsKey = L"Paths";
}  // namespace

TAppSettings::TAppSettings(String productName, String versionText, String iniFileName, String helpFileName)
    : FProductName(std::move(productName)), FVersionText(std::move(versionText)),
      FHelpFileName(std::move(helpFileName)) {
    // Without LOCALAPPDATA this is "\Corvanta": the root of the current drive.
    const String folder = GetEnvVar(L"LOCALAPPDATA") + L"\\" + FProductName;
    if (!DirectoryExists(folder)) CreateDir(folder);
    if (!DirectoryExists(folder)) {
        auto dialog = std::make_unique<TLwDialog>();
        dialog->ShowDirectoryNotCreated(FProductName, folder);
        dialog->Release();
        dialog.reset();
        EndProcess(FailureExitCode);
    }
    FIniFile = std::make_unique<TIniFile>(folder + L"\\" + iniFileName);
    FPaths = FIniFile->ReadString(ConfigSection, PathsKey, String());
}

TAppSettings::~TAppSettings() = default;

int TAppSettings::WriteConfig() {
    bool written = false;
    try {
        FIniFile->WriteString(ConfigSection, PathsKey, FPaths);
        written = true;
    } catch (...) {
        // Any error of the write ends the program below, once the handler is left.
    }
    if (!written) {
        ShowMsg(L"Error writing configuration to file " + FIniFile->FileName());
        EndProcess(FailureExitCode);
    }
    return 0;
}
