// The About box built in code, shown through the modal test hook, its links with the shell
// observed.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "BoxInput.h"
#include "ModalScript.h"
#include "ShellCalls.h"
#include "controls/tkrbutton_class.h"
#include "controls/tkrimage_class.h"
#include "controls/tkrlabel_class.h"
#include "controls/tkrtext_class.h"
#include "lib/TLwAbout.h"

namespace {

// These two texts are both the expected link texts and the keys by which the tests find the links.
// The table in the first test keeps pointers into them, so they have to outlive it, as objects at
// namespace scope do.
const String MailAddress = L"corvanta@kestrune.example";
const String WebPage = L"https://kestrune.example/corvanta";

// One control of the box as the user sees it.
struct TExpectedControl {
    // Kind is one of the words that KindOf returns, and X and Y are compared with the control's
    // Position. A control without a text has L"" here, because TextOf returns the empty text for
    // it.
    const char* Kind;
    float X;
    float Y;
    const wchar_t* Text;
};

// The first cast that succeeds decides the kind. A null object fails all four casts and gives
// "other", so a wrong child shows up as a failed comparison and not as a crash.
const char* KindOf(const TFmxObject* object) {
    if (dynamic_cast<const TkrImage*>(object)) return "image";
    if (dynamic_cast<const TkrLabel*>(object)) return "label";
    if (dynamic_cast<const TkrText*>(object)) return "link";
    if (dynamic_cast<const TkrButton*>(object)) return "button";
    return "other";
}

// The text is read through the concrete control class, so a kind that is not listed here gives the
// empty text. The picture relies on this: its expected text is L"".
String TextOf(const TFmxObject* object) {
    if (auto* label = dynamic_cast<const TkrLabel*>(object)) return label->Text();
    if (auto* link = dynamic_cast<const TkrText*>(object)) return link->Text();
    if (auto* button = dynamic_cast<const TkrButton*>(object)) return button->Text();
    return L"";
}

// The box's link (TkrText) with that text.
TkrText* LinkWithText(const TForm& form, const String& text) {
    // The children are searched in order and the first match wins. A child of another kind gives a
    // null cast and is passed over, so a label with the same text is not taken for a link.
    for (int i = 0; i < form.ChildrenCount(); ++i) {
        auto* link = dynamic_cast<TkrText*>(form.Children(i));
        if (link && link->Text() == text) return link;
    }
    return nullptr;
}

// The text of the plain message box on screen.
String PlainMessageText(const TForm& form) {
    auto* label = dynamic_cast<const TLabel*>(form.FindComponent(L"lblMessage"));
    // The placeholder stands for a box without that label, so the test then fails on a readable
    // text and not on a null pointer.
    return label ? label->Text() : L"(no message label)";
}

// The ampersand belongs to the button's text and has to be part of the text searched for. The step
// has no captures, so several scripts can share it.
const TModalScript::TStep ClickClose = [](TForm& form) { ButtonWithText(form, L"&Close")->Click(); };

}  // namespace

