#pragma once
// The folder picker of the framework's dialog service: the system's file dialog in its
// folder-picking mode, owned by the active window.
#include "fmx/PlatformServices.h"

class TFolderDialogService : public IFMXDialogService {
public:
    bool SelectFolder(const String& title, const String& initialFolder, String& folder) override;
};
