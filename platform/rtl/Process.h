#pragma once
// Starting another program: the one process start of the run-time library.
#include "String.h"
#include "UniqueHandle.h"

// Starts the command line as a new process with its window hidden (CreateProcessW with no
// application name, no inherited handles, no creation flags, this process's environment and
// current folder, and the show state SW_HIDE). 0 when it started, else the system's error code.
// The process handle goes to `process` when one is given, else it is closed at once, as the
// thread handle always is.
unsigned long StartHiddenProcess(const String& commandLine, TProcessHandle* process = nullptr);
