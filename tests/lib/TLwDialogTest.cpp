// TLwDialog's boxes answered through the application's modal test hook.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "BoxInput.h"
#include "ModalScript.h"
#include "WindowFrame.h"
#include "controls/tkrbutton_class.h"
#include "controls/tkrimage_class.h"
#include "controls/tkrlabel_class.h"
#include "fmx/TImageList.h"
#include "lib/TLwDialog.h"

namespace {

using TShowBox = std::function<int(TLwDialog&)>;

// These functions let a table name a box as data. They return the dialog's own result, which is
// not the modal result of the button: Yes is 0 here and 1 in AskNoYes.
const TShowBox AskYesNo = [](TLwDialog& dialog) { return dialog.AskYesNo(L"Warning", L"Go on?"); };
const TShowBox AskNoYes = [](TLwDialog& dialog) { return dialog.AskNoYes(L"Delete", L"Delete it?"); };
const TShowBox ShowMessageOk = [](TLwDialog& dialog) { return dialog.ShowMessageOk(L"Corvanta", L"Done"); };
const TShowBox ShowInfoOk = [](TLwDialog& dialog) { return dialog.ShowInfoOk(L"Info", L"Nothing selected"); };
const TShowBox AskWithPicture = [](TLwDialog& dialog) {
    return dialog.AskYesNoWithPicture(L"Remove", L"Sure?", nullptr, 0);
};

const TModalScript::TStep ClickYes = [](TForm& form) { ButtonWithText(form, L"&Yes")->Click(); };
const TModalScript::TStep ClickNo = [](TForm& form) { ButtonWithText(form, L"&No")->Click(); };
const TModalScript::TStep ClickOk = [](TForm& form) { ButtonWithText(form, L"&Ok")->Click(); };
const TModalScript::TStep CloseBox = [](TForm& form) { form.Close(); };
// The key goes to whatever has the focus when the box appears; the step does not move the focus
// first. The result of the box therefore tells which button was focused at the start.
const TModalScript::TStep EnterAtOnce = [](TForm& form) { PressKey(form, vkReturn); };
const TModalScript::TStep SpaceAtOnce = [](TForm& form) { PressKey(form, vkSpace); };

// An image list whose image 0 is a 2 x 2 picture of one colour.
struct TOneColourImages {
    TImageList List{nullptr};
    explicit TOneColourImages(TAlphaColor colour) {
        TCustomSourceItem* source = List.Source().Add();
        // The source and the layer must carry the same name, because the layer finds its picture
        // through it. Without the match, image 0 would have nothing to draw.
        source->SetName(L"picture");
        source->MultiResBitmap().Add()->SetBitmap(TBitmap(2, 2, colour));
        List.Destination().Add()->Layers().Add()->SetName(L"picture");
    }
};

struct TExpectedButton {
    const wchar_t* Text;
    // An empty name is an expectation too: the button must have none. FocusDefaultButton finds its
    // button by name, so the names pBtnNo and pBtnOk mark the buttons that get the focus.
    const wchar_t* Name;
    float X;
    float Y;
    TModalResult ModalResult;
    int TabOrder;
};

void ExpectButton(const TFmxObject* object, const TExpectedButton& expected, const char* box) {
    const auto* button = dynamic_cast<const TkrButton*>(object);
    // A failed ASSERT leaves only this function, which has to return void for it. The caller goes
    // on with its next check.
    ASSERT_NE(button, nullptr) << box << ": " << String(expected.Text) << " is a TkrButton";
    SCOPED_TRACE(testing::Message() << box << ", button " << String(expected.Text));
    EXPECT_EQ(button->Text(), String(expected.Text));
    EXPECT_EQ(button->Name(), String(expected.Name));
    EXPECT_EQ(button->Position().X(), expected.X);
    EXPECT_EQ(button->Position().Y(), expected.Y);
    // The size is taken from the class and not written as a number, so the expectation follows the
    // buttons' default size.
    EXPECT_EQ(button->Width(), TButton::DefaultSize.Width);
    EXPECT_EQ(button->Height(), TButton::DefaultSize.Height);
    EXPECT_EQ(button->ModalResult(), expected.ModalResult);
    EXPECT_EQ(button->TabOrder(), expected.TabOrder);
    EXPECT_TRUE(button->TabStop());
    // With no Default and no Cancel button, Enter acts through the focus alone. This is why the
    // tests of the answer to Enter are tests of the focus.
    EXPECT_FALSE(button->Default());
    EXPECT_FALSE(button->Cancel());
}

bool Overlap(const TRectF& a, const TRectF& b) {
    // The comparisons are strict, so rectangles that merely touch do not overlap: one that ends at
    // 10 and one that starts at 10 are still apart.
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

}  // namespace

TEST(TLwDialog, EachWayOfClosingABoxGivesItsResult) {
    struct TCase {
        const char* Name;
        TShowBox Show;
        TModalScript::TStep Answer;
        int Result;
    };
    // In the question boxes the result is the place of the answer in the method's name: AskYesNo
    // gives 0 for Yes, AskNoYes gives 0 for No. Closing the window counts as No, so it gives 1 in
    // the one and 0 in the other. The Ok boxes give 1 for Ok and 0 for closing.
    const TCase cases[] = {
        {"AskYesNo Yes", AskYesNo, ClickYes, 0},
        {"AskYesNo No", AskYesNo, ClickNo, 1},
        {"AskYesNo close box", AskYesNo, CloseBox, 1},
        {"AskYesNo Enter at once answers No", AskYesNo, EnterAtOnce, 1},
        {"AskNoYes Yes", AskNoYes, ClickYes, 1},
        {"AskNoYes No", AskNoYes, ClickNo, 0},
        {"AskNoYes close box", AskNoYes, CloseBox, 0},
        {"AskNoYes Space at once answers No", AskNoYes, SpaceAtOnce, 0},
        {"ShowMessageOk Ok", ShowMessageOk, ClickOk, 1},
        {"ShowMessageOk close box", ShowMessageOk, CloseBox, 0},
        {"ShowMessageOk Enter at once", ShowMessageOk, EnterAtOnce, 1},
        {"ShowInfoOk Ok", ShowInfoOk, ClickOk, 1},
        {"ShowInfoOk close box", ShowInfoOk, CloseBox, 0},
        {"ShowInfoOk Space at once", ShowInfoOk, SpaceAtOnce, 1},
        {"picture Yes", AskWithPicture, ClickYes, 0},
        {"picture No", AskWithPicture, ClickNo, 1},
        {"picture close box", AskWithPicture, CloseBox, 1},
        {"picture Enter at once answers No", AskWithPicture, EnterAtOnce, 1},
    };
    // The boxes' windows are components of the application while they exist. An unchanged count
    // after a showing therefore means that the window was freed and not just hidden.
    const int componentsBefore = Application->ComponentCount();
    for (const TCase& c : cases) {
        // Each case needs a dialog of its own, because the object sets the focus to the default
        // button only once. With a shared object, the later cases with Enter and Space would
        // depend on the order of the table.
        TLwDialog dialog;
        TModalScript answers{c.Answer};
        EXPECT_EQ(c.Show(dialog), c.Result) << c.Name;
        EXPECT_EQ(Application->ComponentCount(), componentsBefore) << c.Name << ": the window is freed";
    }
}

TEST(TLwDialog, TheCommonBoxesHaveTheirSizesPositionsAndTabOrders) {
    struct TCase {
        const char* Name;
        TShowBox Show;
        String Caption;
        String Message;
        float Width;
        float Height;
        bool MessageCentred;
        std::vector<TExpectedButton> Buttons;  // left to right, in creation order
    };
    // The default button has tab order 0 wherever it stands: No is on the right in AskYesNo and on
    // the left in AskNoYes. The Ok buttons carry mrYes, so the modal result does not tell an Ok
    // from a Yes.
    const TCase cases[] = {
        {"AskYesNo", AskYesNo, L"Warning", L"Go on?", 360, 132, false,
         {{L"&Yes", L"", 92, 60, mrYes, 1}, {L"&No", L"pBtnNo", 179, 60, mrNo, 0}}},
        {"AskNoYes", AskNoYes, L"Delete", L"Delete it?", 360, 132, false,
         {{L"&No", L"pBtnNo", 92, 60, mrNo, 0}, {L"&Yes", L"", 179, 60, mrYes, 1}}},
        {"ShowMessageOk", ShowMessageOk, L"Corvanta", L"Done", 366, 132, false, {{L"&Ok", L"pBtnOk", 132, 60, mrYes, 0}}},
        {"ShowInfoOk", ShowInfoOk, L"Info", L"Nothing selected", 366, 162, true, {{L"&Ok", L"pBtnOk", 150, 50, mrYes, 0}}},
    };
    const TWindows10Frame frame;  // the label is centred in the client area of a real window
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TLwDialog dialog;
        // The window exists only while the box is shown, so the checks have to run inside the
        // script's step.
        TModalScript answers{[&](TForm& form) {
            EXPECT_EQ(form.Caption(), c.Caption);
            EXPECT_EQ(form.Width(), c.Width);
            EXPECT_EQ(form.Height(), c.Height);
            EXPECT_EQ(form.Position(), TFormPosition::ScreenCenter);
            EXPECT_EQ(form.BorderStyle(), TFmxFormBorderStyle::Single);
            // The activation handler belongs to the dialog, which remembers whether it has set the
            // focus. The dialog object must therefore outlive the window it shows.
            EXPECT_EQ(form.OnActivate.Object(), &dialog);
            // The label is created first and is child 0; the buttons follow from child 1 in the
            // order of the row.
            ASSERT_EQ(form.ChildrenCount(), 1 + static_cast<int>(c.Buttons.size()));

            const auto* label = dynamic_cast<const TkrLabel*>(form.Children(0));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->Text(), c.Message);
            EXPECT_EQ(label->Width(), 332);
            EXPECT_EQ(label->Height(), 70);
            EXPECT_TRUE(label->TextSettings().WordWrap());
            EXPECT_FALSE(label->AutoSize());
            if (c.MessageCentred) {
                EXPECT_EQ(label->Align(), TAlignLayout::Center);
                const TRectF bounds = label->BoundsRect();
                // Left plus right is twice the middle of the label, so this compares the centres
                // without a division. In a client area 350 wide, a label of 332 would run from 9
                // to 341, and the sum is 350.
                EXPECT_EQ(bounds.Left + bounds.Right, form.ClientWidth());
                EXPECT_EQ(bounds.Top + bounds.Bottom, form.ClientHeight());
                // The expected alignment is read from a new label, so the message only has to keep
                // the class's default, whatever that is.
                EXPECT_EQ(label->TextSettings().HorzAlign(), TLabel(nullptr).TextSettings().HorzAlign());
                EXPECT_EQ(label->TextSettings().VertAlign(), TTextAlign::Leading);
                // The text's first line ends above the button.
                EXPECT_LT(bounds.Top + label->TextSettings().Font().Size() * 1.5f,
                          dynamic_cast<TControl*>(form.Children(1))->Position().Y());
            } else {
                EXPECT_EQ(label->Align(), TAlignLayout::None);
                EXPECT_EQ(label->Position().X(), 8);
                EXPECT_EQ(label->Position().Y(), 16);
                EXPECT_EQ(label->TextSettings().HorzAlign(), TTextAlign::Leading);
                EXPECT_EQ(label->TextSettings().VertAlign(), TTextAlign::Leading);
            }
            for (size_t i = 0; i < c.Buttons.size(); ++i) ExpectButton(form.Children(1 + int(i)), c.Buttons[i], c.Name);
            if (c.Buttons.size() == 2) {
                EXPECT_FALSE(Overlap(dynamic_cast<TControl*>(form.Children(1))->BoundsRect(),
                                     dynamic_cast<TControl*>(form.Children(2))->BoundsRect()));
            }
            // Closing ends the modal showing. The result does not matter here and is dropped by
            // the call below.
            form.Close();
        }};
        c.Show(dialog);
    }
}

