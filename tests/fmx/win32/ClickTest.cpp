// Clicks and keys on buttons and check boxes reach the model: OnClick or the action, the
// check state and its events in order, Enter and Esc as the form's, mnemonics; an exception of
// a handler is shown and the program goes on.
#include "NativeFixture.h"

#include <algorithm>

// Drives a native button and a check box with window messages, then compares the ordered log in
// Events with what the model should have raised. The fixture puts the check box first in tab order
// and the button second, and logs both events of the check box; the tests give the button its
// handler themselves. Sent messages act before the call returns, while posted ones wait in the
// queue, so ProcessMessages has to run before their effects are checked.
class ClickTest : public NativeTest {
protected:
    ClickTest() {
        Button->SetText(L"&Add");
        Button->SetTabOrder(1);
        Box->SetText(L"&Tick");
        Box->SetTabOrder(0);
        Box->OnChange = [this](TObject*) { Log("change " + std::to_string(Box->IsChecked())); };
        Box->OnClick = Logger("box click");
    }
    // These initialisers run after the NativeTest base is built and before the constructor body,
    // which can therefore use both controls. The button is made first although its tab order is
    // the later one.
    TButton* Button = Add<TButton>(10, 10, 80, 22);
    TCheckBox* Box = Add<TCheckBox>(10, 40, 120, 19);
};

TEST_F(ClickTest, ButtonClickRunsOnClickOrTheAction) {
    auto* action = new TAction(Form.get());
    action->SetText(L"From the action");
    action->OnExecute = Logger("action");
    Form->Show();
    Button->SetAction(action);
    EXPECT_EQ(TextOf(Native(*Button)), L"From the action");
    SendMessageW(Native(*Button), BM_CLICK, 0, 0);
    // An OnClick set beside the action takes its place: the second click adds "click" to the log
    // and no second "action".
    Button->OnClick = Logger("click");
    SendMessageW(Native(*Button), BM_CLICK, 0, 0);
    action->SetEnabled(false);
    EXPECT_FALSE(IsWindowEnabled(Native(*Button)));
    EXPECT_EQ(Events, (Lines{"action", "click"}));
}

