// Lists the top-level windows of the Wine session it runs in, one UTF-8 line each:
//   HWND \t PID \t VISIBLE \t FOREGROUND \t X,Y,W,H \t CX,CY,CW,CH \t CLASS \t TITLE
// With --children HWND, the same lines for every window below that window instead; with
// --tree HWND, one line per item of that tree view, in pre-order: DEPTH \t CHECKED \t TEXT
// (CHECKED is 1 for a ticked check box, 0 otherwise).
// VISIBLE and FOREGROUND are 0 or 1; X,Y,W,H is the window rectangle and CX,CY,CW,CH
// the client area, both in screen pixels. The end-to-end harness uses it to find a
// window by its exact title and to turn client coordinates into screen coordinates:
// inside Wine's virtual desktop, X11 knows neither the titles nor the client areas.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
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

// GetWindowText does not ask a window of another process for its text; controls such as an
// edit keep their text themselves, so a control is asked with WM_GETTEXT (marshalled by Windows).
std::wstring controlText(HWND hwnd) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                             2000, &copied)) {
        return {};
    }
    text.resize(static_cast<size_t>(copied));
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

std::wstring describe(HWND hwnd, HWND foreground, bool control) {
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    RECT window{};
    GetWindowRect(hwnd, &window);
    return std::to_wstring(reinterpret_cast<UINT_PTR>(hwnd)) + L'\t' + std::to_wstring(pid) + L'\t' +
           (IsWindowVisible(hwnd) ? L"1" : L"0") + L'\t' +
           (hwnd == foreground ? L"1" : L"0") + L'\t' + rectText(window) + L'\t' +
           rectText(clientRectOnScreen(hwnd)) + L'\t' + flattened(className(hwnd)) + L'\t' +
           flattened(control ? controlText(hwnd) : windowText(hwnd)) + L'\n';
}

struct Listing {
    HWND foreground = GetForegroundWindow();
    bool controls = false;
    std::wstring lines;
};

BOOL CALLBACK collect(HWND hwnd, LPARAM listing) {
    auto* out = reinterpret_cast<Listing*>(listing);
    out->lines += describe(hwnd, out->foreground, out->controls);
    return TRUE;
}

// The item texts of a tree view in another process: TVM_GETITEMW needs its buffers in that
// process, so they are allocated there and read back.
bool listTree(HWND tree, std::wstring& lines) {
    DWORD pid = 0;
    GetWindowThreadProcessId(tree, &pid);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (!process) return false;
    constexpr SIZE_T textChars = 4096;
    const SIZE_T size = sizeof(TVITEMW) + textChars * sizeof(wchar_t);
    auto* remote = static_cast<char*>(VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE));
    bool ok = remote != nullptr;
    auto walk = [&](auto&& self, HTREEITEM item, int depth) -> void {
        for (; ok && item; item = reinterpret_cast<HTREEITEM>(
                               SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)))) {
            TVITEMW query{};
            query.mask = TVIF_TEXT | TVIF_STATE;
            query.hItem = item;
            query.stateMask = TVIS_STATEIMAGEMASK;
            query.pszText = reinterpret_cast<wchar_t*>(remote + sizeof(TVITEMW));
            query.cchTextMax = static_cast<int>(textChars);
            std::wstring text(textChars, L'\0');
            ok = WriteProcessMemory(process, remote, &query, sizeof query, nullptr) &&
                 SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(remote)) &&
                 ReadProcessMemory(process, remote, &query, sizeof query, nullptr) &&
                 ReadProcessMemory(process, remote + sizeof(TVITEMW), text.data(), textChars * sizeof(wchar_t),
                                   nullptr);
            if (!ok) break;
            text.resize(wcsnlen(text.c_str(), textChars));
            lines += std::to_wstring(depth) + L'\t' + (((query.state >> 12) == 2) ? L"1" : L"0") + L'\t' +
                     flattened(text) + L'\n';
            self(self,
                 reinterpret_cast<HTREEITEM>(
                     SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item))),
                 depth + 1);
        }
    };
    if (ok) walk(walk, reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0)), 0);
    if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return ok;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    Listing listing;
    const std::wstring mode = argc == 3 ? argv[1] : L"";
    const auto target = argc == 3 ? reinterpret_cast<HWND>(static_cast<UINT_PTR>(_wcstoui64(argv[2], nullptr, 10)))
                                  : nullptr;
    if (mode == L"--tree") {
        if (!listTree(target, listing.lines)) {
            std::fprintf(stderr, "reading the tree view's items failed: error %lu\n", GetLastError());
            return 1;
        }
    } else if (mode == L"--children") {
        listing.controls = true;
        EnumChildWindows(target, &collect, reinterpret_cast<LPARAM>(&listing));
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
