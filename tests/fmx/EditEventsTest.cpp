// When the edit, the memo and the check box fire their events, and what a raising handler does.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "ModalScript.h"
#include "fmx/Fmx.h"

namespace {

// An edit on a form, with a log of its events ("tracking:text", "change:text").
struct TEditFixture {
    // The form must be declared first: members are initialised in order of declaration, and the
    // next two are made through it. It owns both controls, so the plain pointers stay valid as
    // long as the form does.
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TEdit* Edit = Form->Add<TEdit>();
    TButton* Other = Form->Add<TButton>();
    String Log;

    TEditFixture() {
        // Set before the handlers are attached, so the starting text leaves no entry in the log.
        Edit->SetText(L"a");
        // The handlers capture this, so a fixture has to stay where it was built and must not be
        // copied or moved.
        Edit->OnChangeTracking = [this](TObject*) { Log += L"tracking:" + Edit->Text() + L" "; };
        Edit->OnChange = [this](TObject*) { Log += L"change:" + Edit->Text() + L" "; };
    }
};

struct TEditCase {
    const char* Name;
    std::function<void(TEditFixture&)> Act;
    const wchar_t* Log;
    const wchar_t* Text;
};

}  // namespace

TEST(EditEvents, FireAsTheFrameworkDoes) {
    // TypeText takes the whole text after the typing, not the added characters: "ab" followed by
    // "abc" ends as "abc". Each log entry ends with a space, and so do the expected logs.
    const TEditCase cases[] = {
        {"different text by code", [](TEditFixture& f) { f.Edit->SetText(L"b"); }, L"tracking:b change:b ", L"b"},
        {"same text by code", [](TEditFixture& f) { f.Edit->SetText(L"a"); }, L"", L"a"},
        {"typing tracks only", [](TEditFixture& f) { f.Edit->TypeText(L"ab"); f.Edit->TypeText(L"abc"); },
         L"tracking:ab tracking:abc ", L"abc"},
        {"typing then Enter",
         [](TEditFixture& f) {
             // The key press below goes to the form, which can pass it to the edit only if the
             // edit has the focus.
             f.Edit->SetFocus();
             f.Edit->TypeText(L"ab");
             Word key = vkReturn;
             wchar_t keyChar = 0;
             f.Form->KeyDown(key, keyChar, {});
         },
         L"tracking:ab change:ab ", L"ab"},
        {"typing then leaving",
         [](TEditFixture& f) {
             f.Edit->SetFocus();
             f.Edit->TypeText(L"ab");
             // Moving the focus away confirms the typed text, and only then does OnChange fire.
             f.Other->SetFocus();
         },
         L"tracking:ab change:ab ", L"ab"},
        {"leaving without typing",
         [](TEditFixture& f) {
             f.Edit->SetFocus();
             // Nothing was typed, so there is nothing to confirm and the log stays empty.
             f.Other->SetFocus();
         },
         L"", L"a"},
        {"code after typing confirms once",
         [](TEditFixture& f) {
             f.Edit->TypeText(L"ab");
             // Setting the text by code fires both events and settles the typing still open. The
             // ConfirmTyping that follows must therefore add no second "change:c".
             f.Edit->SetText(L"c");
             f.Edit->ConfirmTyping();
         },
         L"tracking:ab tracking:c change:c ", L"c"},
    };
    for (const TEditCase& c : cases) {
        // A fresh fixture for each row, so no text, focus or log carries over.
        TEditFixture fixture;
        c.Act(fixture);
        EXPECT_EQ(fixture.Log, String(c.Log)) << c.Name;
        EXPECT_EQ(fixture.Edit->Text(), String(c.Text)) << c.Name;
    }
}

TEST(EditEvents, ARaisingHandlerIsShownAndTheNextChangeGoesOn) {
    // As a command that writes several rows: each row's change handler fails, every row keeps
    // its new text and every failure is shown.
    TExceptionLog exceptions;
    TForm form(nullptr);
    std::vector<TEdit*> rows;
    for (int i = 0; i < 3; ++i) {
        auto* edit = new TEdit(&form);
        // The row number is captured by value, because the loop variable is gone by the time the
        // handler runs.
        edit->OnChange = [i](TObject*) { throw ERegistryException(L"row " + IntToStr(i) + L" not written"); };
        rows.push_back(edit);
    }
    // Each call has to return normally although its handler throws. If the exception got out of
    // SetText, the loop would stop at row 0 and the other rows would keep their old text.
    for (TEdit* edit : rows) edit->SetText(L"C:\\Lib");
    for (TEdit* edit : rows) EXPECT_EQ(edit->Text(), L"C:\\Lib");
    EXPECT_EQ(exceptions.Messages(),
              (std::vector<String>{L"row 0 not written", L"row 1 not written", L"row 2 not written"}));
}

