#include "fmx/win32/ClipboardService.h"

#include <cstring>

#include "fmx/win32/Win32Api.h"
#include "fmx/win32/Win32Error.h"

namespace {

// OpenClipboard / CloseClipboard. Another program may hold the clipboard for a moment.
class TOpenClipboard {
public:
    TOpenClipboard() {
        for (int attempt = 0; attempt < 10; ++attempt) {
            if (OpenClipboard(nullptr)) return;
            Sleep(10);
        }
        RaiseLastWin32Error(L"OpenClipboard");
    }
    ~TOpenClipboard() { CloseClipboard(); }
    TOpenClipboard(const TOpenClipboard&) = delete;
    TOpenClipboard& operator=(const TOpenClipboard&) = delete;
};

// Global memory that is freed unless the clipboard took it.
class TGlobalMemory {
public:
    explicit TGlobalMemory(size_t bytes) : FMemory(CheckWin32(GlobalAlloc(GMEM_MOVEABLE, bytes), L"GlobalAlloc")) {}
    ~TGlobalMemory() {
        if (FMemory) GlobalFree(FMemory);
    }
    TGlobalMemory(const TGlobalMemory&) = delete;
    TGlobalMemory& operator=(const TGlobalMemory&) = delete;
    HGLOBAL Get() const { return FMemory; }
    HGLOBAL Release() { return std::exchange(FMemory, nullptr); }

private:
    HGLOBAL FMemory;
};

}  // namespace

String TClipboardService::GetClipboard() {
    const TOpenClipboard open;
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (!data) return String();
    const auto* text = static_cast<const wchar_t*>(GlobalLock(data));
    if (!text) return String();
    String result(text);
    GlobalUnlock(data);
    return result;
}

void TClipboardService::SetClipboard(const String& text) {
    const size_t bytes = (static_cast<size_t>(text.Length()) + 1) * sizeof(wchar_t);
    TGlobalMemory memory(bytes);
    void* target = CheckWin32(GlobalLock(memory.Get()), L"GlobalLock");
    std::memcpy(target, text.c_str(), bytes);
    GlobalUnlock(memory.Get());
    const TOpenClipboard open;
    CheckWin32(EmptyClipboard(), L"EmptyClipboard");
    CheckWin32(SetClipboardData(CF_UNICODETEXT, memory.Get()), L"SetClipboardData");
    memory.Release();  // the clipboard owns it now
}