TEST(TLwDialog, ThePictureBoxShowsThePictureAndKeepsItsButtonsApart) {
    TOneColourImages images(claRed);
    TLwDialog dialog;
    TModalScript answers{[&](TForm& form) {
        EXPECT_EQ(form.Caption(), String(L"Remove"));
        EXPECT_EQ(form.Width(), 450);
        EXPECT_EQ(form.Height(), 172);
        EXPECT_EQ(form.Position(), TFormPosition::ScreenCenter);
        // Unlike the other boxes, this one keeps the border style of a new form, so the
        // expectation is read from one.
        EXPECT_EQ(form.BorderStyle(), TForm(nullptr).BorderStyle());
        // Without an activation handler the focus is left to the tab order. No has tab order 0
        // although it is created after Yes, so it still gets the focus.
        EXPECT_FALSE(form.OnActivate);
        ASSERT_EQ(form.ChildrenCount(), 4);

        const auto* image = dynamic_cast<const TkrImage*>(form.Children(0));
        ASSERT_NE(image, nullptr);
        // The rectangle is written as the left and top edge plus the size: the picture is 89 wide
        // and 81 high.
        EXPECT_EQ(image->BoundsRect(), (TRectF{18, 16, 18 + 89, 16 + 81}));
        EXPECT_EQ(image->Bitmap().Width(), 89);
        EXPECT_EQ(image->Bitmap().Height(), 81);
        // This is the middle of the 89 x 81 picture. The source is only 2 x 2, so it must have
        // been scaled up to fill the control.
        EXPECT_EQ(image->Bitmap().Pixel(44, 40), claRed);

        const auto* label = dynamic_cast<const TkrLabel*>(form.Children(1));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Text(), String(L"Sure?"));
        EXPECT_EQ(label->BoundsRect(), (TRectF{136, 16, 136 + 281, 16 + 49}));
        EXPECT_TRUE(label->TextSettings().WordWrap());

        ExpectButton(form.Children(2), {L"&Yes", L"", 200, 94, mrYes, 1}, "picture box");
        ExpectButton(form.Children(3), {L"&No", L"", 287, 94, mrNo, 0}, "picture box");
        EXPECT_FALSE(Overlap(dynamic_cast<TControl*>(form.Children(2))->BoundsRect(),
                             dynamic_cast<TControl*>(form.Children(3))->BoundsRect()));
        EXPECT_EQ(form.Focused(), form.Children(3)) << "focus follows the tab order";
        ClickNo(form);
    }};
    EXPECT_EQ(dialog.AskYesNoWithPicture(L"Remove", L"Sure?", &images.List, 0), 1);
}