TEST(TLwAbout, TheBoxShowsItsTenControlsWhereTheyBelong) {
    // The constructor already builds the window with its controls, so this test inspects the box
    // without showing it and needs no modal script.
    TLwAbout about(nullptr, L"Corvanta", L"1.0", nullptr, 0);
    const TForm& form = about.Form();
    EXPECT_EQ(form.Caption(), String(L"About me"));
    EXPECT_EQ(form.Width(), 400);
    EXPECT_EQ(form.Height(), 250);
    EXPECT_EQ(form.Position(), TFormPosition::ScreenCenter);

    // The rows follow the order of the form's children: row i is compared with child i. A control
    // added in the middle of the box therefore needs its row at the same place, and it shifts the
    // indexes that other tests use, such as 2 for the version line and 9 for Close.
    const TExpectedControl expected[] = {
        {"image", 7, 31, L""},
        {"label", 122, 28, L"Corvanta"},
        {"label", 122, 46, L"version 1.0"},
        {"label", 122, 92, L"Programmed by:"},
        {"label", 220, 92, L"kestrune"},
        {"label", 122, 110, L"E-Mail:"},
        {"link", 220, 110, MailAddress.c_str()},
        {"label", 122, 128, L"Web Page:"},
        {"link", 220, 128, WebPage.c_str()},
        {"button", 154, 175, L"&Close"},
    };
    // This has to stop the test when the counts differ, because the loop runs to the form's count
    // and indexes the table with it. An eleventh control would otherwise read past the ten rows.
    ASSERT_EQ(form.ChildrenCount(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < form.ChildrenCount(); ++i) {
        const auto* control = dynamic_cast<const TControl*>(form.Children(i));
        SCOPED_TRACE(testing::Message() << "control " << i + 1);
        ASSERT_NE(control, nullptr);
        // Both sides are C strings, so their characters are compared; EXPECT_EQ would compare the
        // two addresses.
        EXPECT_STREQ(KindOf(control), expected[i].Kind);
        EXPECT_EQ(control->Position().X(), expected[i].X);
        EXPECT_EQ(control->Position().Y(), expected[i].Y);
        EXPECT_EQ(TextOf(control), String(expected[i].Text));
    }
    for (const String& text : {MailAddress, WebPage}) {
        const TkrText* link = LinkWithText(form, text);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->TextSettings().FontColor(), MakeColor(255, 0, 0, 255));
        EXPECT_TRUE(link->TextSettings().Font().Style().Contains(TFontStyle::fsUnderline));
        EXPECT_TRUE(link->AutoSize());
    }
}

// The sizes and text settings of the box's controls as built (the presentation fits the
// automatic sizes to their texts once shown; see the native tests of TTextWindow).
TEST(TLwAbout, EachControlHasItsSizeAndSettings) {
    // An empty optional, written {} in a row, means that the row makes no statement about that
    // value and the check is left out. The index is that of the form's child, so index 7 is the
    // label "Web Page:".
    struct TExpected {
        const char* Name;
        int Index;
        std::optional<float> Width;
        std::optional<float> Height;
        std::optional<bool> AutoSize;
        // This is read only inside the AutoSize check and without a test of its own, so a row that
        // gives AutoSize must give WordWrap too.
        std::optional<bool> WordWrap;
    };
    const TExpected expected[] = {
        {"picture", 0, 105, 105, {}, {}},
        {"product name, wrapped", 1, 240, {}, false, true},
        {"version line", 2, {}, {}, true, false},
        {"Programmed by:", 3, {}, {}, true, false},
        {"author", 4, {}, {}, true, false},
        {"E-Mail:", 5, {}, {}, true, false},
        {"mail link", 6, 100, {}, true, false},
        {"Web Page:, the label's defaults", 7, 62, {}, false, true},
        {"web link", 8, 138, 19, true, false},
        {"Close", 9, 75, {}, {}, {}},
    };
    TLwAbout about(nullptr, L"Corvanta", L"1.0", nullptr, 0);
    const TForm& form = about.Form();
    for (const TExpected& e : expected) {
        SCOPED_TRACE(e.Name);
        const auto* control = dynamic_cast<const TControl*>(form.Children(e.Index));
        ASSERT_NE(control, nullptr);
        if (e.Width) EXPECT_EQ(control->Width(), *e.Width);
        if (e.Height) EXPECT_EQ(control->Height(), *e.Height);
        const auto* label = dynamic_cast<const TkrLabel*>(control);
        const auto* link = dynamic_cast<const TkrText*>(control);
        if (e.AutoSize) {
            // The lines below use the link whenever the label is null, so one of the two must
            // exist. A row that sets AutoSize for the picture or the button would stop here.
            ASSERT_TRUE(label || link);
            EXPECT_EQ(label ? label->AutoSize() : link->AutoSize(), *e.AutoSize);
            const TTextSettings& settings = label ? label->TextSettings() : link->TextSettings();
            EXPECT_EQ(settings.WordWrap(), *e.WordWrap);
            EXPECT_EQ(settings.HorzAlign(), TTextAlign::Leading);
        }
    }
    const auto* close = dynamic_cast<const TkrButton*>(form.Children(9));
    ASSERT_NE(close, nullptr);
    // The result mrOk is what a click on Close hands to ShowModal. The button is not the Cancel
    // button, so Esc does not go through it; that is why Esc gives 2 and the click 1 in the test
    // of closing.
    EXPECT_EQ(close->ModalResult(), mrOk);
    EXPECT_FALSE(close->Default());
    EXPECT_FALSE(close->Cancel());
}

