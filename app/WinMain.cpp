#include <windows.h>

#include "app/CorvantaMain.h"
#include "app/ProcessExit.h"
#include "fmx/win32/Win32Platform.h"
#include "rtl/Exception.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    try {
        // The framework's native presentation, for the whole run of the program.
        TWin32Platform platform;
        return CorvantaMain();
    } catch (const std::exception& error) {
        // Only the presentation's own set-up can fail here: the program's start has its guard.
        const String message = String::FromUtf8(error.what());
        MessageBoxW(nullptr, message.c_str(), L"Corvanta", MB_OK | MB_ICONERROR);
    }
    return FailureExitCode;
}
