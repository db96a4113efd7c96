#pragma once
// How the program ends the process at once (the Exit command, the settings failures): the
// C run time's exit with the code. Tests put a hook of their own in its place; a hook must not
// return (it throws), and one that does return is followed by the real exit.
#include <functional>

using TProcessExitHook = std::function<void(int exitCode)>;

// The exit code of a failure that leaves the program unable to go on: a start that ends with
// an error, a settings folder that cannot be made, settings that cannot be written.
constexpr int FailureExitCode = -1;

[[noreturn]] void EndProcess(int exitCode);
// An empty hook puts the real exit back.
void SetProcessExitHook(TProcessExitHook hook);
