// Modal windows through the test hook, modal results, creation order and the main loop.
#include <gtest/gtest.h>

#include <memory>

#include "ModalScript.h"
#include "fmx/Fmx.h"

namespace {

// A question box built in code, as the library's message boxes are.
struct TQuestionBox {
    // Form must stay the first member: members are initialised in declaration order, and the three
    // controls below are added through it.
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(Application);
    TLabel* Message = Form->Add<TLabel>();
    TButton* Yes = Form->Add<TButton>();
    TButton* No = Form->Add<TButton>();
    // Set by the constructor's OnActivate handler, so a test can tell in its script step whether
    // activation has already happened.
    bool Activated = false;

    // The OnActivate handler captures this, so a box has to stay at the address where it was
    // built; moving one would leave the handler writing to the old object.
    TQuestionBox() {
        Form->SetCaption(L"Question");
        Form->SetWidth(360);
        Form->SetHeight(132);
        Form->SetPosition(TFormPosition::ScreenCenter);
        Form->SetBorderStyle(TFmxFormBorderStyle::Single);
        Message->SetBounds(8, 16, 332, 70);
        Yes->SetText(L"&Yes");
        Yes->Position().SetPoint({92, 60});
        Yes->SetModalResult(mrYes);
        // Yes is added first but comes second in tab order, so a test can tell focus by tab order
        // from focus by creation order.
        Yes->SetTabOrder(1);
        // The name is what TDefaultFocus looks the button up by; the other controls are reached
        // through the pointers above.
        No->SetName(L"pBtnNo");
        No->SetText(L"&No");
        // The left edge follows from the width of Yes, which is left at its default: 92 + 80 + 7 =
        // 179, the value DefaultButtonSizeAndPlacement checks.
        No->Position().SetPoint({92 + Yes->Width() + 7, 60});
        No->SetModalResult(mrNo);
        No->SetTabOrder(0);
        Form->OnActivate = [this](TObject*) { Activated = true; };
    }
};

}  // namespace

// Each case answers the same box in another way. The two clicks return the button's own result,
// closing the form gives mrCancel, and Enter gives mrNo only because No holds the focus.
TEST(ModalDisplay, CodeBuiltFormReturnsTheResultOfTheButtonTheTestClicked) {
    struct TCase {
        const char* Name;
        std::function<void(TQuestionBox&)> Answer;
        TModalResult Result;
    };
    const TCase cases[] = {
        {"Yes", [](TQuestionBox& box) { box.Yes->Click(); }, mrYes},
        {"No", [](TQuestionBox& box) { box.No->Click(); }, mrNo},
        {"close box", [](TQuestionBox& box) { box.Form->Close(); }, mrCancel},
        {"Enter on the focused No", [](TQuestionBox& box) {
             Word key = vkReturn;
             wchar_t keyChar = 0;
             box.Form->KeyDown(key, keyChar, {});
         }, mrNo},
    };
    for (const TCase& c : cases) {
        // A fresh box per case, so no modal result, focus or Activated flag carries over from the
        // case before.
        TQuestionBox box;
        bool activatedFirst = false;
        TControl* focused = nullptr;
        // The script is never passed to the form; it works by being alive while ShowModal runs, so
        // it has to be built before that call. The step notes activation and focus before
        // answering, because the answer ends the modal display.
        TModalScript script{[&](TForm& form) {
            activatedFirst = box.Activated;
            focused = form.Focused();
            c.Answer(box);
        }};
        EXPECT_EQ(box.Form->ShowModal(), c.Result) << c.Name;
        EXPECT_TRUE(activatedFirst) << c.Name;
        EXPECT_EQ(focused, box.No) << c.Name << ": tab order 0 has the focus";
        EXPECT_FALSE(box.Form->Visible()) << c.Name;
    }
}

// The button width and height are not set by TQuestionBox, so these are the library's defaults. A
// different default width would also move No, whose X is computed from it.
TEST(ModalDisplay, DefaultButtonSizeAndPlacement) {
    TQuestionBox box;
    EXPECT_EQ(box.Yes->Width(), 80);
    EXPECT_EQ(box.Yes->Height(), 22);
    EXPECT_EQ(box.No->Position().X(), 179);
    EXPECT_EQ(box.Form->Width(), 360);
    EXPECT_EQ(box.Form->Height(), 132);
}

namespace {

// A plain object whose method handles a form's event, as the library's message boxes do.
struct TDefaultFocus {
    int Activations = 0;
    // The cast is unchecked and relies on the event passing the form itself as sender. A form
    // without a pBtnNo button is left with its focus unchanged.
    void FocusDefaultButton(TObject* sender) {
        ++Activations;
        auto* form = static_cast<TForm*>(sender);
        if (auto* no = Find<TButton>(*form, L"pBtnNo")) no->SetFocus();
    }
};

}  // namespace