// The picture is the image list's image at the index given, at the picture's size.
TEST(TLwAbout, ThePictureIsTheImageListsImageAtTheIndex) {
    // Each colour gets a source and a destination whose layer carries the same name, since a layer
    // finds its picture by the name of the source. Index 1 is the second destination, blue; a box
    // that ignored the index would show red.
    TImageList images(nullptr);
    for (const auto& [name, colour] : {std::pair{L"red", claRed}, std::pair{L"blue", claBlue}}) {
        TCustomSourceItem* source = images.Source().Add();
        source->SetName(name);
        source->MultiResBitmap().Add()->SetBitmap(TBitmap(1, 1, colour));
        images.Destination().Add()->Layers().Add()->SetName(name);
    }
    TLwAbout about(nullptr, L"Corvanta", L"1.0", &images, 1);
    const auto* picture = dynamic_cast<const TkrImage*>(about.Form().Children(0));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Bitmap().Width(), 105);
    EXPECT_EQ(picture->Bitmap().Height(), 105);
    // The sources are 1 x 1, so the picture has been stretched to 105 x 105. Pixels run from 0 to
    // 104, which makes (52, 52) the exact middle, away from any blending at the edges.
    EXPECT_EQ(picture->Bitmap().Pixel(52, 52), claBlue);
}

TEST(TLwAbout, TheVersionLineShowsTheTextAsPassed) {
    TLwAbout about(nullptr, L"Corvanta", L"v1.0", nullptr, 0);
    // The word "version " is put before the text without looking at it, so a "v" in the text
    // stays: "1.0" gives "version 1.0" and "v1.0" gives "version v1.0".
    EXPECT_EQ(TextOf(about.Form().Children(2)), String(L"version v1.0"));
}

TEST(TLwAbout, CloseGivesOneTheCloseBoxAndEscTwoAndTheBoxCanBeShownAgain) {
    TLwAbout about(nullptr, L"Corvanta", L"1.0", nullptr, 0);
    const auto pressEscape = [](TForm& form) {
        Word key = vkEscape;
        wchar_t keyChar = 0;
        form.KeyDown(key, keyChar, {});
    };
    // The script has one step for each ShowModal below, in the same order: the click gives 1,
    // closing the window 2 and Esc 2. All three showings use one object, so closing the box must
    // leave its window usable.
    TModalScript script{ClickClose, [](TForm& form) { form.Close(); }, pressEscape};
    EXPECT_EQ(about.ShowModal(), 1);
    EXPECT_EQ(about.ShowModal(), 2);
    EXPECT_EQ(about.ShowModal(), 2);
    EXPECT_EQ(script.Captions(), (std::vector<String>{L"About me", L"About me", L"About me"}));
    EXPECT_EQ(about.Release(), 0);
}

