// Forms as top-level windows: client size, border styles, placement, caption, close box,
// activation, the modal loop with its owner disabled, the main menu.
#include "NativeFixture.h"

#include "fmx/win32/PlatformState.h"

// Shows forms and controls as real windows and reads them back through Win32 calls, so that the
// model's sizes, texts and states are compared with what the system holds. Several tests set up
// the model, call Show, then change the model and read again, which covers both the creation of a
// window and its later updates. ShowModal returns only when the form is done, so the modal tests
// act from a hook or from OnActivate while it is open. Rectangles read in screen coordinates are
// mapped to a window's client area before they are compared with positions in the model.
TEST_F(NativeTest, ClientSizeCaptionAndSingleBorder) {
    Form->SetClientWidth(820);
    Form->SetClientHeight(635);
    Form->SetBorderStyle(TFmxFormBorderStyle::Single);
    Form->SetPosition(TFormPosition::ScreenCenter);
    Form->Show();
    const HWND window = Native(*Form);
    const RECT client = ClientRect(window);
    // A client rectangle starts at 0, 0, so right and bottom are its width and height.
    EXPECT_EQ(client.right, 820);
    EXPECT_EQ(client.bottom, 635);
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_EQ(TextOf(window), L"Native test");
    Form->SetCaption(L"Renamed");
    EXPECT_EQ(TextOf(window), L"Renamed");
    // The frame the model counts is the window's.
    RECT outer{};
    GetWindowRect(window, &outer);
    EXPECT_FLOAT_EQ(Form->Width(), static_cast<float>(outer.right - outer.left));
    EXPECT_FLOAT_EQ(Form->Height(), static_cast<float>(outer.bottom - outer.top));
    // Centred on the screen's work area.
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // One pixel of tolerance, because an odd remainder cannot be split evenly and the halves are
    // cut to whole numbers.
    EXPECT_NEAR((outer.left + outer.right) / 2, (work.left + work.right) / 2, 1);
    EXPECT_NEAR((outer.top + outer.bottom) / 2, (work.top + work.bottom) / 2, 1);
}

TEST_F(NativeTest, ControlsSitWhereTheModelSaysAndFollowIt) {
    auto* panel = Add<TPanel>(20, 30, 200, 100);
    auto* label = Add<TLabel>(5, 6, 80, 17, panel);
    Form->Show();
    RECT bounds{};
    GetWindowRect(Native(*label), &bounds);
    // The rectangle is passed as two points, its corners. The label at 5, 6 in a panel at 20, 30
    // must come out at 25, 36 in the form.
    MapWindowPoints(nullptr, Native(*Form), reinterpret_cast<POINT*>(&bounds), 2);
    EXPECT_EQ(bounds.left, 25);
    EXPECT_EQ(bounds.top, 36);
    label->SetBounds(10, 12, 50, 20);
    GetWindowRect(Native(*label), &bounds);
    // Mapped to the panel this time, so the label's own position is expected without the panel's
    // offset.
    MapWindowPoints(nullptr, Native(*panel), reinterpret_cast<POINT*>(&bounds), 2);
    EXPECT_EQ(bounds.left, 10);
    EXPECT_EQ(bounds.top, 12);
    EXPECT_EQ(bounds.right - bounds.left, 50);
    // A control added, then freed, while the form is shown.
    auto* later = Add<TButton>(100, 200, 80, 22);
    ASSERT_NE(Native(*later), nullptr);
    // Taken before the delete, because the control can no longer be asked for its window
    // afterwards.
    const HWND laterWindow = Native(*later);
    delete later;
    EXPECT_FALSE(IsWindow(laterWindow));
}

namespace {
// The native children of a window, topmost first.
std::vector<HWND> ChildrenTopFirst(HWND parent) {
    std::vector<HWND> children;
    // GW_CHILD gives the child at the top of the stack and GW_HWNDNEXT the one below it, so the
    // order of the result is the Z-order. Children of children are not visited.
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) children.push_back(child);
    return children;
}
}  // namespace

