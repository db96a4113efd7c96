// The main window as a plain Win32 program would make it: the same 55 controls at the layout's
// places (labels and the link as STATIC, rows and the memo as EDIT, buttons and check boxes as
// BUTTON, two of them with a picture list), the same menu bar, the dialog font and the program's
// manifest, each made directly with CreateWindowExW. It is the native floor of the main
// window's start-up for the start-up benchmark (bench_presentation.py); it does nothing else.
#include <windows.h>
#include <commctrl.h>

#include <string_view>

#include "rtl/UniqueHandle.h"

namespace {

using TFontHandle = TUniqueHandle<HFONT, &DeleteObject>;
using TImageListHandle = TUniqueHandle<HIMAGELIST, &ImageList_Destroy>;

// One row of the control table. Positions and sizes are 96 DPI units relative to the client area
// and pass through Scaled only when the control is created. The table fills the fields by
// position, so changing their order here silently shifts every row.
struct TRawControl {
    const wchar_t* ClassName;
    const wchar_t* Text;
    DWORD Style;
    int X, Y, Width, Height;
};

// These four hold only what differs between kinds of control; the creation loop adds the child,
// visible and clip-siblings bits to every row. SS_NOPREFIX makes a label draw an ampersand as it
// stands instead of underlining the next letter.
constexpr DWORD Label = SS_LEFT | SS_NOPREFIX;
constexpr DWORD Row = WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD Push = WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD Check = WS_TABSTOP | BS_AUTOCHECKBOX;

// Row order is creation order, and IsDialogMessageW follows that order for Tab, so moving a row
// changes keyboard navigation. The loop in wWinMain also reads meaning from the strings: a class
// starting with E gets edit treatment, and the texts "&Clear" and "&Exit" select the two buttons
// with a picture list.
const TRawControl Controls[] = {
    {L"STATIC", L"Delphi", Label, 9, 30, 35, 16},
    {L"STATIC", L"Search path Win32:", Label, 8, 53, 103, 16},
    {L"STATIC", L"Search path Win64:", Label, 8, 82, 103, 16},
    {L"STATIC", L"Search path  Win64x:", Label, 8, 111, 112, 16},
    {L"STATIC", L"Include path Win32:", Label, 8, 161, 106, 16},
    {L"STATIC", L"C++", Label, 8, 139, 24, 16},
    {L"STATIC", L"Library path Win32:", Label, 10, 194, 103, 16},
    {L"STATIC", L"Include path Win64:", Label, 8, 227, 106, 16},
    {L"STATIC", L"Library path Win64:", Label, 8, 260, 103, 16},
    {L"STATIC", L"Include path Win64x:", Label, 8, 293, 112, 16},
    {L"STATIC", L"Library Path Win64x:", Label, 8, 326, 108, 16},
    {L"STATIC", L"Rad Studio version:", Label, 120, 13, 102, 16},
    {L"STATIC", L"Paths to add:", Label, 8, 373, 69, 16},
    {L"EDIT", L"", Row, 124, 49, 541, 21},
    {L"EDIT", L"", Row, 124, 78, 541, 21},
    {L"EDIT", L"", Row, 124, 107, 541, 21},
    {L"EDIT", L"", Row, 124, 158, 541, 21},
    {L"BUTTON", L"&Add", Push, 647, 359, 75, 25},
    {L"EDIT", L"", WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL, 8, 392, 797, 204},
    {L"BUTTON", L"&Clear", Push, 730, 359, 75, 25},
    {L"EDIT", L"", Row, 124, 191, 541, 21},
    {L"EDIT", L"", Row, 124, 224, 541, 21},
    {L"EDIT", L"", Row, 124, 256, 541, 21},
    {L"EDIT", L"", Row, 124, 289, 541, 21},
    {L"EDIT", L"", Row, 124, 322, 541, 21},
    {L"BUTTON", L"", Check, 704, 52, 20, 17},
    {L"BUTTON", L"", Check, 704, 81, 21, 17},
    {L"BUTTON", L"", Check, 704, 110, 20, 17},
    {L"BUTTON", L"", Check, 704, 160, 20, 17},
    {L"BUTTON", L"", Check, 704, 194, 19, 17},
    {L"BUTTON", L"", Check, 704, 227, 20, 17},
    {L"BUTTON", L"", Check, 704, 259, 20, 17},
    {L"BUTTON", L"", Check, 704, 292, 20, 17},
    {L"BUTTON", L"", Check, 704, 325, 20, 17},
    {L"BUTTON", L"&Exit", Push, 730, 602, 75, 25},
    {L"BUTTON", L"&Uncheck all", Push, 730, 80, 75, 25},
    {L"BUTTON", L"&Check all", Push, 730, 49, 75, 25},
    {L"BUTTON", L"&Backup paths", Push, 305, 602, 119, 25},
    {L"EDIT", L"37.0", WS_DISABLED | ES_AUTOHSCROLL, 232, 9, 47, 23},
    {L"BUTTON", L"Bac&kup paths BPLs", Push, 430, 602, 122, 25},
    {L"BUTTON", L"Abo&ut", Push, 639, 602, 75, 25},
    {L"STATIC", L"Change in the INI file", Label | SS_NOTIFY, 284, 12, 116, 19},
    {L"BUTTON", L"Win32", Push, 730, 121, 75, 25},
    {L"BUTTON", L"Win64", Push, 730, 152, 75, 25},
    {L"BUTTON", L"Win64x", Push, 730, 183, 75, 25},
    {L"BUTTON", L"B&PLs", Push, 558, 602, 75, 25},
    {L"BUTTON", L"[...]", Push, 671, 49, 25, 23},
    {L"BUTTON", L"[...]", Push, 671, 78, 25, 23},
    {L"BUTTON", L"[...]", Push, 671, 107, 25, 23},
    {L"BUTTON", L"[...]", Push, 671, 158, 25, 23},
    {L"BUTTON", L"[...]", Push, 671, 191, 25, 23},
    {L"BUTTON", L"[...]", Push, 671, 224, 25, 23},
    {L"BUTTON", L"[...]", Push, 671, 256, 25, 23},
    {L"BUTTON", L"[...]", Push, 671, 289, 25, 23},
    {L"BUTTON", L"[...]", Push, 671, 322, 25, 23},
};

// Closing the window reaches WM_DESTROY through the default handling, and the posted quit message
// then ends the loop in wWinMain. WM_COMMAND gets no handling of its own, so buttons and menu
// entries, "&Exit" included, do nothing when chosen.
LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
}

