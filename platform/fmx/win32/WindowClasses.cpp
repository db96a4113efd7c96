/*
 * Registers a window class for each kind of window listed here and for forms, and removes them in
 * the destructor. Windows refuses to unregister a class while a window of it exists, so all such
 * windows must be gone before this object is.
 */
#include "fmx/win32/WindowClasses.h"

#include "fmx/win32/FormWindow.h"
#include "fmx/win32/ImageWindow.h"
#include "fmx/win32/PanelWindow.h"
#include "fmx/win32/TextWindow.h"
#include "fmx/win32/Win32Error.h"

namespace {

// The constructor and the destructor both walk this list, so a class added here is registered and
// removed alike.
const wchar_t* const ControlClasses[] = {TPanelWindow::ClassName, TTextWindow::ClassName, TImageWindow::ClassName};

void Register(const wchar_t* name, WNDPROC procedure, HBRUSH background, HICON icon) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.hIcon = icon;
    windowClass.lpszClassName = name;
    // The class name goes along as the subject, so the error tells which registration failed; a
    // name already registered by this module fails too.
    CheckWin32(RegisterClassExW(&windowClass), L"RegisterClassExW", name);
}

}  // namespace

TWindowClasses::TWindowClasses() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // The program's icon, when its resources have one under the usual name.
    HICON icon = LoadIconW(instance, L"MAINICON");
    if (!icon) icon = LoadIconW(nullptr, IDI_APPLICATION);
    Register(TFormWindow::ClassName, &TFormWindow::WindowProc, GetSysColorBrush(COLOR_BTNFACE), icon);
    // The controls' own windows are subclassed: their class procedure is the default one.
    for (const wchar_t* name : ControlClasses) Register(name, &DefWindowProcW, nullptr, nullptr);
}

TWindowClasses::~TWindowClasses() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    for (const wchar_t* name : ControlClasses) UnregisterClassW(name, instance);
    UnregisterClassW(TFormWindow::ClassName, instance);
}
