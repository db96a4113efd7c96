// Typing, Enter and leaving an edit reach the model as the framework's edit events; text that
// the model sets shows at once (inside a native callback, once the callback returns) and is not
// reported back as typing.
#include "NativeFixture.h"

// Types into native edits and memos through window messages and compares the logged events with
// the model's text. Tracking is expected at each change, and OnChange once when Enter or a loss of
// focus confirms what was typed; text that code sets in an edit raises both at once. The fixtures
// show the form while they are built, so the tested control already has the focus when a test
// starts. Events is cleared between phases to keep each comparison to one action.
class EditTest : public NativeTest {
protected:
    EditTest() {
        Edit->OnChangeTracking = [this](TObject*) { Log("tracking " + Edit->Text().ToUtf8()); };
        Edit->OnChange = [this](TObject*) { Log("change " + Edit->Text().ToUtf8()); };
        Other->SetTabOrder(1);
        Edit->SetTabOrder(0);
        Form->Show();
    }
    TEdit* Edit = Add<TEdit>(10, 10, 200, 21);
    TEdit* Other = Add<TEdit>(10, 40, 200, 21);
};

TEST_F(EditTest, TypingTracksEachChangeAndEnterConfirmsOnce) {
    ASSERT_EQ(GetFocus(), Native(*Edit));
    TypeChars(Native(*Edit), L"C:\\a;b");
    EXPECT_EQ(Events, (Lines{"tracking C", "tracking C:", "tracking C:\\", "tracking C:\\a", "tracking C:\\a;",
                             "tracking C:\\a;b"}));
    EXPECT_EQ(Edit->Text(), String(L"C:\\a;b"));
    Events.clear();
    PressKey(Native(*Edit), VK_RETURN);
    // The first Enter confirmed the text and nothing was typed since, so this one raises no
    // further OnChange.
    PressKey(Native(*Edit), VK_RETURN);
    EXPECT_EQ(Events, (Lines{"change C:\\a;b"}));
    EXPECT_EQ(TextOf(Native(*Edit)), L"C:\\a;b");  // Enter is no character of a one-line edit
}

TEST_F(EditTest, LeavingAfterTypingConfirmsAndTabFollowsTabOrder) {
    TypeChars(Native(*Edit), L"x");
    PressKey(Native(*Edit), VK_TAB);
    EXPECT_EQ(GetFocus(), Native(*Other));
    EXPECT_EQ(Form->Focused(), Other);
    EXPECT_EQ(Events, (Lines{"tracking x", "change x"}));
    // Back by the mouse's way (the native focus), and away again without typing: no OnChange.
    Events.clear();
    SetFocus(Native(*Edit));
    EXPECT_EQ(Form->Focused(), Edit);
    SetFocus(Native(*Other));
    EXPECT_TRUE(Events.empty());
}

TEST_F(EditTest, TextSetByTheModelShowsAndIsNotTyping) {
    Edit->SetText(L"set by code");
    EXPECT_EQ(TextOf(Native(*Edit)), L"set by code");
    EXPECT_EQ(Events, (Lines{"tracking set by code", "change set by code"}));
    EXPECT_FALSE(Edit->IsTyping());
    Events.clear();
    // Text set by code was confirmed on the spot, so leaving the edit has nothing left to confirm
    // and must log nothing.
    SetFocus(Native(*Other));
    EXPECT_TRUE(Events.empty());
}

TEST_F(EditTest, TextsSetInAHandlerReachTheControlOnceWhenItReturnsWithEveryEvent) {
    auto* button = Add<TButton>(10, 70, 80, 22);
    int texts = 0;
    std::wstring shownInHandler, shownInBox;
    button->OnClick = [&](TObject*) {
        // Each round reads the model's text, which is current at once although the native control
        // still shows the old one: "" becomes ";p0", then ";p0;p1", then ";p0;p1;p2".
        for (int i = 0; i < 3; ++i) Edit->SetText(Edit->Text() + L";p" + std::to_wstring(i));
        shownInHandler = TextOf(Native(*Edit));
    };
    // The count goes on through this variable until StopCountingTexts at the end of the test, so
    // the variable has to live that long.
    ASSERT_TRUE(CountTexts(Native(*Edit), texts));
    SendMessageW(Native(*button), BM_CLICK, 0, 0);
    EXPECT_EQ(texts, 1);
    EXPECT_EQ(shownInHandler, L"");
    EXPECT_EQ(TextOf(Native(*Edit)), L";p0;p1;p2");
    EXPECT_EQ(Events, (Lines{"tracking ;p0", "change ;p0", "tracking ;p0;p1", "change ;p0;p1", "tracking ;p0;p1;p2",
                             "change ;p0;p1;p2"}));
    // A message box that the handler shows finds the row's new text on screen, and what its own
    // callbacks set shows while it is open.
    Events.clear();
    // The handler captures these by reference, so they can be filled in after it is set, as long
    // as that happens before the click.
    TForm* box = nullptr;
    TEdit* boxEdit = nullptr;
    button->OnClick = [&](TObject*) {
        Edit->SetText(L"before the box");
        box->ShowModal();
    };
    auto boxForm = std::make_unique<TForm>(nullptr);
    box = boxForm.get();
    boxEdit = new TEdit(box);
    boxEdit->SetParent(box);
    auto* boxButton = new TButton(box);
    boxButton->SetParent(box);
    boxButton->Position().SetPoint({10, 40});
    boxButton->OnClick = [&](TObject*) { boxEdit->SetText(L"in the box"); };
    Application->SetModalHook([&](TForm& form) {
        // Read while the outer click handler is still waiting in ShowModal: the edit's pending
        // text must have been shown before the box opened, not when the handler returns.
        shownInBox = TextOf(Native(*Edit));
        // A callback inside a callback: its text must show when this inner click returns, although
        // the outer one is still running.
        SendMessageW(Native(*boxButton), BM_CLICK, 0, 0);
        EXPECT_EQ(TextOf(Native(*boxEdit)), L"in the box");
        form.SetModalResult(mrOk);
    });
    SendMessageW(Native(*button), BM_CLICK, 0, 0);
    EXPECT_EQ(shownInBox, L"before the box");
    StopCountingTexts(Native(*Edit));
}

