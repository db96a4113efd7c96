/*
 * Raises the thread's last error as an exception whose text names the failed call and, if given,
 * its subject.
 */
#include "fmx/win32/Win32Error.h"

#include "rtl/SystemError.h"

void RaiseLastWin32Error(const wchar_t* call, const String& subject) {
    const unsigned long code = LastSystemError();  // before anything below can change it
    const String what = subject.IsEmpty() ? String(call) : String(call) + L" (" + subject + L")";
    RaiseSystemError(code, L"%s failed: %s", {what});
}
