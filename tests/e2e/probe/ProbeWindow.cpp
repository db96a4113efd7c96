// A tiny raw Win32 program that the end-to-end harness drives from outside.
//   probe.exe LOGFILE [--exit-1-once MARKER | --exit-1-once-saying MARKER]
// Shows "Corvanta e2e probe" with an edit, a check box and a "&Go" button, and
// appends one UTF-8 line per event to LOGFILE:
//   "cwd FOLDER"  at start, the current folder
//   "env VALUE"   at start, the environment variable CORVANTA_PROBE_ENV
//   "edit TEXT"   the edit's whole text after each change
//   "check 0|1"   the check box's state after each click
//   "go"          the button; the program then ends with exit code 7
// The controls sit at fixed client coordinates (see the layout constants) so a
// test can click them. With --exit-1-once it ends at once with exit code 1, without
// a word or a window, when MARKER does not exist yet (and creates it), the way Wine
// fails a start under load; --exit-1-once-saying writes a line to stderr first, the
// way a program reports its own failure.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <memory>
#include <string>
#include <type_traits>

namespace {

// Client-area layout, in pixels at 96 DPI. The test clicks at these points.
constexpr int kMargin = 16;
constexpr int kEditTop = 16, kEditWidth = 388, kEditHeight = 24;
constexpr int kCheckTop = 56, kCheckWidth = 200, kCheckHeight = 24;
constexpr int kGoTop = 96, kGoWidth = 96, kGoHeight = 28;
constexpr int kClientWidth = kMargin + kEditWidth + kMargin;
constexpr int kClientHeight = kGoTop + kGoHeight + kMargin;

constexpr int kEditId = 101, kCheckId = 102, kGoId = 103;
constexpr int kExitCodeOnGo = 7;
constexpr wchar_t kTitle[] = L"Corvanta e2e probe";

struct HandleCloser {
    void operator()(HANDLE h) const noexcept { CloseHandle(h); }
};
using UniqueFile = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

struct FontDeleter {
    void operator()(HFONT f) const noexcept { DeleteObject(f); }
};
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

struct LocalFreer {
    void operator()(LPWSTR* p) const noexcept { LocalFree(p); }
};

std::string toUtf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

// Opens the file for each line so that every line is on disk as soon as it is logged,
// even when the harness kills the program afterwards.
class EventLog {
public:
    explicit EventLog(std::wstring path) : path_(std::move(path)) {}

    bool append(const std::wstring& line) const {
        UniqueFile file(CreateFileW(path_.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file.get() == INVALID_HANDLE_VALUE) {
            file.release();
            return false;
        }
        const std::string bytes = toUtf8(line) + "\n";
        DWORD written = 0;
        return WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
               written == bytes.size();
    }

private:
    std::wstring path_;
};

std::wstring currentFolder() {
    std::wstring folder(GetCurrentDirectoryW(0, nullptr), L'\0');
    folder.resize(GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
    return folder;
}

// True when this start is to fail: MARKER was missing and is created now.
bool failsThisStart(const wchar_t* marker) {
    UniqueFile file(CreateFileW(marker, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) {
        file.release();
        return false;
    }
    return true;
}

std::wstring environmentVariable(const wchar_t* name) {
    std::wstring value(32767, L'\0');
    value.resize(GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size())));
    return value;
}

class ProbeWindow {
public:
    explicit ProbeWindow(const EventLog& log) : log_(log) {}

    bool create(HINSTANCE instance) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &ProbeWindow::windowProc;
        wc.hInstance = instance;
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = L"CorvantaE2eProbe";
        if (!RegisterClassExW(&wc)) return false;

        constexpr DWORD style = WS_OVERLAPPEDWINDOW & ~(WS_MAXIMIZEBOX | WS_THICKFRAME);
        RECT frame{0, 0, kClientWidth, kClientHeight};
        AdjustWindowRectEx(&frame, style, FALSE, 0);
        hwnd_ = CreateWindowExW(0, wc.lpszClassName, kTitle, style, 100, 100, frame.right - frame.left,
                                frame.bottom - frame.top, nullptr, nullptr, instance, this);
        return hwnd_ != nullptr;
    }

