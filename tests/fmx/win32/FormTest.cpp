// Forms as top-level windows: client size, border styles, placement, caption, close box,
// activation, the modal loop with its owner disabled, the main menu.
#include "NativeFixture.h"

TEST_F(NativeTest, ClientSizeCaptionAndSingleBorder) {
    Form->SetClientWidth(820);
    Form->SetClientHeight(635);
    Form->SetBorderStyle(TFmxFormBorderStyle::Single);
    Form->SetPosition(TFormPosition::ScreenCenter);
    Form->Show();
    const HWND window = Native(*Form);
    const RECT client = ClientRect(window);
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
    EXPECT_NEAR((outer.left + outer.right) / 2, (work.left + work.right) / 2, 1);
    EXPECT_NEAR((outer.top + outer.bottom) / 2, (work.top + work.bottom) / 2, 1);
}

TEST_F(NativeTest, ControlsSitWhereTheModelSaysAndFollowIt) {
    auto* panel = Add<TPanel>(20, 30, 200, 100);
    auto* label = Add<TLabel>(5, 6, 80, 17, panel);
    Form->Show();
    RECT bounds{};
    GetWindowRect(Native(*label), &bounds);
    MapWindowPoints(nullptr, Native(*Form), reinterpret_cast<POINT*>(&bounds), 2);
    EXPECT_EQ(bounds.left, 25);
    EXPECT_EQ(bounds.top, 36);
    label->SetBounds(10, 12, 50, 20);
    GetWindowRect(Native(*label), &bounds);
    MapWindowPoints(nullptr, Native(*panel), reinterpret_cast<POINT*>(&bounds), 2);
    EXPECT_EQ(bounds.left, 10);
    EXPECT_EQ(bounds.top, 12);
    EXPECT_EQ(bounds.right - bounds.left, 50);
    // A control added, then freed, while the form is shown.
    auto* later = Add<TButton>(100, 200, 80, 22);
    ASSERT_NE(Native(*later), nullptr);
    const HWND laterWindow = Native(*later);
    delete later;
    EXPECT_FALSE(IsWindow(laterWindow));
}

TEST_F(NativeTest, AutoSizedLabelsFitTheirText) {
    auto* label = Add<TLabel>(10, 10, 10, 10);
    label->SetAutoSize(true);
    label->TextSettings().SetWordWrap(false);
    label->SetText(L"A rather long label text");
    Form->Show();
    EXPECT_GT(label->Width(), 100);
    EXPECT_LT(label->Height(), 30);
    const float oneLine = label->Height();
    // Wrapped words keep the width and take more lines.
    label->TextSettings().SetWordWrap(true);
    label->SetWidth(60);
    EXPECT_EQ(label->Width(), 60);
    EXPECT_GT(label->Height(), 2 * oneLine);
}

TEST_F(NativeTest, CloseBoxEndsAModalFormWithCancelAndItsOwnerIsDisabledMeanwhile) {
    Form->Show();
    TForm box(nullptr);
    box.SetCaption(L"Modal");
    bool ownerEnabled = true;
    Application->SetModalHook([&](TForm& form) {
        ownerEnabled = IsWindowEnabled(Native(*Form));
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
        PostMessageW(Native(*ok), BM_CLICK, 0, 0);
    };
    EXPECT_EQ(box->ShowModal(), mrOk);
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(IsWindowEnabled(Native(*Form)));
}

TEST_F(NativeTest, ShowMessageIsAModalBoxWithAnOkButton) {
    Application->SetTitle(L"Corvanta tests");
    std::wstring caption, text;
    Application->SetModalHook([&](TForm& form) {
        caption = TextOf(Native(form));
        auto* label = dynamic_cast<TLabel*>(form.FindComponent(L"lblMessage"));
        auto* ok = dynamic_cast<TButton*>(form.FindComponent(L"btnOk"));
        ASSERT_TRUE(label && ok);
        text = TextOf(Native(*ok));
        SendMessageW(Native(*ok), BM_CLICK, 0, 0);
    });
    ShowMessage(L"Saved.");
    EXPECT_EQ(caption, L"Corvanta tests");
    EXPECT_EQ(text, L"OK");
}

TEST_F(NativeTest, ActivationRunsOnActivateAndRestoresTheFocus) {
    auto* first = Add<TEdit>(10, 10, 100, 21);
    auto* second = Add<TEdit>(10, 40, 100, 21);
    int activations = 0;
    Form->OnActivate = [&](TObject*) { ++activations; };
    Form->Show();
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(GetFocus(), Native(*first));
    second->SetFocus();
    EXPECT_EQ(GetFocus(), Native(*second));
    TForm other(nullptr);
    other.Show();
    SetActiveWindow(Native(other));
    SetActiveWindow(Native(*Form));
    EXPECT_EQ(activations, 2);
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
    SendMessageW(Native(*Form), WM_COMMAND, MAKEWPARAM(GetMenuItemID(sub, 0), 0), 0);
    EXPECT_EQ(Events, (Lines{"exit"}));
    // A changed text shows after the menu is made again.
    action->SetText(L"&Quit");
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
    SendMessageW(Native(*list), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Native(*list)),
                 MAKELPARAM(bounds.left + 20, bounds.top + 20));
    EXPECT_EQ(Events, (Lines{"second"}));
    EXPECT_EQ(popup->PopupComponent(), list);
}
