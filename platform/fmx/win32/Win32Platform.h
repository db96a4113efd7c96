#pragma once
// The Win32 presentation of the framework, turned on for as long as one TWin32Platform lives:
//
//     int __stdcall WinMain(HINSTANCE__*, HINSTANCE__*, char*, int) {   // rtl/ProgramEntry.h
//         TWin32Platform platform;       // windows, fonts, display and platform services
//         Application->Initialize();
//         Application->CreateForm<TForm1>();
//         Application->Run();
//         return 0;
//     }
//
// It registers the application's display service (forms become top-level windows, controls
// native child windows, modal and main message loops) and the clipboard, folder-picker and PNG
// services, and takes them all down again (every native window first) when it goes. A program
// that links fmx_win32 also gets the manifest: common controls 6 (themed controls) and system
// DPI awareness. Only one may exist at a time.
#include <memory>

#include "rtl/String.h"

class TFmxObject;
class TPlatformState;

class TWin32Platform {
public:
    TWin32Platform();
    ~TWin32Platform();
    TWin32Platform(const TWin32Platform&) = delete;
    TWin32Platform& operator=(const TWin32Platform&) = delete;

    // Runs the messages that wait in the queue (input, posted work) and returns.
    static void ProcessMessages();
    // The native window (an HWND) of a form or control while it is shown natively, else none.
    static void* NativeWindow(const TFmxObject& object);
    // A plain system message box (error icon, OK) for a failure of the presentation's own
    // set-up, when the framework's message display cannot be had.
    static void ShowSetUpError(const String& message, const String& caption);

private:
    std::unique_ptr<TPlatformState> FState;
};
