#pragma once
// The system's own text for a Windows error code, and the one way that a failed Win32 call
// becomes an exception. The caller names the exception kind and the message pattern, so that
// each message keeps its exact wording: the pattern's "%s" and "%d" take the arguments in order,
// then the system's text for the code. A pattern with no place left for that text leaves it out
// ("Unable to write to %s").
//
//   RaiseSystemError<ERegistryException>(result, L"%s failed for key '%s': %s", {call, keyPath});
//   CheckSystemCall<EIniFileException>(WritePrivateProfileStringW(...), L"Unable to write to %s", {file});
#include <initializer_list>

#include "Exception.h"
#include "String.h"

// FormatMessageW's text for the code, without its trailing line break;
// "Error N" when the system has no text for it.
String SysErrorMessage(unsigned long errorCode);

// The calling thread's last error (GetLastError), for code that does not include windows.h.
unsigned long LastSystemError();

// The pattern filled with the arguments and then with the system's text for the code.
String SystemErrorMessage(unsigned long errorCode, const String& pattern, std::initializer_list<String> arguments);

template <class E = EOSError>
[[noreturn]] void RaiseSystemError(unsigned long errorCode, const String& pattern,
                                   std::initializer_list<String> arguments) {
    throw E(SystemErrorMessage(errorCode, pattern, arguments));
}

// The result of a call that reports failure by a null, zero or false result and its reason by
// the thread's last error; on failure raises E.
template <class E = EOSError, class T>
T CheckSystemCall(T result, const String& pattern, std::initializer_list<String> arguments) {
    if (!result) RaiseSystemError<E>(LastSystemError(), pattern, arguments);
    return result;
}