TEST_F(NativeTest, LaterChildrenStandAboveEarlierOnesAsTheyAreMade) {
    auto* first = Add<TButton>(10, 10, 80, 22);
    auto* panel = Add<TPanel>(20, 20, 200, 100);
    auto* inner1 = Add<TLabel>(5, 5, 80, 17, panel);
    auto* inner2 = Add<TButton>(5, 5, 80, 22, panel);
    auto* last = Add<TEdit>(30, 30, 100, 22);
    // Z-order moves of child windows.
    const TSentMessages restacks(WM_WINDOWPOSCHANGING, [](const CWPSTRUCT& sent) {
        // Only child windows count, so placing the form itself is left out. SWP_NOZORDER marks a
        // move or resize that keeps the place in the stack, so a message with that flag is no
        // restack.
        return (GetWindowLongW(sent.hwnd, GWL_STYLE) & WS_CHILD) &&
               !(reinterpret_cast<const WINDOWPOS*>(sent.lParam)->flags & SWP_NOZORDER);
    });
    // Without a working hook the list would stay empty and the check for no restacks would pass
    // without proving anything.
    ASSERT_TRUE(restacks.Hooked());
    Form->Show();
    EXPECT_EQ(ChildrenTopFirst(Native(*Form)), (std::vector<HWND>{Native(*last), Native(*panel), Native(*first)}));
    // Each parent has a stack of its own. These two overlap at the same position, so the order
    // decides which of them is seen.
    EXPECT_EQ(ChildrenTopFirst(Native(*panel)), (std::vector<HWND>{Native(*inner2), Native(*inner1)}));
    // Made in the order they stand: no window was moved in the stack.
    EXPECT_TRUE(restacks.Windows().empty());
    // One added while the form is shown goes on top.
    auto* added = Add<TButton>(40, 40, 80, 22);
    EXPECT_EQ(ChildrenTopFirst(Native(*Form)).front(), Native(*added));
}