// MulDiv rounds to the nearest integer rather than truncating: at 144 DPI a height of 655 gives
// 982.5 and becomes 983, while a width of 820 becomes exactly 1230.
int Scaled(int logical, int dpi) { return MulDiv(logical, dpi, 96); }

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_TREEVIEW_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    NONCLIENTMETRICSW metrics{};
    // The size must be set before the call, because Windows uses it to recognise the structure's
    // layout.
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    // The controls only borrow this font, so the handle has to live until the message loop has
    // ended. The metrics already follow the system DPI, which is why the font does not go through
    // Scaled.
    const TFontHandle font(CreateFontIndirectW(&metrics.lfMessageFont));
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = MainProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"CorvantaRawMain";
    RegisterClassExW(&windowClass);

    // No DestroyMenu is needed: each popup belongs to the bar once appended, and the bar is
    // destroyed along with the window it is attached to.
    const HMENU bar = CreateMenu();
    const HMENU software = CreatePopupMenu();
    AppendMenuW(software, MF_STRING, 1, L"&Exit");
    const HMENU help = CreatePopupMenu();
    AppendMenuW(help, MF_STRING, 2, L"&Help");
    AppendMenuW(help, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(help, MF_STRING, 3, L"&About");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(software), L"&Software");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), L"&Help");

    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    // The rectangle starts as the wanted client area and grows by the caption, borders and one
    // menu row (the TRUE argument). Its left and top turn negative, so the window size must be
    // taken as differences, not from right and bottom alone.
    RECT bounds{0, 0, Scaled(820, dpi), Scaled(655, dpi)};
    AdjustWindowRectEx(&bounds, style, TRUE, WS_EX_CONTROLPARENT);
    // WS_VISIBLE is left out, so the children are created, given their font and positioned while
    // nothing is on screen.
    const HWND main = CreateWindowExW(WS_EX_CONTROLPARENT, L"CorvantaRawMain", L"Corvanta raw", style, CW_USEDEFAULT,
                                      CW_USEDEFAULT, bounds.right - bounds.left, bounds.bottom - bounds.top, nullptr,
                                      bar, instance, nullptr);
    // Like the font, this list is borrowed by the buttons and must outlive them; it is released
    // when wWinMain returns, after the window is gone.
    const TImageListHandle pictures(ImageList_Create(Scaled(16, dpi), Scaled(16, dpi), ILC_COLOR32, 2, 0));
    for (const TRawControl& entry : Controls) {
        // The first letter is enough because the table uses just STATIC, EDIT and BUTTON.
        const bool edit = entry.ClassName[0] == L'E';
        // The null menu argument gives every control the identifier 0, so code that needs to tell
        // them apart must use their handles.
        const HWND control = CreateWindowExW(edit ? WS_EX_CLIENTEDGE : 0, entry.ClassName, entry.Text,
                                             WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | entry.Style, Scaled(entry.X, dpi),
                                             Scaled(entry.Y, dpi), Scaled(entry.Width, dpi), Scaled(entry.Height, dpi),
                                             main, nullptr, instance, nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
        // Raises the default limit on typed text to almost the largest signed 32-bit value, so
        // long path rows can be entered.
        if (edit) SendMessageW(control, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
        // The string_view makes this a comparison of characters; two plain pointers would compare
        // addresses, which need not match for equal literals.
        if (entry.Text == std::wstring_view(L"&Clear") || entry.Text == std::wstring_view(L"&Exit")) {
            BUTTON_IMAGELIST list{pictures.get(), {2, 2, 2, 2}, BUTTON_IMAGELIST_ALIGN_LEFT};
            SendMessageW(control, BCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(&list));
        }
    }
    // Centres the window in the work area, which leaves out the taskbar and may not start at 0.
    // Adding left and right before halving covers that: with a work area from 100 to 1900 and a
    // window 800 wide, x is (2000 - 800) / 2 = 600.
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    RECT outer{};
    GetWindowRect(main, &outer);
    SetWindowPos(main, nullptr, (work.left + work.right - (outer.right - outer.left)) / 2,
                 (work.top + work.bottom - (outer.bottom - outer.top)) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(main, SW_SHOW);
    SetForegroundWindow(main);

    MSG message{};
    // Testing for greater than 0 stops on the quit message, which returns 0, and also on failure,
    // which returns -1.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Handles Tab and Alt+letter keys. A message it has processed is already dispatched, so it
        // must skip the two calls below.
        if (IsDialogMessageW(main, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