TEST(TLwAbout, EachLinkOpensItsAddressAndTheLabelsOpenNothing) {
    TShellCalls shell;
    TLwAbout about(nullptr, L"Corvanta", L"1.0", nullptr, 0);
    TModalScript script{[](TForm& form) {
        // The labels are clicked before the links. If one of them opened something, its call would
        // come first and the count of two below would fail.
        for (int i = 0; i < form.ChildrenCount(); ++i) {
            if (auto* label = dynamic_cast<TkrLabel*>(form.Children(i))) label->Click();
        }
        LinkWithText(form, MailAddress)->Click();
        LinkWithText(form, WebPage)->Click();
        ButtonWithText(form, L"&Close")->Click();
    }};
    EXPECT_EQ(about.ShowModal(), 1);
    // The calls are indexed next, so a wrong count has to end the test here. They stand in the
    // order of the clicks, the mail link first.
    ASSERT_EQ(shell.Calls().size(), 2u);
    // "mailto:" and the address, so that the recipient is the address itself.
    EXPECT_EQ(shell.Calls()[0].File, L"mailto:" + MailAddress);
    EXPECT_EQ(shell.Calls()[1].File, WebPage);
    for (const TShellCall& call : shell.Calls()) {
        EXPECT_EQ(call.Verb, String(L"open"));
        EXPECT_EQ(call.Window, nullptr);
        // An absent optional differs from an empty text: the link passes no parameters and no
        // folder at all.
        EXPECT_FALSE(call.Parameters.has_value());
        EXPECT_FALSE(call.Folder.has_value());
        EXPECT_EQ(call.ShowCommand, ShowNormal);
    }
}

TEST(TLwAbout, ALinkTheShellCannotOpenIsNamedInAPlainMessageAndTheBoxStays) {
    struct TCase {
        const char* Name;
        String Link;
        String Message;
    };
    const TCase cases[] = {
        {"mail", MailAddress, L"Error to execute open E-Mail: " + MailAddress},
        {"web page", WebPage, L"Error to execute open web page: " + WebPage},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TShellCalls shell(2);  // ERROR_FILE_NOT_FOUND
        TLwAbout about(nullptr, L"Corvanta", L"1.0", nullptr, 0);
        String shown;
        // The second step runs inside the first one: the click on the link returns only after the
        // message box has been closed. Close is clicked after that, so the result 1 also shows
        // that the About box was still open behind the message.
        TModalScript script{
            [&](TForm& form) {
                LinkWithText(form, c.Link)->Click();
                ButtonWithText(form, L"&Close")->Click();
            },
            [&](TForm& box) {
                shown = PlainMessageText(box);
                box.Close();
            },
        };
        EXPECT_EQ(about.ShowModal(), 1);
        EXPECT_EQ(shown, c.Message);
    }
}

TEST(TLwAboutInfo, HoldsItsTextsAndClonesThem) {
    TLwAboutInfo info(nullptr);
    const auto clone = info.Clone();
    EXPECT_EQ(info.GetAuthorName(), String(L"kestrune"));
    EXPECT_EQ(info.GetEMail(), MailAddress);
    EXPECT_EQ(info.GetWebPage(), WebPage);
    // The getters share one signature, so a list of member pointers can hold them. The three texts
    // checked above are fixed; the other four only have to be filled and equal in the clone, so
    // their wording can change without touching this test.
    for (const auto& get : {&TLwAboutInfo::GetAuthorName, &TLwAboutInfo::GetEMail, &TLwAboutInfo::GetAuthorEMail,
                            &TLwAboutInfo::GetWebPage, &TLwAboutInfo::GetTelephone, &TLwAboutInfo::GetSocialPage,
                            &TLwAboutInfo::GetSocialHandle}) {
        EXPECT_FALSE((info.*get)().IsEmpty());
        EXPECT_EQ((clone.get()->*get)(), (info.*get)());
    }
    EXPECT_EQ(info.Release(), 0);
}

TEST(TLwAbout, ACloneHasAWindowOfItsOwnWithTheSameTexts) {
    TLwAbout about(nullptr, L"Corvanta", L"1.0", nullptr, 0);
    const auto clone = about.Clone();
    ASSERT_NE(&clone->Form(), &about.Form());
    // The loop below indexes both forms with one counter, so their counts must agree first.
    // Comparing the addresses of the forms shows that the clone does not share the window.
    ASSERT_EQ(clone->Form().ChildrenCount(), about.Form().ChildrenCount());
    for (int i = 0; i < about.Form().ChildrenCount(); ++i) {
        EXPECT_EQ(TextOf(clone->Form().Children(i)), TextOf(about.Form().Children(i)));
    }
}