TEST_F(NativeTest, ButtonsAndCheckBoxesAreMadeWithTheirTextAndState) {
    auto* plain = Add<TButton>(10, 10, 80, 22);
    plain->SetText(L"&Plain");
    auto* preferred = Add<TButton>(10, 40, 80, 22);
    preferred->SetText(L"&Default");
    preferred->SetDefault(true);
    auto* ticked = Add<TCheckBox>(10, 70, 80, 22);
    ticked->SetText(L"&Ticked");
    ticked->SetIsChecked(true);
    auto* clear = Add<TCheckBox>(10, 100, 80, 22);
    {
        // Text handed over when a window is created sends no WM_SETTEXT, so none may reach these
        // windows during Show. The block limits the watch to that phase, since the later changes
        // are meant to reach them.
        const TSentMessages texts(WM_SETTEXT);
        ASSERT_TRUE(texts.Hooked());
        Form->Show();
        for (TControl* control : std::initializer_list<TControl*>{plain, preferred, ticked, clear}) {
            EXPECT_FALSE(texts.Reached(Native(*control)));
        }
    }
    EXPECT_EQ(TextOf(Native(*plain)), L"&Plain");
    EXPECT_EQ(TextOf(Native(*ticked)), L"&Ticked");
    // BS_PUSHBUTTON is zero and cannot be tested as a flag; only the masked type tells a plain
    // button from a default one.
    EXPECT_EQ(GetWindowLongW(Native(*plain), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
    EXPECT_EQ(GetWindowLongW(Native(*preferred), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_EQ(SendMessageW(Native(*ticked), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(Native(*clear), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    // Later changes still reach them.
    plain->SetText(L"&Renamed");
    ticked->SetIsChecked(false);
    preferred->SetDefault(false);
    EXPECT_EQ(TextOf(Native(*plain)), L"&Renamed");
    EXPECT_EQ(SendMessageW(Native(*ticked), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(GetWindowLongW(Native(*preferred), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
}

TEST_F(NativeTest, AutoSizedLabelsFitTheirText) {
    auto* label = Add<TLabel>(10, 10, 10, 10);
    label->SetAutoSize(true);
    label->TextSettings().SetWordWrap(false);
    label->SetText(L"A rather long label text");
    Form->Show();
    EXPECT_GT(label->Width(), 100);
    EXPECT_LT(label->Height(), 30);
    // The width ends where the drawn text ends; the height is the one the label's own window
    // measures for its line.
    const HWND window = Native(*label);
    EXPECT_NEAR(label->Width(), Picture(window).InkEnd(0, ClientRect(window).bottom), 1);
    const HDC dc = GetDC(window);
    const HGDIOBJ previous = SelectObject(dc, Win32Platform().Fonts().FontFor(label->TextSettings().Font()));
    RECT measured{0, 0, 10, 0};
    DrawTextW(dc, L"A rather long label text", -1, &measured, DT_NOPREFIX | DT_SINGLELINE | DT_CALCRECT);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    EXPECT_EQ(label->Height(), static_cast<float>(measured.bottom));
    const float oneLine = label->Height();
    // Wrapped words keep the width and take more lines.
    label->TextSettings().SetWordWrap(true);
    label->SetWidth(60);
    EXPECT_EQ(label->Width(), 60);
    EXPECT_GT(label->Height(), 2 * oneLine);
}

TEST_F(NativeTest, SelfDrawnTextsAreTheirWindowTextsAtCreationAndOnEveryChange) {
    auto* label = Add<TLabel>(10, 10, 100, 17);
    label->SetText(L"Search path Win32:");
    auto* link = Add<TText>(10, 40, 120, 19);
    link->SetText(L"Change in the INI file");
    link->OnClick = Logger("link");
    Form->Show();
    EXPECT_EQ(TextOf(Native(*label)), L"Search path Win32:");
    EXPECT_EQ(TextOf(Native(*link)), L"Change in the INI file");
    label->SetText(L"&Paths to add:");
    link->SetText(L"");
    wchar_t read[64] = {};
    // Asks the window procedure directly for its text. The 64 counts characters including the
    // terminator, and the zeroed buffer reads as empty if nothing is written.
    SendMessageW(Native(*label), WM_GETTEXT, 64, reinterpret_cast<LPARAM>(read));
    EXPECT_STREQ(read, L"&Paths to add:");
    EXPECT_EQ(TextOf(Native(*link)), L"");
}

TEST_F(NativeTest, CloseBoxEndsAModalFormWithCancelAndItsOwnerIsDisabledMeanwhile) {
    Form->Show();
    TForm box(nullptr);
    box.SetCaption(L"Modal");
    // Starts as true so that the test fails if the hook never runs.
    bool ownerEnabled = true;
    Application->SetModalHook([&](TForm& form) {
        ownerEnabled = IsWindowEnabled(Native(*Form));
        // WM_CLOSE is the message that the close box leads to. Sent rather than posted, it is
        // handled before the hook returns.
        SendMessageW(Native(form), WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(box.ShowModal(), mrCancel);
    EXPECT_FALSE(ownerEnabled);
    EXPECT_FALSE(IsWindowVisible(Native(box)));
}

TEST_F(NativeTest, TheRealModalLoopRunsUntilAButtonSetsTheResult) {
    Form->Show();
    auto box = std::make_unique<TForm>(nullptr);
    auto* ok = box->Add<TButton>();
    ok->SetModalResult(mrOk);
    bool ownerEnabled = true;
    box->OnActivate = [&](TObject*) {
        ownerEnabled = IsWindowEnabled(Native(*Form));
        // Posted, so that the click stays in the queue until the modal loop fetches it. If it were
        // sent, the result would be set while OnActivate is still running, and the loop would not
        // be what delivers it.
        PostMessageW(Native(*ok), BM_CLICK, 0, 0);
    };
    EXPECT_EQ(box->ShowModal(), mrOk);
    EXPECT_FALSE(ownerEnabled);
    // The owner must be usable again once the modal form is done, not just disabled during it.
    EXPECT_TRUE(IsWindowEnabled(Native(*Form)));
}

TEST_F(NativeTest, ShowMessageIsAModalBoxWithAnOkButton) {
    Application->SetTitle(L"Corvanta tests");
    std::wstring caption, message, text;
    Application->SetModalHook([&](TForm& form) {
        caption = TextOf(Native(form));
        auto* label = dynamic_cast<TLabel*>(form.FindComponent(L"lblMessage"));
        auto* ok = dynamic_cast<TButton*>(form.FindComponent(L"btnOk"));
        // Either pointer is null if the name is missing or belongs to another type. The assertion
        // leaves only this lambda, not the test, but that is enough to keep the lines below from
        // using a null pointer.
        ASSERT_TRUE(label && ok);
        message = TextOf(Native(*label));
        text = TextOf(Native(*ok));
        // Ends the box through its own button. The texts are copied first, while its windows are
        // still open.
        SendMessageW(Native(*ok), BM_CLICK, 0, 0);
    });
    ShowMessage(L"Saved.");
    EXPECT_EQ(caption, L"Corvanta tests");
    EXPECT_EQ(message, L"Saved.");
    EXPECT_EQ(text, L"OK");
}

namespace {

// The height that text takes at a width in the system's message font, wrapped as a label
// wraps it (long words broken too), and the widest line.
SIZE WrappedTextSize(const std::wstring& text, int width) {
    NONCLIENTMETRICSW metrics{};
    // The system reads the structure's size from this field, so it has to be set before the call.
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    const HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    // The width is fixed and the height starts at 0. DrawText then moves the bottom down to the
    // wrapped height and sets the right edge to the widest line.
    RECT area{0, 0, width, 0};
    DrawTextW(dc, text.c_str(), -1, &area, DT_NOPREFIX | DT_WORDBREAK | DT_EDITCONTROL | DT_CALCRECT);
    // Undone in this order because a font should not be deleted while a device context still has
    // it selected.
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    return {area.right, area.bottom};
}

std::wstring DeepPath() {
    std::wstring path = L"C:\\users\\developer\\AppData\\Local";
    // Twelve levels with blanks in their names bring the path to 320 characters, far more than one
    // line of the small box holds, with many places to wrap.
    for (int i = 0; i < 12; ++i) path += L"\\Nested folder level " + std::to_wstring(i);
    return path + L"\\Corvanta\\Corvanta.ini";
}

}  // namespace

TEST_F(NativeTest, MessageBoxesGrowToTheirTextWithinTheWorkArea) {
    struct TCase {
        const char* Name;
        std::wstring Message;
        bool Minimal;  // the 360 x 120 box
    };
    std::wstring manyLines;
    // Each line ends in a break, so 400 lines are needed whatever the width, which is more than
    // the height of the work area is expected to hold.
    for (int i = 0; i < 400; ++i) manyLines += L"Line " + std::to_wstring(i) + L"\n";
    const TCase cases[] = {
        {"short", L"Saved.", true},
        {"a deep path", L"Error writing configuration to file " + DeepPath(), false},
        {"a path without blanks", std::wstring(300, L'x') + L"\\" + std::wstring(700, L'y'), false},
        {"more lines than the screen holds", manyLines, false},
    };
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    for (const TCase& c : cases) {
        // The box is kept in screen coordinates to compare it with the work area. The label and
        // the button are mapped into the box's client area to compare them with each other and
        // with its edges.
        RECT box{}, client{}, label{}, ok{};
        std::wstring shown;
        TPicture drawn;
        // Everything is measured in here, while the box is open, and carried out through the
        // captured variables. The click comes last because it ends the box.
        Application->SetModalHook([&](TForm& form) {
            const HWND window = Native(form);
            GetWindowRect(window, &box);
            GetClientRect(window, &client);
            const HWND labelWindow = Native(*dynamic_cast<TLabel*>(form.FindComponent(L"lblMessage")));
            const HWND okWindow = Native(*dynamic_cast<TButton*>(form.FindComponent(L"btnOk")));
            shown = TextOf(labelWindow);
            drawn = Picture(labelWindow);
            GetWindowRect(labelWindow, &label);
            GetWindowRect(okWindow, &ok);
            MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&label), 2);
            MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&ok), 2);
            SendMessageW(okWindow, BM_CLICK, 0, 0);
        });
        // The exception display makes the same box.
        Application->ShowException(Exception(c.Message));
        EXPECT_EQ(shown, c.Message) << c.Name;
        // Checks both ways: the short message must keep exactly the smallest size, and each longer
        // one must get a box that differs from it.
        EXPECT_EQ(client.right == 360 && client.bottom == 120, c.Minimal) << c.Name;
        EXPECT_GE(box.left, work.left) << c.Name;
        EXPECT_GE(box.top, work.top) << c.Name;
        EXPECT_LE(box.right, work.right) << c.Name;
        EXPECT_LE(box.bottom, work.bottom) << c.Name;
        // Every line of the text fits the label, unless the screen cannot hold them.
        const SIZE text = WrappedTextSize(c.Message, label.right - label.left);
        // A word that cannot be broken would push the measured right edge past the given width, so
        // this guards the case without blanks.
        EXPECT_LE(text.cx, label.right - label.left) << c.Name;
        if (c.Message != manyLines) {
            EXPECT_LE(text.cy, label.bottom - label.top) << c.Name;
            // ... and the label draws its last line: a word longer than the label is broken.
            const int lineHeight = WrappedTextSize(L"x", 100).cy;
            // The difference is where the last line begins. With three lines of 16 pixels, for
            // example, the drawing has to reach beyond 32, which it does only if something of the
            // third line is drawn.
            EXPECT_GT(std::get<2>(drawn.Bounds()), text.cy - lineHeight) << c.Name;
        }
        // The button sits below the label, inside the box.
        EXPECT_GE(ok.top, label.bottom) << c.Name;
        EXPECT_LE(ok.bottom, client.bottom) << c.Name;
        EXPECT_NEAR((ok.left + ok.right) / 2, client.right / 2, 1) << c.Name;
    }
}

TEST_F(NativeTest, ActivationRunsOnActivateAndRestoresTheFocus) {
    auto* first = Add<TEdit>(10, 10, 100, 21);
    auto* second = Add<TEdit>(10, 40, 100, 21);
    int activations = 0;
    // Set before Show, so that the first activation is counted as well.
    Form->OnActivate = [&](TObject*) { ++activations; };
    Form->Show();
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(GetFocus(), Native(*first));
    second->SetFocus();
    EXPECT_EQ(GetFocus(), Native(*second));
    TForm other(nullptr);
    other.Show();
    // Moving the activation away and back within the same thread gives Form its second activation,
    // without depending on which program is in the foreground.
    SetActiveWindow(Native(other));
    SetActiveWindow(Native(*Form));
    EXPECT_EQ(activations, 2);
    // Coming back must restore the edit that last had the focus, not the first one in tab order as
    // on the first showing.
    EXPECT_EQ(GetFocus(), Native(*second));
}

TEST_F(NativeTest, MainMenuShowsItsItemsAndRunsTheirActions) {
    auto* menu = Form->Add<TMainMenu>();
    auto* file = menu->Add<TMenuItem>();
    file->SetText(L"&Software");
    auto* exit = file->Add<TMenuItem>();
    auto* action = new TAction(Form.get());
    action->SetText(L"E&xit");
    action->OnExecute = Logger("exit");
    exit->SetAction(action);
    Form->SetClientHeight(200);
    Form->Show();
    const HMENU bar = GetMenu(Native(*Form));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(ClientRect(Native(*Form)).bottom, 200);  // the menu bar comes on top of the client area
    const HMENU sub = GetSubMenu(bar, 0);
    ASSERT_NE(sub, nullptr);
    wchar_t text[32] = {};
    GetMenuStringW(sub, 0, text, 32, MF_BYPOSITION);
    EXPECT_EQ(std::wstring(text), L"E&xit");
    // A zero high word and a zero lParam mark the command as coming from a menu. Sending it with
    // the item's identifier runs the item without opening the menu, whose own loop would wait for
    // input.
    SendMessageW(Native(*Form), WM_COMMAND, MAKEWPARAM(GetMenuItemID(sub, 0), 0), 0);
    EXPECT_EQ(Events, (Lines{"exit"}));
    // A changed text shows after the menu is made again.
    action->SetText(L"&Quit");
    // The changed text reaches the native menu only once messages are processed. The menu is then
    // fetched anew from the window, because the handles in bar and sub belong to the menu read
    // before.
    TWin32Platform::ProcessMessages();
    GetMenuStringW(GetSubMenu(GetMenu(Native(*Form)), 0), 0, text, 32, MF_BYPOSITION);
    EXPECT_EQ(std::wstring(text), L"&Quit");
}

TEST_F(NativeTest, ARightClickPopsUpTheControlsMenuAndRunsTheChosenItem) {
    auto* list = Add<TListBox>(10, 10, 200, 100);
    auto* popup = Form->Add<TPopupMenu>();
    for (const char* name : {"first", "second"}) {
        auto* item = popup->Add<TMenuItem>();
        item->SetText(String::FromUtf8(name));
        item->OnClick = Logger(name);
    }
    list->SetPopupMenu(popup);
    Form->Show();
    // The menu's own loop reads these keys: down to the second item, and choose it.
    for (WPARAM key : {VK_DOWN, VK_DOWN, VK_RETURN}) PostMessageW(Native(*list), WM_KEYDOWN, key, 1);
    RECT bounds{};
    GetWindowRect(Native(*list), &bounds);
    // The keys have to be queued before this, since the menu's loop keeps the call from returning
    // until an item is chosen. No item is marked at first, so the first Down marks "first" and the
    // next one "second". The position in lParam is in screen coordinates, which is why the list's
    // window rectangle is used unmapped.
    SendMessageW(Native(*list), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Native(*list)),
                 MAKELPARAM(bounds.left + 20, bounds.top + 20));
    EXPECT_EQ(Events, (Lines{"second"}));
    // The menu remembers the control it was opened for, which lets one menu serve several
    // controls.
    EXPECT_EQ(popup->PopupComponent(), list);
}

// A link's fitted width, and its underline, end where its drawn text ends; a link wider than
// its text (the main window's, with a text's default settings: centred, wrapped) underlines the
// text only.
TEST_F(NativeTest, LinksAreAsWideAsTheirDrawnTextAndUnderlineItOnly) {
    struct TCase {
        const char* Name;
        const wchar_t* Text;
        bool AutoSize;
    };
    const TCase cases[] = {
        {"mail address, fitted", L"corvanta@kestrune.example", true},
        {"web page, fitted", L"https://kestrune.example/corvanta", true},
        {"INI link, wider than its text", L"Change in the INI file", false},
    };
    std::vector<TText*> links;
    for (const TCase& c : cases) {
        auto* link = Add<TText>(10, 10 + 30 * static_cast<float>(links.size()), 116, 19);
        TTextSettings& settings = link->TextSettings();
        if (c.AutoSize) {  // as the About box makes its links
            settings.SetHorzAlign(TTextAlign::Leading);
            settings.SetWordWrap(false);
        }
        settings.Font().SetStyle(TFontStyles{TFontStyle::fsUnderline});
        link->SetText(c.Text);
        link->SetAutoSize(c.AutoSize);
        links.push_back(link);
    }
    Form->Show();
    for (size_t i = 0; i < links.size(); ++i) {
        SCOPED_TRACE(cases[i].Name);
        const TPicture drawn = Picture(Native(*links[i]));
        const int underline = std::get<2>(drawn.Bounds());
        const int textEnd = drawn.InkEnd(0, underline - 1);  // above the underline and the descenders' foot
        ASSERT_GT(textEnd, 20);
        EXPECT_NEAR(drawn.InkEnd(underline, underline + 1), textEnd, 1);
        if (cases[i].AutoSize) {
            EXPECT_NEAR(links[i]->Width(), textEnd, 1);
        }
    }
}
