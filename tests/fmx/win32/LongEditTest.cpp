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

TEST_F(LongEditTest, AnUnfocusedRowThatOnlyGrowsGetsItsTextWhenTheControlNeedsIt) {
    const HWND row = Native(*Row);
    TWin32Platform::ProcessMessages();
    const TPicture before = Picture(row);
    auto* button = Add<TButton>(10, 100, 80, 22);
    button->OnClick = [this](TObject*) {
        for (int i = 0; i < 3; ++i) Row->SetText(Row->Text() + L";D:\\added" + std::to_wstring(i));
    };
    int texts = 0;
    ASSERT_TRUE(CountTexts(row, texts));
    SendMessageW(Native(*button), BM_CLICK, 0, 0);
    TWin32Platform::ProcessMessages();
    EXPECT_EQ(texts, 0);
    // The row shows its start, drawn as before.
    EXPECT_EQ(Picture(row).Pixels, before.Pixels);
    // Whatever reads the text reads the model's.
    const std::wstring expected = Text + L";D:\\added0;D:\\added1;D:\\added2";
    EXPECT_EQ(TextOf(row), expected);
    EXPECT_EQ(texts, 1);
    // Focus and keys work on it: End, then typing, appends.
    Row->SetText(expected + L";more");
    SetFocus(row);
    Press(VK_END);
    TypeChars(row, L"!");
    EXPECT_EQ(Row->Text().str(), expected + L";more!");
    // A text that is no continuation reaches the control at once.
    SetFocus(Native(*Other));
    texts = 0;
    button->OnClick = [this](TObject*) { Row->SetText(Text.substr(1)); };
    SendMessageW(Native(*button), BM_CLICK, 0, 0);
    EXPECT_EQ(texts, 1);
    StopCountingTexts(row);
}

TEST_F(NativeTest, ARowMadeWithALongTextGetsItWhenTheControlNeedsIt) {
    const std::wstring text = PathList(100000);
    auto* shortRow = Add<TEdit>(10, 10, 541, 21);
    auto* longRow = Add<TEdit>(10, 40, 541, 21);
    auto* other = Add<TEdit>(10, 70, 100, 21);
    shortRow->SetText(text.substr(0, 80));
    longRow->SetText(text);
    other->SetFocus();
    {
        const TSentMessages texts(WM_SETTEXT);
        ASSERT_TRUE(texts.Hooked());
        Form->Show();
        TWin32Platform::ProcessMessages();
        // The short row's text went to its control; the long row's start is drawn by the window,
        // as a short row shows it.
        const HWND row = Native(*longRow);
        EXPECT_TRUE(texts.Reached(Native(*shortRow)));
        EXPECT_FALSE(texts.Reached(row));
        const TPicture picture = Picture(row);
        EXPECT_GT(picture.Ink(400, picture.Width), 100);
        EXPECT_EQ(picture.Bounds(), Picture(Native(*shortRow)).Bounds());
        // Whatever reads the text reads all of it.
        EXPECT_EQ(GetWindowTextLengthW(row), 100000);
        EXPECT_EQ(TextOf(row), text);
        EXPECT_TRUE(texts.Reached(row));
    }
    // A long row that gets the focus first has its text for the keys.
    auto* focusedRow = Add<TEdit>(10, 100, 541, 21);
    focusedRow->SetText(text);
    focusedRow->SetFocus();
    TWin32Platform::ProcessMessages();
    PressKey(Native(*focusedRow), VK_END);
    TypeChars(Native(*focusedRow), L"!");
    EXPECT_EQ(focusedRow->Text().str(), text + L"!");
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