TEST(TLwDialog, ThePictureBoxIsShownWithoutAPicture) {
    TOneColourImages images(claRed);
    struct TCase {
        const char* Name;
        TCustomImageList* List;
        int Index;
    };
    // The list holds a single image, so 0 is its only valid index. In all three cases the picture
    // control is still created and stays empty, and the box can be answered as usual.
    const TCase cases[] = {{"index past the list", &images.List, 3}, {"negative index", &images.List, -1}, {"no list", nullptr, 0}};
    for (const TCase& c : cases) {
        TLwDialog dialog;
        TModalScript answers{[&](TForm& form) {
            EXPECT_TRUE(dynamic_cast<const TkrImage*>(form.Children(0))->Bitmap().IsEmpty()) << c.Name;
            ClickYes(form);
        }};
        EXPECT_EQ(dialog.AskYesNoWithPicture(L"Remove", L"Sure?", c.List, c.Index), 0) << c.Name;
    }
}

TEST(TLwDialog, ConfirmUninstallAsksWithTheProgramsName) {
    TLwDialog dialog;
    TModalScript answers{[](TForm& form) {
        EXPECT_EQ(form.Caption(), String(L"Corvanta uninstaller"));
        // The message is child 1 here because the picture comes first; in the boxes without a
        // picture it is child 0.
        EXPECT_EQ(dynamic_cast<const TLabel*>(form.Children(1))->Text(),
                  String(L"Are you sure you want to completely remove the Corvanta software and all its components "
                         L"from this operating system?"));
        ClickYes(form);
    }};
    EXPECT_EQ(dialog.ConfirmUninstall(L"Corvanta", nullptr, 0), 0);
}

