#pragma once
// The fixture of the presentation's tests: the Win32 presentation turned on, a form built in
// code (Form), the native window of any of its objects (Native), an event log, the
// exceptions the application's display would have shown, and a window's picture.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "fmx/Fmx.h"
#include "fmx/win32/Handles.h"
#include "fmx/win32/Win32Platform.h"

class NativeTest : public ::testing::Test {
protected:
    NativeTest() {
        Application->OnException = [this](TObject*, const Exception& error) { Shown.push_back(error.Message().ToUtf8()); };
    }
    ~NativeTest() override {
        Form.reset();
        Application->OnException = nullptr;
        Application->SetModalHook(nullptr);
    }

    // A control of the test form, placed on it (or on another parent).
    template <class T>
    T* Add(float x, float y, float width, float height, TFmxObject* parent = nullptr) {
        auto* control = (parent ? parent : Form.get())->Add<T>();
        control->SetBounds(x, y, width, height);
        return control;
    }

    static HWND Native(const TFmxObject& object) { return static_cast<HWND>(TWin32Platform::NativeWindow(object)); }

    // Posts a key press (down and up) to the window and runs the queue, as typing does.
    static void PressKey(HWND window, WPARAM key) {
        PostMessageW(window, WM_KEYDOWN, key, 1);
        PostMessageW(window, WM_KEYUP, key, 0xC0000001);
        TWin32Platform::ProcessMessages();
    }
    // Types characters into a window, one WM_CHAR each.
    static void TypeChars(HWND window, const std::wstring& text) {
        for (wchar_t c : text) SendMessageW(window, WM_CHAR, c, 1);
    }
    static std::wstring TextOf(HWND window) {
        std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
        text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
        return text;
    }
    // Counts the texts given to a window (WM_SETTEXT) into `count`, until StopCountingTexts.
    static bool CountTexts(HWND window, int& count) {
        return SetWindowSubclass(window, &TextCounter, 1, reinterpret_cast<DWORD_PTR>(&count)) != FALSE;
    }
    static void StopCountingTexts(HWND window) { RemoveWindowSubclass(window, &TextCounter, 1); }
    static RECT ClientRect(HWND window) {
        RECT rect{};
        GetClientRect(window, &rect);
        return rect;
    }
    // A left click at client coordinates of a window, as the mouse gives it (posted: some
    // controls wait for the button's release in a loop of their own).
    static void Click(HWND window, int x, int y, WPARAM keys = 0) {
        PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(x, y));
        PostMessageW(window, WM_LBUTTONUP, keys, MAKELPARAM(x, y));
        TWin32Platform::ProcessMessages();
        TWin32Platform::ProcessMessages();
    }

    void Log(const std::string& line) { Events.push_back(line); }
    TNotifyEvent Logger(const std::string& line) {
        return [this, line](TObject*) { Log(line); };
    }

    TWin32Platform Platform;
    std::unique_ptr<TForm> Form = MakeForm();
    std::vector<std::string> Events;
    std::vector<std::string> Shown;

private:
    static LRESULT CALLBACK TextCounter(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR count) {
        if (message == WM_SETTEXT) ++*reinterpret_cast<int*>(count);
        return DefSubclassProc(window, message, wParam, lParam);
    }
    static std::unique_ptr<TForm> MakeForm() {
        auto form = std::make_unique<TForm>(nullptr);
        form->SetCaption(L"Native test");
        form->SetClientWidth(400);
        form->SetClientHeight(300);
        return form;
    }
};

// The windows of this thread that are sent a message while the recorder lives (a call-window
// hook), optionally only those messages that a filter accepts.
class TSentMessages {
public:
    using TFilter = std::function<bool(const CWPSTRUCT&)>;
    explicit TSentMessages(UINT message, TFilter filter = nullptr) : FMessage(message), FFilter(std::move(filter)) {
        Current = this;
        FHook.reset(SetWindowsHookExW(WH_CALLWNDPROC, &Record, nullptr, GetCurrentThreadId()));
    }
    ~TSentMessages() {
        FHook.reset();
        Current = nullptr;
    }
    TSentMessages(const TSentMessages&) = delete;
    TSentMessages& operator=(const TSentMessages&) = delete;

    bool Hooked() const { return static_cast<bool>(FHook); }
    const std::vector<HWND>& Windows() const { return FWindows; }
    bool Reached(HWND window) const { return std::find(FWindows.begin(), FWindows.end(), window) != FWindows.end(); }

private:
    static LRESULT CALLBACK Record(int code, WPARAM wParam, LPARAM lParam) {
        const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && Current && sent->message == Current->FMessage &&
            (!Current->FFilter || Current->FFilter(*sent))) {
            Current->FWindows.push_back(sent->hwnd);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    using THookHandle = TUniqueHandle<HHOOK, &UnhookWindowsHookEx>;
    static inline TSentMessages* Current = nullptr;
    UINT FMessage;
    TFilter FFilter;
    std::vector<HWND> FWindows;
    THookHandle FHook;
};

using Lines = std::vector<std::string>;

// The client area of a window as it draws itself (WM_PRINTCLIENT), one pixel per COLORREF-like value.
struct TPicture {
    int Width = 0;
    int Height = 0;
    std::vector<DWORD> Pixels;
    DWORD At(int x, int y) const { return Pixels[static_cast<size_t>(y * Width + x)] & 0xFFFFFF; }
    // Pixels in columns [left, right) that differ from the background (the top-left pixel).
    int Ink(int left, int right) const {
        int ink = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = left; x < right; ++x) ink += At(x, y) != At(0, 0);
        return ink;
    }
    // One past the rightmost column of ink in lines [top, bottom); 0 where there is none.
    int InkEnd(int top, int bottom) const {
        int end = 0;
        for (int y = std::max(top, 0); y < std::min(bottom, Height); ++y)
            for (int x = end; x < Width; ++x)
                if (At(x, y) != At(0, 0)) end = x + 1;
        return end;
    }
    // Leftmost column, top and bottom line of the ink.
    std::tuple<int, int, int> Bounds() const {
        int left = Width, top = Height, bottom = -1;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                if (At(x, y) != At(0, 0)) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return {left, top, bottom};
    }
    bool Has(COLORREF color) const {
        const DWORD dib = (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
        for (DWORD pixel : Pixels)
            if ((pixel & 0xFFFFFF) == dib) return true;
        return false;
    }
};

inline TPicture Picture(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    TPicture picture;
    picture.Width = client.right;
    picture.Height = client.bottom;
    TWindowDC screen(window);
    TMemoryDC memory(CreateCompatibleDC(screen.get()));
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), picture.Width, -picture.Height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    TBitmapHandle bitmap(CreateDIBSection(memory.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    {
        TSelection selected(memory.get(), bitmap.get());
        SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory.get()), PRF_CLIENT | PRF_ERASEBKGND);
        GdiFlush();
    }
    const auto* pixels = static_cast<const DWORD*>(bits);
    picture.Pixels.assign(pixels, pixels + picture.Width * picture.Height);
    return picture;
}