TEST_F(EditTest, HoldsAHundredThousandCharacters) {
    const std::wstring text(100000, L'p');
    Edit->SetText(text);
    EXPECT_EQ(GetWindowTextLengthW(Native(*Edit)), 100000);
    // Puts the caret behind the last character so that the semicolon is appended. An edit control
    // by default takes no more than 32,767 typed characters, a limit that does not bind text set
    // by a program, so it is the typed character that proves the larger capacity.
    SendMessageW(Native(*Edit), EM_SETSEL, 100000, 100000);
    TypeChars(Native(*Edit), L";");
    EXPECT_EQ(Edit->Text().Length(), 100001);
}

TEST_F(EditTest, ReadOnlyPromptAndEnabledShow) {
    Edit->SetReadOnly(true);
    Edit->SetTextPrompt(L"type here");
    Other->SetEnabled(false);
    EXPECT_TRUE(GetWindowLongW(Native(*Edit), GWL_STYLE) & ES_READONLY);
    // Zeroed, so that a message that writes nothing reads as an empty string and fails the
    // comparison.
    wchar_t prompt[32] = {};
    SendMessageW(Native(*Edit), EM_GETCUEBANNER, reinterpret_cast<WPARAM>(prompt), 32);
    EXPECT_EQ(std::wstring(prompt), L"type here");
    EXPECT_FALSE(IsWindowEnabled(Native(*Other)));
    Other->SetVisible(false);
    EXPECT_FALSE(IsWindowVisible(Native(*Other)));
}

class MemoTest : public NativeTest {
protected:
    MemoTest() {
        Memo->OnChangeTracking = Logger("tracking");
        Memo->OnChange = Logger("change");
        Form->Show();
        Memo->SetFocus();
    }
    TMemo* Memo = Add<TMemo>(10, 10, 200, 100);
    TEdit* Other = Add<TEdit>(10, 140, 200, 21);
};

TEST_F(MemoTest, TypedLinesReachTheModelAndLeavingConfirms) {
    // The carriage return is the character that Enter sends. It leaves a line break at the end of
    // the native text, which the model counts as a second, empty line; the "b" typed next fills
    // that line, so the count stays at 2.
    TypeChars(Native(*Memo), L"a\r");
    EXPECT_EQ(Memo->Lines().Count(), 2);  // Enter starts an empty line
    EXPECT_EQ(Memo->Lines()[1], String(L""));
    TypeChars(Native(*Memo), L"b");
    EXPECT_EQ(Memo->Lines().Count(), 2);
    EXPECT_EQ(Memo->Lines()[1], String(L"b"));
    EXPECT_EQ(TextOf(Native(*Memo)), L"a\r\nb");  // the caret's line stays as typed
    EXPECT_EQ(Events, (Lines{"tracking", "tracking", "tracking"}));
    Events.clear();
    Other->SetFocus();
    EXPECT_EQ(GetFocus(), Native(*Other));
    EXPECT_EQ(Events, (Lines{"change"}));
}

TEST_F(MemoTest, LinesOfTheModelShowAtOnce) {
    Memo->Lines().Add(L"first");
    Memo->Lines().Add(L"second");
    // The line break stands between the lines only; none follows the last one.
    EXPECT_EQ(TextOf(Native(*Memo)), L"first\r\nsecond");
    Memo->Lines().Clear();
    EXPECT_EQ(TextOf(Native(*Memo)), L"");
}
