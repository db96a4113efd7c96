#include "SystemError.h"

#include <windows.h>

#include <memory>

#include "Exception.h"

namespace {
struct LocalFreeDeleter {
    void operator()(wchar_t* text) const { LocalFree(text); }
};
}  // namespace

String SysErrorMessage(unsigned long errorCode) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        errorCode, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    const std::unique_ptr<wchar_t, LocalFreeDeleter> owner(buffer);
    if (length == 0 || buffer == nullptr) return FormatText(L"Error %d", {IntToStr(errorCode)});
    return Trim(String(buffer, static_cast<int>(length)));
}
