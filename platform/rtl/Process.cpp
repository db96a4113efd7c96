#include "Process.h"

#include <windows.h>

#include <string>

unsigned long StartHiddenProcess(const String& commandLine, TProcessHandle* process) {
    // CreateProcessW may write into the command line it is given.
    std::wstring writable = commandLine.str();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, writable.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
        return GetLastError();
    }
    TProcessHandle startedProcess(started.hProcess);
    const TProcessHandle thread(started.hThread);
    if (process != nullptr) *process = std::move(startedProcess);
    return 0;
}
