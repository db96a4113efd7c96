#pragma once
// What the support library hands to the system for the user: a file to the Windows shell, a
// text to the framework's plain message box.
#include <optional>

#include "rtl/String.h"

class TWindowHandle;

// Hands the file to the shell's verb (ShellExecuteW) on the form's window. No parameters or no
// folder (nullopt) passes none; an empty text passes an empty text. A form without a native
// window (no handle) gives the shell no owner window. 0 when the shell took the file, -1 when it
// reports failure (32 or less); shows nothing either way.
int RunShell(TWindowHandle* handle, String verb, String file, std::optional<String> parameters,
             std::optional<String> folder, int showCommand);

// Shows the text (the empty text too) in the framework's plain modal message box; always 0.
int ShowMsg(String text);
