/*
 * Lets the user pick a folder and puts text on the clipboard, asking the platform services first
 * whether the needed service exists.
 */
#include "lib/UserInterfaceRoutines.h"

#include "fmx/PlatformServices.h"
#include "fmx/TOpenDialog.h"

int SelectFolder(String caption, String rootFolder, String& folder) {
    if (!TPlatformServices::Current().SupportsPlatformService<IFMXDialogService>()) return -1;
    TOpenDialog dialog(nullptr);
    dialog.SetTitle(caption);
    dialog.SetInitialDir(rootFolder);
    if (!dialog.Execute()) {
        // Both failures return -1; a caller can tell a cancel by the emptied folder.
        folder = String();
        return -1;
    }
    folder = dialog.FileName();
    return 0;
}

int CopyTextToClipboard(String text) {
    if (auto* clipboard = TPlatformServices::Current().SupportsPlatformService<IFMXClipboardService>()) {
        clipboard->SetClipboard(text);
    }
    return 0;
}

int TreeViewNoOp(TTreeView* /*treeView*/) { return 0; }
