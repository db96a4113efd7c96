/*
 * Lets the user pick one folder in the shell's open dialog and hands back its file system path.
 * SelectFolder works on a single dialog object: options, title and start folder have to be set
 * before Show, which blocks until the dialog closes, and the result can be read only after Show
 * has succeeded. Check turns a failed call into a raised error, so a return of false means that
 * the user cancelled, and folder is written only on success.
 */
#include "fmx/win32/FolderDialogService.h"

#include <shobjidl.h>

#include "fmx/win32/Handles.h"
#include "fmx/win32/Win32Api.h"
#include "rtl/SystemError.h"

namespace {

// A text that a shell call handed out (CoTaskMemFree).
using TShellText = TUniqueHandle<wchar_t*, &CoTaskMemFree>;

void Check(HRESULT result, const wchar_t* call) {
    if (FAILED(result)) RaiseSystemError(static_cast<unsigned long>(result), L"%s failed: %s", {call});
}

}  // namespace

bool TFolderDialogService::SelectFolder(const String& title, const String& initialFolder, String& folder) {
    TComPtr<IFileOpenDialog> dialog;
    Check(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileOpenDialog, dialog.put_void()),
          L"CoCreateInstance (FileOpenDialog)");
    FILEOPENDIALOGOPTIONS options = 0;
    Check(dialog->GetOptions(&options), L"IFileOpenDialog::GetOptions");
    // The flags are added to the options the dialog already has, so its defaults stay in force.
    Check(dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST),
          L"IFileOpenDialog::SetOptions");
    if (!title.IsEmpty()) Check(dialog->SetTitle(title.c_str()), L"IFileOpenDialog::SetTitle");
    if (!initialFolder.IsEmpty()) {
        TComPtr<IShellItem> start;
        // A folder that does not exist is no error: the dialog starts where it likes.
        if (SUCCEEDED(SHCreateItemFromParsingName(initialFolder.c_str(), nullptr, IID_IShellItem, start.put_void()))) {
            dialog->SetFolder(start.get());
        }
    }
    const HRESULT shown = dialog->Show(GetActiveWindow());
    // Cancelling arrives as a failure code, so it has to be sorted out before Check, which would
    // raise it as an error.
    if (shown == HRESULT_FROM_WIN32(ERROR_CANCELLED)) return false;
    Check(shown, L"IFileOpenDialog::Show");
    TComPtr<IShellItem> chosen;
    Check(dialog->GetResult(chosen.put()), L"IFileOpenDialog::GetResult");
    TShellText path;
    Check(chosen->GetDisplayName(SIGDN_FILESYSPATH, path.put()), L"IShellItem::GetDisplayName");
    folder = String(path.get());
    return true;
}
