#pragma once
// TAppSettings: the process-wide settings: the product name and version that the windows
// show, the help file's name, and the settings INI %LOCALAPPDATA%\{product}\{ini name} with
// its one key, "Paths" of section "config". The constructor makes sure the folder exists
// (one level); when it cannot be made, the user is told and the process ends with -1.
#include <memory>

#include "rtl/IniFiles.h"
#include "rtl/String.h"

class TAppSettings {
public:
    // The INI and help names are file names without a folder.
    TAppSettings(String productName, String versionText, String iniFileName, String helpFileName);
    ~TAppSettings();
    TAppSettings(const TAppSettings&) = delete;
    TAppSettings& operator=(const TAppSettings&) = delete;

    String GetName() const { return FProductName; }
    String GetVersion() const { return FVersionText; }
    String GetHelpFile() const { return FHelpFileName; }
    String GetPaths() const { return FPaths; }
    int SetPaths(String paths) {
        FPaths = std::move(paths);
        return 0;
    }
    // Writes "Paths" to the settings INI. When the write fails: a message, then the process
    // ends with -1; so it returns only after a successful write. 0.
    int WriteConfig();
    // Takes a text and does nothing with it; always 0.
    int Reserved(String) { return 0; }

private:
    String FProductName;
    String FVersionText;
    String FHelpFileName;
    std::unique_ptr<TIniFile> FIniFile;
    String FPaths;
};

// The one settings object, set by WinMain before the message loop and only read afterwards.
extern TAppSettings* AppSettings;
