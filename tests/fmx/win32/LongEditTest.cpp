// Rows far longer than the edit is wide (library path lists of up to 100,000 characters) show
// their text: unfocused from the start, focused around the caret, and clicks land on the
// character under the mouse. Under Wine the native EDIT cannot lay such a text out; the
// window draws it itself then, so these checks hold there as on Windows.
#include "NativeFixture.h"

#include <algorithm>
#include <tuple>

#include "fmx/win32/EditWindow.h"

namespace {

std::wstring PathList(size_t length) {
    std::wstring text;
    while (text.size() < length) text += L"$(BDS)\\lib\\win32\\release;";
    text.resize(length);
    return text;
}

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

TPicture Picture(HWND window) {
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

}  // namespace

class LongEditTest : public NativeTest {
protected:
    LongEditTest() {
        Prefix->SetText(Text.substr(0, 80));
        Row->SetText(Text);
        Form->Show();
        Other->SetFocus();
    }
    int FirstShown() const { return dynamic_cast<TEditWindow&>(*TNativeControl::Of(*Row)).FirstShown(); }
    void Press(WPARAM key, bool shift = false) {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(keys);
        PressKey(Native(*Row), key);
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
        TWin32Platform::ProcessMessages();
    }
    POINT Caret() const {
        POINT caret{};
        GetCaretPos(&caret);
        return caret;
    }
    static RECT FormatRect(HWND edit) {
        RECT rect{};
        SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
        return rect;
    }

    const std::wstring Text = PathList(100000);
    // The first characters of the row's text in a row that the native control draws.
    TEdit* Prefix = Add<TEdit>(10, 10, 541, 21);
    TEdit* Row = Add<TEdit>(10, 40, 541, 21);
    TEdit* Other = Add<TEdit>(10, 70, 100, 21);
};

TEST_F(LongEditTest, UnfocusedRowsShowTheirStartAsAShortRowDoes) {
    for (size_t length : {size_t{80}, size_t{700}, size_t{5000}, size_t{100000}}) {
        SCOPED_TRACE(length);
        Row->SetText(Text.substr(0, length));
        TWin32Platform::ProcessMessages();
        const TPicture row = Picture(Native(*Row));
        const TPicture prefix = Picture(Native(*Prefix));
        EXPECT_GT(row.Ink(0, 200), 100);
        if (length >= 700) {
            EXPECT_GT(row.Ink(400, row.Width), 100);  // and fill the row to its right end
        }
        // Same font, margins and colours as a row the native control draws: the ink starts in the
        // same column and covers the same lines (the advances may differ by a pixel here and there).
        EXPECT_EQ(row.Bounds(), prefix.Bounds());
        EXPECT_EQ(FirstShown(), 0);
    }
}

TEST_F(LongEditTest, FocusedRowFollowsTheCaretWithEndHomeAndSelection) {
    const HWND row = Native(*Row);
    const RECT format = FormatRect(row);
    SetFocus(row);
    Press(VK_HOME);
    Press(VK_END);
    EXPECT_GT(FirstShown(), 99000);
    EXPECT_GT(Picture(row).Ink(format.right - 200, format.right), 100);  // the end shows at the right
    EXPECT_GT(Caret().x, format.right - 20);
    EXPECT_LE(Caret().x, format.right);
    Press(VK_HOME, true);  // selects all, the caret goes to the start
    DWORD start = 1, end = 0;
    SendMessageW(row, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 100000u);
    EXPECT_EQ(FirstShown(), 0);
    EXPECT_EQ(Caret().x, format.left);
    EXPECT_TRUE(Picture(row).Has(GetSysColor(COLOR_HIGHLIGHT)));
    Press(VK_END);  // ends the selection
    EXPECT_GT(FirstShown(), 99000);
    EXPECT_FALSE(Picture(row).Has(GetSysColor(COLOR_HIGHLIGHT)));
    // Leaving shows the start again.
    SetFocus(Native(*Other));
    TWin32Platform::ProcessMessages();
    EXPECT_EQ(FirstShown(), 0);
}

TEST_F(LongEditTest, ClicksAndDragsLandOnTheCharacterUnderTheMouse) {
    const HWND row = Native(*Row);
    const auto xOf = [&](int index) {
        return static_cast<int>(static_cast<short>(LOWORD(SendMessageW(Native(*Prefix), EM_POSFROMCHAR, index, 0))));
    };
    const int y = ClientRect(row).bottom / 2;
    Click(row, xOf(10) + 1, y);
    EXPECT_EQ(GetFocus(), row);
    DWORD start = 0, end = 0;
    SendMessageW(row, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 10u);
    EXPECT_EQ(end, 10u);
    PostMessageW(row, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(xOf(3) + 1, y));
    PostMessageW(row, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(xOf(30) + 1, y));
    PostMessageW(row, WM_LBUTTONUP, 0, MAKELPARAM(xOf(30) + 1, y));
    TWin32Platform::ProcessMessages();
    SendMessageW(row, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 3u);
    EXPECT_EQ(end, 30u);
    EXPECT_NE(GetCapture(), row);
    // Typing goes in at the selection, as before.
    TypeChars(row, L"X");
    EXPECT_EQ(Row->Text().str(), Text.substr(0, 3) + L"X" + Text.substr(30));
}
