/*
 * Ends the process through one replaceable hook, held in a function-local static that is
 * constructed on first use.
 */
#include "app/ProcessExit.h"

#include <cstdlib>

namespace {
TProcessExitHook& ExitHook() {
    static TProcessExitHook hook;
    return hook;
}
}  // namespace

void EndProcess(int exitCode) {
    if (const TProcessExitHook& hook = ExitHook()) hook(exitCode);
    std::exit(exitCode);
}

void SetProcessExitHook(TProcessExitHook hook) { ExitHook() = std::move(hook); }
