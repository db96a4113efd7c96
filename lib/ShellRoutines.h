#pragma once
// What the support library hands to the system for the user: a file to the Windows shell, a
// text to the framework's plain message box.
#include <cstdint>
#include <functional>
#include <optional>

#include "rtl/String.h"

class TWindowHandle;

// The show state of a normal window (SW_SHOWNORMAL), in which the callers open what they hand
// to the shell.
constexpr int ShowNormal = 1;

// One call of the shell's ShellExecuteW as the library makes it.
struct TShellCall {
    void* Window = nullptr;  // the owner window (HWND), none for nullptr
    String Verb;
    String File;
    std::optional<String> Parameters;
    std::optional<String> Folder;
    int ShowCommand = 0;
};

// Every routine of the library that hands something to the shell goes through here: ShellExecuteW
// with the call's arguments, its result as the shell gives it (above 32 means success).
std::intptr_t CallShellExecute(const TShellCall& call);
// Puts an observer in the shell's place (tests: no program is started); an empty one puts the
// shell back.
using TShellExecuteHook = std::function<std::intptr_t(const TShellCall& call)>;
void SetShellExecuteHook(TShellExecuteHook hook);

// Hands the file to the shell's verb (ShellExecuteW) on the form's window. No parameters or no
// folder (nullopt) passes none; an empty text passes an empty text. A form without a native
// window (no handle) gives the shell no owner window. 0 when the shell took the file, -1 when it
// reports failure (32 or less); shows nothing either way.
int RunShell(TWindowHandle* handle, String verb, String file, std::optional<String> parameters,
             std::optional<String> folder, int showCommand);

// Shows the text (the empty text too) in the framework's plain modal message box; always 0.
int ShowMsg(String text);