TEST_F(ClickTest, CheckBoxClickTogglesThenClicksAndCodeShowsTheState) {
    Form->Show();
    SendMessageW(Native(*Box), BM_CLICK, 0, 0);
    EXPECT_TRUE(Box->IsChecked());
    EXPECT_EQ(SendMessageW(Native(*Box), BM_GETCHECK, 0, 0), BST_CHECKED);
    SendMessageW(Native(*Box), BM_CLICK, 0, 0);
    // The second click left the box unticked, so this is a real change. It logs "change 1" but no
    // "box click", because setting the state in code is not a click.
    Box->SetIsChecked(true);
    EXPECT_EQ(SendMessageW(Native(*Box), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(Events, (Lines{"change 1", "box click", "change 0", "box click", "change 1"}));
}

TEST_F(ClickTest, SpaceAndMnemonicsClickOnce) {
    Button->OnClick = Logger("click");
    Form->Show();
    ASSERT_EQ(GetFocus(), Native(*Box));
    PressKey(Native(*Box), VK_SPACE);
    // Bit 29 of lParam says that Alt is held down. Space has already ticked the box, so the later
    // Alt+T unticks it and logs "change 0". The letters match in either case: a finds "&Add".
    PostMessageW(Native(*Box), WM_SYSCHAR, L'a', 1 << 29);  // Alt+A: "&Add"
    PostMessageW(Native(*Box), WM_SYSCHAR, L'T', 1 << 29);  // Alt+T: "&Tick"
    TWin32Platform::ProcessMessages();
    EXPECT_EQ(Events, (Lines{"change 1", "box click", "click", "change 0", "box click"}));
}

TEST_F(ClickTest, AMnemonicThatSeveralHoldMovesTheFocusToTheNextOfThemAndPressesNothing) {
    // Tab order: Box "&Tick" (0), Button "&Add" (1), clear (2), edit (3), check (4), about (5).
    auto* clear = Add<TButton>(100, 10, 80, 22);
    clear->SetText(L"&Clear");
    clear->SetTabOrder(2);
    auto* check = Add<TCheckBox>(100, 40, 80, 19);
    check->SetText(L"&Check all");
    check->SetTabOrder(4);
    auto* edit = Add<TEdit>(100, 70, 80, 22);
    edit->SetTabOrder(3);
    auto* about = Add<TButton>(100, 100, 80, 22);
    about->SetText(L"Abo&ut");
    about->SetTabOrder(5);
    clear->OnClick = Logger("clear");
    check->OnClick = Logger("check");
    about->OnClick = Logger("about");
    Form->Show();
    // Posts to whichever window has the focus at that moment, lets the queue run dry, and names
    // the control that the model then calls focused.
    const auto altKey = [&](wchar_t letter) -> std::string {
        PostMessageW(GetFocus(), WM_SYSCHAR, letter, 1 << 29);
        TWin32Platform::ProcessMessages();
        TControl* focused = Form->Focused();
        return focused == Box ? "box" : focused == clear ? "clear" : focused == check ? "check" : focused == edit ? "edit" : "other";
    };
    struct Step {
        const char* name;
        TControl* from;
        wchar_t letter;
        std::string focusAfter;
    };
    // Only clear (2) and check (4) hold the letter C. From edit at 3 the next holder is 4; from
    // check at 4 the search passes the end and comes round to 2.
    const Step steps[] = {
        {"before both: the first", Box, L'c', "clear"},
        {"on the first: the second", clear, L'C', "check"},
        {"on the last: round to the first", check, L'c', "clear"},
        {"between them: the next after it", edit, L'c', "check"},
    };
    for (const Step& step : steps) {
        step.from->SetFocus();
        EXPECT_EQ(altKey(step.letter), step.focusAfter) << step.name;
        EXPECT_EQ(GetFocus(), Native(*Form->Focused())) << step.name;
    }
    EXPECT_TRUE(Events.empty());
    EXPECT_FALSE(check->IsChecked());
    // A letter that one control holds still presses it, wherever the focus is.
    EXPECT_EQ(altKey(L'u'), "check");
    // The focus is still on check, where the last step left it: a press by mnemonic runs the click
    // of the button without moving the focus there.
    EXPECT_EQ(Events, (Lines{"about"}));
}

TEST_F(ClickTest, WithoutDefaultOrCancelEnterPressesTheFocusedButtonAndEscDoesNothing) {
    auto* yes = Add<TButton>(100, 10, 80, 22);
    yes->SetText(L"&Yes");
    yes->SetModalResult(mrYes);
    Button->SetText(L"&No");
    Button->SetModalResult(mrNo);
    // First in tab order, this button has the focus when the form opens, so Enter gives mrNo
    // although no button is the default.
    Button->SetTabOrder(0);
    Form->SetBorderStyle(TFmxFormBorderStyle::Single);
    std::vector<TModalResult> results;
    Application->SetModalHook([&](TForm& form) {
        PressKey(Native(form), VK_ESCAPE);
        // Recorded after each key, since the final result alone could not show that Esc left it at
        // mrNone.
        results.push_back(form.ModalResult());
        PressKey(GetFocus(), VK_RETURN);
        results.push_back(form.ModalResult());
    });
    EXPECT_EQ(Form->ShowModal(), mrNo);
    EXPECT_EQ(results, (std::vector<TModalResult>{mrNone, mrNo}));
}

TEST_F(ClickTest, EnterAndEscapeGoToTheDefaultAndCancelButtonsAndOnKeyDown) {
    Button->SetDefault(true);
    Button->OnClick = Logger("default");
    auto* cancel = Add<TButton>(100, 10, 80, 22);
    cancel->SetCancel(true);
    cancel->OnClick = Logger("cancel");
    Form->OnKeyDown = [this](TObject*, Word& key, wchar_t&, TShiftState) { Log("key " + std::to_string(key)); };
    Form->Show();
    // With the focus on a check box, Enter and Esc have to find their buttons through the default
    // and cancel settings and not through the focus.
    Box->SetFocus();
    PressKey(Native(*Box), VK_RETURN);
    PressKey(Native(*Box), VK_ESCAPE);
    EXPECT_EQ(Events, (Lines{"key 13", "default", "key 27", "cancel"}));
    EXPECT_TRUE(GetWindowLongW(Native(*Button), GWL_STYLE) & BS_DEFPUSHBUTTON);
}

TEST_F(ClickTest, DefaultSetWhileShownChangesTheLookAndWhatEnterPresses) {
    Button->OnClick = Logger("click");
    Form->Show();
    Box->SetFocus();
    const auto looksDefault = [this] {
        // The button types are numbers held in the low style bits, not separate flags, so the
        // whole field is masked out and compared.
        return (GetWindowLongW(Native(*Button), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    };
    EXPECT_FALSE(looksDefault());
    Button->SetDefault(true);
    EXPECT_TRUE(looksDefault());
    PressKey(Native(*Box), VK_RETURN);
    Button->SetDefault(false);
    EXPECT_FALSE(looksDefault());
    PressKey(Native(*Box), VK_RETURN);
    // Enter was pressed twice, but only the first press met a default button. The second found the
    // focus on the check box and no default, so the count stays at 1.
    EXPECT_EQ(std::count(Events.begin(), Events.end(), "click"), 1);
}

// A control whose own Click raises, outside any event handler of the model.
class TFailingButton : public TButton {
public:
    using TButton::TButton;
    void Click() override { throw Exception(L"click failed"); }
};

TEST_F(ClickTest, AnExceptionOfAHandlerIsShownAndTheProgramGoesOn) {
    Button->OnClick = [](TObject*) { throw Exception(L"handler failed"); };
    // An exception from outside the framework's own class must be shown too, with its what() text.
    Box->OnClick = [](TObject*) { throw std::runtime_error("not ours"); };
    auto* failing = Add<TFailingButton>(100, 10, 80, 22);
    Form->Show();
    SendMessageW(Native(*Button), BM_CLICK, 0, 0);
    SendMessageW(Native(*Box), BM_CLICK, 0, 0);
    // Caught in the window procedure: it must not unwind through the system's frames.
    SendMessageW(Native(*failing), BM_CLICK, 0, 0);
    EXPECT_EQ(Shown, (Lines{"handler failed", "not ours", "click failed"}));
    // The state changed before OnClick threw, and the exception does not undo it.
    EXPECT_TRUE(Box->IsChecked());
    EXPECT_TRUE(IsWindow(Native(*Button)));
}