TEST(TLwDialog, TheWrappersComposeTheirMessagesForAnOkBox) {
    struct TCase {
        const char* Name;
        std::function<int(TLwDialog&)> Show;
        String Message;
    };
    // The parts are joined as they are, with nothing trimmed or left out. An empty part keeps the
    // spaces around it, so the shell error with two empty parts ends in two spaces, and the
    // missing file without a name has two in the middle.
    const TCase cases[] = {
        {"error opening directory", [](TLwDialog& d) { return d.ShowErrorOpeningDirectory(L"T", L"C:\\x y"); },
         L"Error opening directory: C:\\x y"},
        {"shell error", [](TLwDialog& d) { return d.ShowShellExecuteError(L"T", L"open", L"Error to open a.chm"); },
         L"Shellexecute error open Error to open a.chm"},
        {"shell error, empty parts", [](TLwDialog& d) { return d.ShowShellExecuteError(L"T", L"", L""); },
         L"Shellexecute error  "},
        {"file not exists", [](TLwDialog& d) { return d.ShowFileNotExists(L"T", L"C:\\a\\Corvanta.chm"); },
         L"The file C:\\a\\Corvanta.chm not exists"},
        {"file not exists, empty name", [](TLwDialog& d) { return d.ShowFileNotExists(L"T", L""); },
         L"The file  not exists"},
        {"directory not exists", [](TLwDialog& d) { return d.ShowDirectoryNotExists(L"T", L"D:\\p"); },
         L"The directory D:\\p not exists"},
        {"text unchanged", [](TLwDialog& d) { return d.ShowText(L"T", L" as is "); }, L" as is "},
        {"empty text", [](TLwDialog& d) { return d.ShowText(L"T", L""); }, L""},
        {"directory not created", [](TLwDialog& d) { return d.ShowDirectoryNotCreated(L"T", L"C:\\u\\Corvanta"); },
         L"The directory C:\\u\\Corvanta could not be created"},
    };
    for (const TCase& c : cases) {
        TLwDialog dialog;
        TModalScript answers{[&](TForm& form) {
            EXPECT_EQ(form.Caption(), String(L"T")) << c.Name;
            // The width is common to both Ok boxes, but the height is not: ShowMessageOk is 132
            // high and ShowInfoOk 162. The pair of sizes therefore tells which box the wrapper
            // used.
            EXPECT_EQ(form.Width(), 366) << c.Name << ": the ShowMessageOk box";
            EXPECT_EQ(form.Height(), 132) << c.Name;
            EXPECT_EQ(dynamic_cast<const TLabel*>(form.Children(0))->Text(), c.Message) << c.Name;
            dynamic_cast<TButton*>(form.FindComponent(L"pBtnOk"))->Click();
        }};
        EXPECT_EQ(c.Show(dialog), 1) << c.Name;
    }
}

