#include "app/CorvantaMain.h"
#include "app/ProcessExit.h"
#include "fmx/win32/Win32Platform.h"
#include "rtl/Exception.h"
#include "rtl/ProgramEntry.h"

int __stdcall WinMain(HINSTANCE__*, HINSTANCE__*, char*, int) {
    try {
        // The framework's native presentation, for the whole run of the program.
        TWin32Platform platform;
        return CorvantaMain();
    } catch (const std::exception& error) {
        // Only the presentation's own set-up can fail here: the program's start has its guard.
        TWin32Platform::ShowSetUpError(String::FromUtf8(error.what()), L"Corvanta");
    }
    return FailureExitCode;
}
