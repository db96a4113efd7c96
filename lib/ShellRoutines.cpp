#include "lib/ShellRoutines.h"

#include <windows.h>

#include <shellapi.h>

#include "fmx/Dialogs.h"
#include "fmx/Presentation.h"

namespace {

const wchar_t* TextOrNone(const std::optional<String>& text) { return text ? text->c_str() : nullptr; }

}  // namespace

int RunShell(TWindowHandle* handle, String verb, String file, std::optional<String> parameters,
             std::optional<String> folder, int showCommand) {
    const TWinWindowHandle* platformHandle = WindowHandleToPlatform(handle);
    const HWND window = platformHandle ? static_cast<HWND>(platformHandle->Wnd()) : nullptr;
    const HINSTANCE result = ShellExecuteW(window, verb.c_str(), file.c_str(), TextOrNone(parameters),
                                           TextOrNone(folder), showCommand);
    // The shell's result is a number in a handle's clothing: above 32 means success.
    return reinterpret_cast<INT_PTR>(result) <= 32 ? -1 : 0;
}

int ShowMsg(String text) {
    ShowMessage(text);
    return 0;
}
