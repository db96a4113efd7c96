#include "fmx/win32/CallbackGuard.h"

#include "fmx/TApplication.h"
#include "fmx/win32/Win32Api.h"

namespace {

// The plain system box, when the application's own display fails as well.
void ShowLastResort(const wchar_t* text) noexcept { MessageBoxW(nullptr, text, L"Error", MB_OK | MB_ICONERROR | MB_TASKMODAL); }

}  // namespace

void ShowCallbackException() noexcept {
    try {
        Application->HandleException(nullptr);
    } catch (const Exception& error) {
        ShowLastResort(error.Message().c_str());
    } catch (...) {
        ShowLastResort(L"An error occurred while an error was being shown.");
    }
}
