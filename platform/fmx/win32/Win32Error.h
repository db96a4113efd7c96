#pragma once
// Win32 failures turned into the run-time library's EOSError at the call (through its
// RaiseSystemError), naming the call and what it worked on:
// "CreateWindowExW (EDIT) failed: <the system's text>".
#include "rtl/Exception.h"
#include "rtl/String.h"

[[noreturn]] void RaiseLastWin32Error(const wchar_t* call, const String& subject = String());

// The result when it is not null/zero; otherwise raises for the call.
template <class T>
T CheckWin32(T result, const wchar_t* call, const String& subject = String()) {
    if (!result) RaiseLastWin32Error(call, subject);
    return result;
}
