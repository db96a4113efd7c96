#include "fmx/win32/Win32Error.h"

#include "fmx/win32/Win32Api.h"
#include "rtl/SystemError.h"

void RaiseLastWin32Error(const wchar_t* call, const String& subject) {
    const DWORD code = GetLastError();
    const String what = subject.IsEmpty() ? String(call) : String(call) + L" (" + subject + L")";
    throw EOSError(FormatText(L"%s failed: %s", {what, SysErrorMessage(code)}));
}