TEST(ModalDisplay, OnActivateBoundToAPlainObjectCanMoveTheFocus) {
    TQuestionBox box;
    TDefaultFocus focus;
    // This replaces the box's own handler, so Activated stays false here and Activations does the
    // counting instead.
    box.Form->OnActivate = TNotifyEvent(&focus, &TDefaultFocus::FocusDefaultButton);
    EXPECT_EQ(box.Form->OnActivate.Object(), &focus);
    box.No->SetTabOrder(5);  // Yes would get the focus by tab order
    TControl* focused = nullptr;
    // The step runs after OnActivate, so it sees the focus the handler chose, not the one tab
    // order gave.
    TModalScript script{[&](TForm& form) {
        focused = form.Focused();
        form.Close();
    }};
    box.Form->ShowModal();
    EXPECT_EQ(focused, box.No);
    EXPECT_EQ(focus.Activations, 1);
}

TEST(ModalDisplay, OnClickRunsBeforeTheModalResultClosesTheForm) {
    TQuestionBox box;
    // Starts at a value other than mrNone, so the last check also fails if the handler never ran.
    TModalResult resultDuringClick = -1;
    box.Yes->OnClick = [&](TObject*) { resultDuringClick = box.Form->ModalResult(); };
    TModalScript script{[&](TForm&) { box.Yes->Click(); }};
    EXPECT_EQ(box.Form->ShowModal(), mrYes);
    EXPECT_EQ(resultDuringClick, mrNone);
}

// The two script steps nest. Click in the first step raises, the exception box opens inside that
// call and takes the second step, and only when btnOk closes it does the first step go on to read
// ModalResult.
TEST(ModalDisplay, ARaisingClickHandlerIsShownAndTheFormStaysOpen) {
    TQuestionBox box;
    // The handler throws before the button's mrYes is applied, so the result is still mrNone after
    // the click and the later Close decides on mrCancel.
    box.Yes->OnClick = [](TObject*) { throw Exception(L"cannot save"); };
    Application->SetTitle(L"kestrune Corvanta");
    String message;
    String caption;
    TModalResult afterClick = -1;
    TModalScript script{
        [&](TForm&) {
            box.Yes->Click();  // shows the exception box (the next step) and keeps the form open
            afterClick = box.Form->ModalResult();
            box.Form->Close();
        },
        [&](TForm& exceptionBox) {
            caption = exceptionBox.Caption();
            message = Find<TLabel>(exceptionBox, L"lblMessage")->Text();
            Find<TButton>(exceptionBox, L"btnOk")->Click();
        },
    };
    EXPECT_EQ(box.Form->ShowModal(), mrCancel);
    EXPECT_EQ(afterClick, mrNone);
    EXPECT_EQ(message, L"cannot save");
    EXPECT_EQ(caption, L"kestrune Corvanta");
    // Application is shared by the tests, so the title is cleared again for those that follow.
    Application->SetTitle(String());
}

TEST(ModalDisplay, ShowMessageAndShowExceptionGoThroughTheHook) {
    std::vector<String> texts;
    // One step serves both boxes: it stores the text, checks that btnOk has the focus, then closes
    // the box with Escape instead of a click.
    const auto readAndClose = [&](TForm& box) {
        texts.push_back(Find<TLabel>(box, L"lblMessage")->Text());
        EXPECT_EQ(box.Focused(), Find<TButton>(box, L"btnOk"));
        Word key = vkEscape;
        wchar_t keyChar = 0;
        box.KeyDown(key, keyChar, {});
    };
    // One entry for each box shown below, used in order.
    TModalScript script{readAndClose, readAndClose};
    const int formsBefore = Application->ComponentCount();
    ShowMessage(L"No exists values marked for delete.");
    Application->ShowException(EFCreateError(L"Cannot create file Backup.reg"));
    // The extra parentheses keep the macro from taking the comma inside the braces as an argument
    // separator.
    EXPECT_EQ(texts, (std::vector<String>{L"No exists values marked for delete.", L"Cannot create file Backup.reg"}));
    EXPECT_EQ(Application->ComponentCount(), formsBefore);  // the boxes were freed
}

// No TModalScript is alive here, so every modal display has to throw instead of waiting for an
// answer nobody can give.
TEST(ModalDisplay, WithoutDisplayOrHookAModalDisplayFailsClearly) {
    TQuestionBox box;
    try {
        box.Form->ShowModal();
        // FAIL records the failure and returns from the test without throwing, so the catch below
        // cannot swallow it.
        FAIL() << "ShowModal returned";
    } catch (const EInvalidOperation& error) {
        // Pos counts from 1 and gives 0 when the text is absent.
        EXPECT_NE(error.Message().Pos(L"no display service"), 0) << error.Message();
    }
    EXPECT_THROW(ShowMessage(L"text"), EInvalidOperation);
    try {
        Application->ShowException(ERegistryException(L"Invalid data type for 'Search Path'"));
        FAIL() << "ShowException returned";
    } catch (const EInvalidOperation& error) {
        // The error about the missing display has to carry the text of the exception that was to
        // be shown, or the original cause would be lost.
        EXPECT_NE(error.Message().Pos(L"Invalid data type for 'Search Path'"), 0) << error.Message();
    }
}

