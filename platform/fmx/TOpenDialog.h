#pragma once
// TOpenDialog: the framework's open dialog in its folder-selection mode (the one mode the
// program uses), shown through the platform's dialog service (IFMXDialogService). Title and
// InitialDir are handed to the service; FileName holds the chosen folder.
#include "fmx/TComponent.h"

class TOpenDialog : public TComponent {
    FMX_CLASS(TOpenDialog, TComponent)
public:
    explicit TOpenDialog(TComponent* owner);

    const String& Title() const { return FTitle; }
    void SetTitle(const String& value) { FTitle = value; }
    const String& InitialDir() const { return FInitialDir; }
    void SetInitialDir(const String& value) { FInitialDir = value; }
    const String& FileName() const { return FFileName; }
    void SetFileName(const String& value) { FFileName = value; }

    // Shows the dialog modally: true and FileName set when the user chose a folder; false when
    // the user cancelled or the platform offers no dialog service (FileName unchanged).
    bool Execute();

private:
    String FTitle;
    String FInitialDir;
    String FFileName;
};
