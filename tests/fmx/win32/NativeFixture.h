#pragma once
// The fixture of the presentation's tests: the Win32 presentation turned on, a form built in
// code (Form), the native window of any of its objects (Native), an event log, and the
// exceptions the application's display would have shown.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fmx/Fmx.h"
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
    static std::unique_ptr<TForm> MakeForm() {
        auto form = std::make_unique<TForm>(nullptr);
        form->SetCaption(L"Native test");
        form->SetClientWidth(400);
        form->SetClientHeight(300);
        return form;
    }
};

using Lines = std::vector<std::string>;