TEST(TLwDialog, AnEmptyTitleAndMessageStillShowTheBox) {
    TLwDialog dialog;
    TModalScript answers{[](TForm& form) {
        // Empty texts are shown as they are; no default title or message takes their place.
        EXPECT_EQ(form.Caption(), String());
        EXPECT_EQ(dynamic_cast<const TLabel*>(form.Children(0))->Text(), String());
        ClickYes(form);
    }};
    EXPECT_EQ(dialog.AskYesNo(L"", L""), 0);
}

TEST(TLwDialog, AnErrorWhileShowingPassesToTheCallerAndFreesTheWindow) {
    const int componentsBefore = Application->ComponentCount();
    TLwDialog dialog;
    TModalScript answers{[](TForm&) { throw std::runtime_error("display failed"); }};
    // The exception starts inside the modal showing and has to pass through AskNoYes unchanged.
    // The method returns no value then, and the count below shows that the window was freed on the
    // way out.
    EXPECT_THROW((void)dialog.AskNoYes(L"Delete", L"Delete it?"), std::runtime_error);
    EXPECT_EQ(Application->ComponentCount(), componentsBefore);
}

// The first activation focuses the default button; once it has, a later activation of the same
// window leaves the focus where the user put it.
TEST(TLwDialog, TheDefaultButtonHasTheFocusOnTheFirstActivationOnly) {
    struct TCase {
        const char* Name;
        TShowBox Show;
        const wchar_t* DefaultButton;
        const wchar_t* OtherButton;
        // The result expected when Enter presses the other button. That button is Yes in both
        // rows, which is 0 for AskYesNo and 1 for AskNoYes.
        int ResultOfOther;
    };
    const TCase cases[] = {
        {"AskYesNo", AskYesNo, L"pBtnNo", L"&Yes", 0},
        {"AskNoYes", AskNoYes, L"pBtnNo", L"&Yes", 1},
    };
    for (const TCase& c : cases) {
        TLwDialog dialog;
        TModalScript answers{[&](TForm& form) {
            // When the step starts, the first activation has already happened, so the default
            // button must have the focus by now.
            EXPECT_EQ(form.Focused(), form.FindComponent(c.DefaultButton)) << c.Name;
            TButton* other = ButtonWithText(form, c.OtherButton);
            other->SetFocus();
            // This pair causes a second activation of the same window, and with it a second call
            // of the handler. If the handler set the focus again, it would move back to No and
            // Enter would give the wrong answer.
            form.Deactivate();
            form.Activate();  // the user comes back to the window
            EXPECT_EQ(form.Focused(), other) << c.Name;
            PressKey(form, vkReturn);  // Enter now answers with the button the user chose
        }};
        EXPECT_EQ(c.Show(dialog), c.ResultOfOther) << c.Name;
    }
}