// The step returns without closing the form. ShowModal must throw and also take the form out of
// its modal state.
TEST(ModalDisplay, AHookThatLeavesTheFormOpenIsAnError) {
    TQuestionBox box;
    TModalScript script{[](TForm&) {}};
    EXPECT_THROW(box.Form->ShowModal(), EInvalidOperation);
    EXPECT_FALSE(box.Form->IsModal());
}

namespace {

// A layout form whose constructor takes an argument, as the list editor does.
class TCaptionForm : public TForm {
    FMX_CLASS(TCaptionForm, TForm)
public:
    TCaptionForm(TComponent* owner, const String& caption) : TForm(owner) {
        // The layout sets the caption to Form3 and names FormCreate as OnCreate. Running the
        // handler during loading would record Form3 and an empty given caption.
        LoadLayoutText(L"object Form3: TCaptionForm\r\n  Caption = 'Form3'\r\n  OnCreate = FormCreate\r\nend\r\n");
        FGivenCaption = caption;  // after the layout, before OnCreate
        SetCaption(caption);
    }
    // Copies taken inside FormCreate; they show how far construction had come when OnCreate ran.
    String CaptionSeenByOnCreate;
    String GivenSeenByOnCreate;

private:
    FMX_HANDLER(FormCreate);
    String FGivenCaption;
};

void TCaptionForm::FormCreate(TObject*) {
    CaptionSeenByOnCreate = Caption();
    GivenSeenByOnCreate = FGivenCaption;
}

}  // namespace

FMX_PUBLISHED(TCaptionForm) { return {}; }

// Both values are assigned in the constructor body after the layout is loaded, so finding them in
// OnCreate proves that NewForm fires it once the constructor has finished.
TEST(FormCreation, OnCreateRunsAfterTheClassConstructorBody) {
    auto form = NewForm<TCaptionForm>(Application, L"Delphi Search path Win32:");
    EXPECT_EQ(form->CaptionSeenByOnCreate, L"Delphi Search path Win32:");
    EXPECT_EQ(form->GivenSeenByOnCreate, L"Delphi Search path Win32:");
}

// Plain new runs the constructor but not OnCreate, as the empty CaptionSeenByOnCreate confirms,
// and such a form must throw when shown.
TEST(FormCreation, ALayoutFormMadeWithoutNewFormRefusesToShow) {
    std::unique_ptr<TCaptionForm> form(new TCaptionForm(Application, L"x"));
    TModalScript script{};
    EXPECT_THROW(form->ShowModal(), EInvalidOperation);
    EXPECT_TRUE(form->CaptionSeenByOnCreate.IsEmpty());
}

namespace {

class TMainForm : public TForm {
    FMX_CLASS(TMainForm, TForm)
public:
    // Static because Run creates the form itself, leaving a test no instance to set up beforehand
    // or to ask after a failed creation.
    static inline bool FailInOnCreate = false;
    static inline int Destroyed = 0;
    explicit TMainForm(TComponent* owner) : TForm(owner) {
        OnCreate = [](TObject*) {
            if (FailInOnCreate) throw ERegistryException(L"Invalid data type for 'Search Path'");
        };
    }
    ~TMainForm() override { ++Destroyed; }
};

}  // namespace

FMX_PUBLISHED(TMainForm) { return {}; }

TEST(ApplicationRun, CreatesTheMainFormWhenRunStartsAndEndsWhenItCloses) {
    TMainForm* mainForm = nullptr;
    // CreateForm keeps the address of mainForm and fills it when Run starts, so the variable has
    // to outlive that call.
    Application->CreateForm<TMainForm>(&mainForm);
    EXPECT_EQ(mainForm, nullptr);  // only registered
    TForm* seen = nullptr;
    TModalScript script{[&](TForm& form) {
        seen = &form;
        EXPECT_TRUE(form.Visible());
        form.Close();
    }};
    Application->Run();
    ASSERT_NE(mainForm, nullptr);
    EXPECT_EQ(seen, mainForm);
    EXPECT_EQ(Application->MainForm(), mainForm);
    EXPECT_TRUE(Application->Terminated());
    // Run leaves the closed main form alive. Deleting it must also clear the pointer Application
    // holds.
    delete mainForm;
    EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST(ApplicationRun, AnExceptionWhileTheMainFormIsCreatedLeavesRun) {
    TMainForm::FailInOnCreate = true;
    // The count is shared by all instances, and the previous test's delete raises it too, so it is
    // reset before use.
    TMainForm::Destroyed = 0;
    const int componentsBefore = Application->ComponentCount();
    Application->CreateForm<TMainForm>();
    TModalScript script{};
    try {
        Application->Run();
        // Unlike FAIL this does not return, so FailInOnCreate is still switched off below.
        ADD_FAILURE() << "Run returned";
    } catch (const ERegistryException& error) {
        EXPECT_EQ(error.Message(), L"Invalid data type for 'Search Path'");
    }
    TMainForm::FailInOnCreate = false;
    // The half-created form must be destroyed once and leave neither a component nor a main form
    // behind in Application.
    EXPECT_EQ(TMainForm::Destroyed, 1);
    EXPECT_EQ(Application->ComponentCount(), componentsBefore);
    EXPECT_EQ(Application->MainForm(), nullptr);
}