TEST(EditEvents, ARaisingHandlerReachesTheExceptionBox) {
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    // An exception from the standard library, not one of the framework's own classes, has to reach
    // the box with its message intact.
    edit->OnChange = [](TObject*) { throw std::runtime_error("plain C++ failure"); };
    String shown;
    // The script has to be in place before the text is set, because the box opens inside that
    // call. It reads the message first and then presses the button to end the box.
    TModalScript script{[&](TForm& box) {
        shown = Find<TLabel>(box, L"lblMessage")->Text();
        Find<TButton>(box, L"btnOk")->Click();
    }};
    edit->SetText(L"x");
    EXPECT_EQ(shown, L"plain C++ failure");
    EXPECT_EQ(edit->Text(), L"x");
}

TEST(MemoEvents, CodeChangesFireOnChangeAlsoFromItsOwnHandler) {
    // The log trim of the package window: at 101 lines the handler deletes the last line until
    // 51 remain; every deletion fires OnChange again, inside the handler.
    TForm form(nullptr);
    auto* memo = new TMemo(&form);
    int changes = 0;
    memo->OnChange = [&](TObject*) {
        // Counted before the early return, so that the calls nested inside the trimming count too.
        ++changes;
        TStrings& lines = memo->Lines();
        // This also ends the recursion. The first deletion takes 101 lines to 100, so the nested
        // call returns here, and the outer loop makes all 50 deletions itself.
        if (lines.Count() < 101) return;
        while (lines.Count() > 51) lines.Delete(lines.Count() - 1);
    };
    // Without the bracket each of the 100 additions would fire OnChange. The total stays one short
    // of the 101 that start the trimming.
    memo->Lines().BeginUpdate();
    for (int i = 0; i < 100; ++i) memo->Lines().Add(L"line " + IntToStr(i));
    memo->Lines().EndUpdate();
    EXPECT_EQ(changes, 1);  // one change for the whole bracket

    memo->Lines().Add(L"new line");
    EXPECT_EQ(memo->Lines().Count(), 51);
    EXPECT_EQ(memo->Lines()[50], L"line 50");
    // One change for the bracket, one for the added line and 50 for the deletions from 101 down to
    // 51, which makes 52.
    EXPECT_EQ(changes, 1 + 1 + 50);

    memo->Lines().Clear();
    // Clearing 51 lines is a single change, from 52 to 53.
    EXPECT_EQ(changes, 53);
    memo->Lines().Clear();  // already empty: no change
    EXPECT_EQ(changes, 53);
}

TEST(MemoEvents, TypingTracksAndLeavingConfirms) {
    TForm form(nullptr);
    auto* memo = form.Add<TMemo>();
    auto* button = form.Add<TButton>();
    String log;
    memo->OnChangeTracking = [&](TObject*) { log += L"tracking "; };
    memo->OnChange = [&](TObject*) { log += L"change "; };
    memo->SetFocus();
    // The two lines arrive as one typed text, so they are tracked once and not once per line.
    memo->TypeText(L"C:\\A\r\nC:\\B");
    EXPECT_EQ(log, L"tracking ");
    EXPECT_EQ(memo->Lines().Count(), 2);
    button->SetFocus();
    EXPECT_EQ(log, L"tracking change ");
}

TEST(MemoEvents, TypedTextIsSplitIntoLinesAtItsBreaks) {
    struct TCase {
        const char* Name;
        // Each entry is the whole text of the memo after one step of typing.
        std::vector<const wchar_t*> Typed;
        std::vector<String> Lines;
        int Tracking;
    };
    // CR LF counts as one break, so a lone "\r\n" gives two empty lines and not three. A break at
    // the end starts an empty line: "a\nb\r" gives "a", "b" and "". An erased memo has no lines at
    // all, not one empty line.
    const TCase cases[] = {
        {"Enter after a line starts an empty one", {L"a", L"a\r\n"}, {L"a", L""}, 2},
        {"two lines", {L"a\r\nb"}, {L"a", L"b"}, 1},
        {"a bare LF or CR breaks too", {L"a\nb\r"}, {L"a", L"b", L""}, 1},
        {"the same text again is no change", {L"a\r\nb", L"a\r\nb"}, {L"a", L"b"}, 1},
        {"all erased is no line", {L"a", L""}, {}, 2},
        {"only a break is two empty lines", {L"\r\n"}, {L"", L""}, 1},
    };
    for (const TCase& c : cases) {
        TMemo memo(nullptr);
        int tracking = 0;
        memo.OnChangeTracking = [&](TObject*) { ++tracking; };
        for (const wchar_t* typed : c.Typed) memo.TypeText(typed);
        std::vector<String> lines;
        for (int i = 0; i < memo.Lines().Count(); ++i) lines.push_back(memo.Lines()[i]);
        EXPECT_EQ(lines, c.Lines) << c.Name;
        EXPECT_EQ(tracking, c.Tracking) << c.Name;
    }
}

TEST(CheckBoxEvents, ChangeFiresForCodeAndClicks) {
    TForm form(nullptr);
    auto* box = new TCheckBox(&form);
    String log;
    box->OnChange = [&](TObject*) { log += box->IsChecked() ? L"on " : L"off "; };
    box->OnClick = [&](TObject*) { log += L"click "; };
    box->SetIsChecked(true);
    box->SetIsChecked(true);
    // The first call logged "on" and the repeated value logged nothing. The click flips the box
    // back to off, and OnChange fires before OnClick.
    box->Click();
    EXPECT_EQ(log, L"on off click ");
}
