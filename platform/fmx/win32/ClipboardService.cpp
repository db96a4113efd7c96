/*
 * Moves plain text between a String and the system clipboard, which TOpenClipboard holds open for
 * the length of a scope. Writing prepares its memory before opening, so other programs are shut
 * out only while the contents are swapped.
 */
#include "fmx/win32/ClipboardService.h"

#include <cstring>

#include "fmx/win32/Win32Api.h"
#include "fmx/win32/Win32Error.h"
#include "rtl/ScopeExit.h"
#include "rtl/UniqueHandle.h"

namespace {

// OpenClipboard / CloseClipboard. Another program may hold the clipboard for a moment.
class TOpenClipboard {
public:
    TOpenClipboard() {
        // Ten tries with 10 ms pauses: the caller waits about 100 ms at most before the error is
        // raised.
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

}  // namespace

String TClipboardService::GetClipboard() {
    const TOpenClipboard open;
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (!data) return String();
    const auto* text = static_cast<const wchar_t*>(GlobalLock(data));
    if (!text) return String();
    // The handle stays the clipboard's, so it is unlocked but not freed, after the text is copied
    // and before the clipboard closes.
    const auto unlock = ScopeExit([data] { GlobalUnlock(data); });
    return String(text);
}

void TClipboardService::SetClipboard(const String& text) {
    const size_t bytes = (static_cast<size_t>(text.Length()) + 1) * sizeof(wchar_t);
    // Freed here unless the clipboard takes it.
    TGlobalMemory memory(CheckWin32(GlobalAlloc(GMEM_MOVEABLE, bytes), L"GlobalAlloc"));
    void* target = CheckWin32(GlobalLock(memory.get()), L"GlobalLock");
    std::memcpy(target, text.c_str(), bytes);
    GlobalUnlock(memory.get());
    const TOpenClipboard open;
    CheckWin32(EmptyClipboard(), L"EmptyClipboard");
    CheckWin32(SetClipboardData(CF_UNICODETEXT, memory.get()), L"SetClipboardData");
    (void)memory.release();  // the clipboard owns it now
}
