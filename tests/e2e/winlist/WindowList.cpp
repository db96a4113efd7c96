// Lists the top-level windows of the Wine session it runs in, one UTF-8 line each:
//   HWND \t PID \t VISIBLE \t FOREGROUND \t X,Y,W,H \t CX,CY,CW,CH \t CLASS \t TITLE
// VISIBLE and FOREGROUND are 0 or 1; X,Y,W,H is the window rectangle and CX,CY,CW,CH
// the client area, both in screen pixels. The end-to-end harness uses it to find a
// window by its exact title and to turn client coordinates into screen coordinates:
// inside Wine's virtual desktop, X11 knows neither the titles nor the client areas.
//
// With a window handle as its argument it lists that window's descendants instead, in the
// same format, their TITLE read with WM_GETTEXT (as screen readers and automation read it).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>

namespace {

std::string toUtf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

// Tabs and line breaks would break the line format; no real title holds them.
std::wstring flattened(std::wstring text) {
    for (wchar_t& c : text)
        if (c == L'\t' || c == L'\r' || c == L'\n') c = L' ';
    return text;
}

std::wstring windowText(HWND hwnd) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring textByMessage(HWND hwnd) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 5000,
                        &copied);
    text.resize(std::min<size_t>(static_cast<size_t>(copied), text.size() - 1));
    return text;
}

std::wstring className(HWND hwnd) {
    wchar_t name[256] = {};
    GetClassNameW(hwnd, name, 256);
    return name;
}

std::wstring rectText(const RECT& r) {
    return std::to_wstring(r.left) + L',' + std::to_wstring(r.top) + L',' + std::to_wstring(r.right - r.left) +
           L',' + std::to_wstring(r.bottom - r.top);
}

RECT clientRectOnScreen(HWND hwnd) {
    RECT client{};
    GetClientRect(hwnd, &client);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    OffsetRect(&client, origin.x, origin.y);
    return client;
}

std::wstring describe(HWND hwnd, HWND foreground, bool byMessage) {
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    RECT window{};
    GetWindowRect(hwnd, &window);
    return std::to_wstring(reinterpret_cast<UINT_PTR>(hwnd)) + L'\t' + std::to_wstring(pid) + L'\t' +
           (IsWindowVisible(hwnd) ? L"1" : L"0") + L'\t' +
           (hwnd == foreground ? L"1" : L"0") + L'\t' + rectText(window) + L'\t' +
           rectText(clientRectOnScreen(hwnd)) + L'\t' + flattened(className(hwnd)) + L'\t' +
           flattened(byMessage ? textByMessage(hwnd) : windowText(hwnd)) + L'\n';
}

struct Listing {
    HWND foreground = GetForegroundWindow();
    bool children = false;
    std::wstring lines;
};

BOOL CALLBACK collect(HWND hwnd, LPARAM listing) {
    auto* out = reinterpret_cast<Listing*>(listing);
    out->lines += describe(hwnd, out->foreground, out->children);
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    Listing listing;
    if (argc > 1) {
        const HWND parent = reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::wcstoull(argv[1], nullptr, 10)));
        if (!IsWindow(parent)) {
            std::fprintf(stderr, "no window %ls\n", argv[1]);
            return 1;
        }
        listing.children = true;
        EnumChildWindows(parent, &collect, reinterpret_cast<LPARAM>(&listing));
    } else if (!EnumWindows(&collect, reinterpret_cast<LPARAM>(&listing))) {
        std::fprintf(stderr, "EnumWindows failed: error %lu\n", GetLastError());
        return 1;
    }
    // Raw bytes, so that the console code page does not touch the UTF-8.
    const std::string bytes = toUtf8(listing.lines);
    DWORD written = 0;
    if (!WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                   nullptr) ||
        written != bytes.size()) {
        std::fprintf(stderr, "WriteFile to standard output failed: error %lu\n", GetLastError());
        return 1;
    }
    return 0;
}