TEST(TLwDialog, FocusDefaultButtonActsOnceForEachDialogObject) {
    // A window of the common frame's kind whose focus starts on a button other than the default.
    struct TWindow {
        // The form has to be declared before the buttons: members are initialised in the order of
        // their declaration, and both buttons are created through it.
        std::unique_ptr<TForm> Form = std::make_unique<TForm>(Application);
        TButton* Other = Form->Add<TButton>();
        TButton* Default = Form->Add<TButton>();
        explicit TWindow(const wchar_t* defaultName) {
            Default->SetName(defaultName);
            Other->SetFocus();
        }
    };

    TLwDialog dialog;
    // A null window is accepted and changes nothing. It also leaves the one focusing of this
    // object unused, as the window named first shows below.
    dialog.FocusDefaultButton(nullptr);
    // The name is neither pBtnNo nor pBtnOk, so the search finds no button and the focus stays
    // where it was.
    TWindow unnamed(L"pBtnCancel");
    dialog.FocusDefaultButton(unnamed.Form.get());
    EXPECT_EQ(unnamed.Form->Focused(), unnamed.Other) << "no default button of the boxes' names";

    TWindow first(L"pBtnNo");
    dialog.FocusDefaultButton(first.Form.get());
    EXPECT_EQ(first.Form->Focused(), first.Default) << "a missing window or button did not use up the first time";

    // The button has a valid name, so only the used-up first time can keep the focus on the other
    // button.
    TWindow second(L"pBtnOk");
    dialog.FocusDefaultButton(second.Form.get());
    EXPECT_EQ(second.Form->Focused(), second.Other) << "a second box of the same object";

    // The clone is made after the original has used up its focusing. If the state were copied
    // along, the third window would keep its focus on the other button.
    std::unique_ptr<TLwDialog> clone = dialog.Clone();
    TWindow third(L"pBtnOk");
    clone->FocusDefaultButton(third.Form.get());
    EXPECT_EQ(third.Form->Focused(), third.Default) << "a clone starts afresh";
    EXPECT_EQ(clone->Release(), 0);
}
