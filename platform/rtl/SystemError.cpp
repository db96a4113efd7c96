/*
 * Turns a Windows error code into the system's text and appends that text as the last argument of
 * a caller's pattern.
 */
#include "SystemError.h"

#include <windows.h>

#include <vector>

#include "Exception.h"
#include "UniqueHandle.h"

String SysErrorMessage(unsigned long errorCode) {
    TLocalMemory<wchar_t> buffer;
    // With ALLOCATE_BUFFER the call stores a pointer through this parameter, hence the cast of
    // put(). IGNORE_INSERTS leaves places such as %1 as they are, since no arguments are given.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        errorCode, 0, reinterpret_cast<wchar_t*>(buffer.put()), 0, nullptr);
    if (length == 0 || !buffer) return FormatText(L"Error %d", {IntToStr(errorCode)});
    return Trim(String(buffer.get(), static_cast<int>(length)));
}

unsigned long LastSystemError() { return GetLastError(); }

String SystemErrorMessage(unsigned long errorCode, const String& pattern, std::initializer_list<String> arguments) {
    std::vector<String> all(arguments);
    all.push_back(SysErrorMessage(errorCode));
    return FormatText(pattern, all);
}