    // Focus goes to the edit only once the window is shown: under Wine, SetFocus on a
    // hidden window activates it too early and its caption stays drawn inactive.
    void show(int showCommand) const {
        ShowWindow(hwnd_, showCommand);
        UpdateWindow(hwnd_);
        SetFocus(edit_);
    }

    HWND handle() const { return hwnd_; }
    int exitCode() const { return exitCode_; }

private:
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE) {
            auto* self = static_cast<ProbeWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
            self->hwnd_ = hwnd;
        }
        auto* self = reinterpret_cast<ProbeWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        return self ? self->handle(message, wParam, lParam) : DefWindowProcW(hwnd, message, wParam, lParam);
    }

    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case WM_CREATE:
            createControls();
            return 0;
        case WM_COMMAND:
            onCommand(LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_DESTROY:
            PostQuitMessage(exitCode_);
            return 0;
        default:
            return DefWindowProcW(hwnd_, message, wParam, lParam);
        }
    }

    void createControls() {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
            font_.reset(CreateFontIndirectW(&metrics.lfMessageFont));

        edit_ = addChild(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, kEditTop, kEditWidth,
                         kEditHeight, kEditId);
        check_ = addChild(0, L"BUTTON", L"&Ticked", WS_TABSTOP | BS_AUTOCHECKBOX, kCheckTop, kCheckWidth,
                          kCheckHeight, kCheckId);
        addChild(0, L"BUTTON", L"&Go", WS_TABSTOP | BS_DEFPUSHBUTTON, kGoTop, kGoWidth, kGoHeight, kGoId);
    }

    HWND addChild(DWORD exStyle, const wchar_t* cls, const wchar_t* text, DWORD style, int top, int width,
                  int height, int id) const {
        HWND child = CreateWindowExW(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, kMargin, top, width,
                                     height, hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                     nullptr, nullptr);
        if (child && font_) SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
        return child;
    }

    void onCommand(int id, int code) {
        if (id == kEditId && code == EN_CHANGE) {
            log_.append(L"edit " + windowText(edit_));
        } else if (id == kCheckId && code == BN_CLICKED) {
            const bool ticked = SendMessageW(check_, BM_GETCHECK, 0, 0) == BST_CHECKED;
            log_.append(ticked ? L"check 1" : L"check 0");
        } else if (id == kGoId && code == BN_CLICKED) {
            log_.append(L"go");
            exitCode_ = kExitCodeOnGo;
            DestroyWindow(hwnd_);
        }
    }

    static std::wstring windowText(HWND hwnd) {
        std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
        text.resize(static_cast<size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
        return text;
    }

    const EventLog& log_;
    HWND hwnd_ = nullptr;
    HWND edit_ = nullptr;
    HWND check_ = nullptr;
    UniqueFont font_;
    int exitCode_ = 0;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    int argc = 0;
    std::unique_ptr<LPWSTR, LocalFreer> argv(CommandLineToArgvW(GetCommandLineW(), &argc));
    const bool failing = argv && argc == 4 && (lstrcmpW(argv.get()[2], L"--exit-1-once") == 0 ||
                                               lstrcmpW(argv.get()[2], L"--exit-1-once-saying") == 0);
    if (!argv || (argc != 2 && !failing)) {
        MessageBoxW(nullptr, L"usage: probe.exe LOGFILE [--exit-1-once[-saying] MARKER]", kTitle,
                    MB_OK | MB_ICONERROR);
        return 2;
    }
    if (failing && failsThisStart(argv.get()[3])) {
        if (lstrcmpW(argv.get()[2], L"--exit-1-once-saying") == 0) {
            static constexpr char kWord[] = "probe: failing this start on purpose\n";
            DWORD written = 0;
            WriteFile(GetStdHandle(STD_ERROR_HANDLE), kWord, sizeof kWord - 1, &written, nullptr);
        }
        return 1;
    }
    const EventLog log(argv.get()[1]);
    log.append(L"cwd " + currentFolder());
    log.append(L"env " + environmentVariable(L"CORVANTA_PROBE_ENV"));

    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    ProbeWindow window(log);
    if (!window.create(instance)) {
        MessageBoxW(nullptr, L"CreateWindowExW failed", kTitle, MB_OK | MB_ICONERROR);
        return 3;
    }
    window.show(showCommand);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // Gives the window dialog keys: Tab between controls, Alt+letter mnemonics.
        if (IsDialogMessageW(window.handle(), &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}
