// Times what a user waits for, for the benchmark scripts (not for the tests):
//   e2e_timer start EXE TITLE [ARGS]  starts EXE and waits until a visible top-level window of
//                                     it is titled TITLE; prints the milliseconds from the start
//                                     call until then, then closes the window and waits for the
//                                     program to end.
//   e2e_timer click HWND TEXT         presses the button titled TEXT among the descendants of
//                                     window HWND (BM_CLICK, which returns once the program has
//                                     handled it), then waits until the program answers again;
//                                     prints the milliseconds.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "rtl/UniqueHandle.h"

namespace {

using TKernelHandle = TUniqueHandle<HANDLE, &CloseHandle>;

double Milliseconds(const LARGE_INTEGER& from) {
    LARGE_INTEGER now{}, frequency{};
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(now.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

std::wstring TextOf(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 60000, &length)) return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                        60000, &copied);
    text.resize(copied < text.size() ? static_cast<size_t>(copied) : text.size() - 1);
    return text;
}

struct TSearch {
    DWORD ProcessId = 0;
    const wchar_t* Text = nullptr;
    HWND Found = nullptr;
};

BOOL CALLBACK FindTopLevel(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<TSearch*>(data);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    if (pid == search->ProcessId && IsWindowVisible(window) && std::wcscmp(title, search->Text) == 0) {
        search->Found = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK FindChild(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<TSearch*>(data);
    if (TextOf(window) == search->Text) {
        search->Found = window;
        return FALSE;
    }
    return TRUE;
}

int Start(int argc, wchar_t** argv) {
    std::wstring command = L"\"" + std::wstring(argv[2]) + L"\"";
    for (int i = 4; i < argc; ++i) command += L" \"" + std::wstring(argv[i]) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    LARGE_INTEGER started{};
    QueryPerformanceCounter(&started);
    if (!CreateProcessW(argv[2], command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::fprintf(stderr, "CreateProcessW failed: error %lu\n", GetLastError());
        return 1;
    }
    const TKernelHandle program(process.hProcess);
    const TKernelHandle thread(process.hThread);
    TSearch search{process.dwProcessId, argv[3]};
    while (!search.Found) {
        if (WaitForSingleObject(program.get(), 1) == WAIT_OBJECT_0) {
            std::fprintf(stderr, "the program ended before its window showed\n");
            return 1;
        }
        EnumWindows(&FindTopLevel, reinterpret_cast<LPARAM>(&search));
    }
    std::printf("%.1f\n", Milliseconds(started));
    PostMessageW(search.Found, WM_CLOSE, 0, 0);
    WaitForSingleObject(program.get(), 30000);
    return 0;
}

int Click(wchar_t** argv) {
    const HWND parent = reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::wcstoull(argv[2], nullptr, 10)));
    TSearch search{0, argv[3]};
    EnumChildWindows(parent, &FindChild, reinterpret_cast<LPARAM>(&search));
    if (!search.Found) {
        std::fprintf(stderr, "no button titled %ls\n", argv[3]);
        return 1;
    }
    LARGE_INTEGER started{};
    QueryPerformanceCounter(&started);
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(search.Found, BM_CLICK, 0, 0, SMTO_NORMAL, 600000, &ignored);
    SendMessageTimeoutW(parent, WM_NULL, 0, 0, SMTO_NORMAL, 600000, &ignored);
    std::printf("%.1f\n", Milliseconds(started));
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc >= 4 && std::wcscmp(argv[1], L"start") == 0) return Start(argc, argv);
    if (argc == 4 && std::wcscmp(argv[1], L"click") == 0) return Click(argv);
    std::fprintf(stderr, "usage: e2e_timer start EXE TITLE [ARGS] | click HWND TEXT\n");
    return 2;
}
