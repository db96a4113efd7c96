#include "lib/ShellRoutines.h"

#include <windows.h>

#include <shellapi.h>

#include "fmx/Dialogs.h"
#include "fmx/Presentation.h"

static_assert(ShowNormal == SW_SHOWNORMAL);

namespace {

// Keeps "not given" (null) apart from an empty text. The pointer belongs to the optional, which
// must outlive the call.
const wchar_t* TextOrNone(const std::optional<String>& text) { return text ? text->c_str() : nullptr; }

// A function-local static exists from its first use, so a hook can be set during start-up of other
// units.
TShellExecuteHook& ShellExecuteHook() {
    static TShellExecuteHook hook;
    return hook;
}

}  // namespace

std::intptr_t CallShellExecute(const TShellCall& call) {
    if (ShellExecuteHook()) return ShellExecuteHook()(call);
    const HINSTANCE result = ShellExecuteW(static_cast<HWND>(call.Window), call.Verb.c_str(), call.File.c_str(),
                                           TextOrNone(call.Parameters), TextOrNone(call.Folder), call.ShowCommand);
    // The shell's result is a number in a handle's clothing.
    return reinterpret_cast<INT_PTR>(result);
}

void SetShellExecuteHook(TShellExecuteHook hook) { ShellExecuteHook() = std::move(hook); }

int RunShell(TWindowHandle* handle, String verb, String file, std::optional<String> parameters,
             std::optional<String> folder, int showCommand) {
    const TWinWindowHandle* platformHandle = WindowHandleToPlatform(handle);
    const HWND window = platformHandle ? static_cast<HWND>(platformHandle->Wnd()) : nullptr;
    const std::intptr_t result = CallShellExecute({window, std::move(verb), std::move(file), std::move(parameters),
                                                   std::move(folder), showCommand});
    return result <= 32 ? -1 : 0;
}

int ShowMsg(String text) {
    ShowMessage(text);
    return 0;
}
