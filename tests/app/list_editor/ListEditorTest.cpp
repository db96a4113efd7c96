// The rows' list editor (TForm3) and its add dialog (TForm4), answered through the modal hook:
// what each "[...]" opens, what leaves the editor into the row and the registry, and each
// command of the two windows.
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "MainWindowTest.h"
#include "app/list_editor/TForm3.h"
#include "app/list_editor/TForm4.h"

namespace {

using TStep = TModalScript::TStep;
using TEditorAction = std::function<void(TForm3& editor)>;
using TAddAction = std::function<void(TForm4& dialog)>;

// The stored value of row 0 once the window is made, so that a write by the editor shows.
const String Untouched = L"untouched by the editor";

// Throws instead of giving null, so a step that meets the wrong window stops at once and does not
// work on a null pointer.
template <class T>
T& As(TForm& form) {
    auto* typed = dynamic_cast<T*>(&form);
    if (!typed) throw std::logic_error("the modal form is not of the expected class");
    return *typed;
}

// Sends the key to the form itself, with no character and no shift state, so the form decides what
// Escape or Return does.
void Press(TForm& form, Word key) {
    wchar_t keyChar = 0;
    form.KeyDown(key, keyChar, {});
}

// Copies the texts, so the result can be checked after the editor has closed.
std::vector<String> ItemTexts(const TkrListBox& listBox) {
    std::vector<String> texts;
    for (int i = 0; i < listBox.Count(); ++i) texts.push_back(listBox.ListItems(i)->Text());
    return texts;
}

// Clears the selection first, because the editor opens with item 0 selected. The indexes count
// from 0 and must exist; an empty list of indexes leaves nothing selected.
void SelectOnly(TkrListBox& listBox, std::vector<int> indexes) {
    listBox.UnselectAllItems();
    for (int index : indexes) listBox.ListItems(index)->SetIsSelected(true);
}

// The ways out of the editor and of the add dialog.
const TEditorAction Save = [](TForm3& editor) { editor.btnSave->Click(); };
const TEditorAction Cancel = [](TForm3& editor) { editor.btnCancel->Click(); };
// Closes the window without pressing either of its buttons.
const TEditorAction CloseBox = [](TForm3& editor) { editor.Close(); };
const TEditorAction Escape = [](TForm3& editor) { Press(editor, vkEscape); };
const TAddAction AddSave = [](TForm4& dialog) { dialog.btnSave->Click(); };
const TAddAction AddCancel = [](TForm4& dialog) { dialog.btnCancel->Click(); };
const TAddAction AddEscape = [](TForm4& dialog) { Press(dialog, vkEscape); };
const TAddAction AddCloseBox = [](TForm4& dialog) { dialog.Close(); };

// The editor's step: act on it, then leave it.
TStep InEditor(TEditorAction act, TEditorAction leave) {
    // Captures by copy, since the step runs after this function has returned. What the actions
    // themselves hold by reference must live until the editor is closed.
    return [=](TForm& form) {
        TForm3& editor = As<TForm3>(form);
        // The windows that this action opens are answered by the script's next steps before it
        // returns; only then is the editor left.
        act(editor);
        leave(editor);
    };
}

// The add dialog's step: the lines typed into its memo, then the way out.
TStep InAddDialog(std::vector<String> lines, TAddAction leave = AddSave) {
    return [=](TForm& form) {
        TForm4& dialog = As<TForm4>(form);
        // Each text is added as one line, so an empty or blank text becomes a line of its own.
        for (const String& line : lines) dialog.pMemoInfo->Lines().Add(line);
        leave(dialog);
    };
}

// A message box's step: its caption and message, then the button of that text (none: the
// close box).
TStep InBox(String caption, String message, String button) {
    return [=](TForm& box) {
        // EXPECT and not ASSERT, here and below: after a wrong caption or message the box must
        // still be closed, or its modal loop would not end.
        EXPECT_EQ(box.Caption(), caption);
        const std::vector<String> texts = TextsOf(box);
        EXPECT_NE(std::find(texts.begin(), texts.end(), message), texts.end()) << "no message " << message;
        if (button.IsEmpty()) {
            box.Close();
        } else {
            // The text is compared whole, so it includes the accelerator mark, as in "&Yes".
            ClickButton(box, button);
        }
    };
}

// These texts are compared character by character with what the program shows and must stay
// spelled as the program spells them.
const String DeleteOne = L"\u00BFDelete the path selected?";
const String DeleteMany = L"\u00BFDelete the paths selecteds?";
const String NothingSelected = L"Not exists items selecteds for delete its";

// Works on row 0 only. OpenWithRow must come before EditRow0, since it makes the window whose
// button EditRow0 clicks.
class ListEditorTest : public MainWindowTest {
protected:
    // The window with row 0 holding the text; its stored value is then marked.
    void OpenWithRow(const String& text) {
        // For an empty text nothing is stored, and the row starts empty because its value is
        // missing.
        if (!text.IsEmpty()) SeedRow(0, text);
        CreateForm();
        ASSERT_EQ(Row(0).Text(), text);
        // Done after the window has read the value. The row keeps its text, because a change in
        // the registry does not reach it; from here on, anything but this mark in the value was
        // written by the window.
        SeedRow(0, Untouched);
    }
    // Runs the steps (the editor's first, then the boxes it opens) on row 0's editor.
    void EditRow0(const std::vector<TStep>& steps) {
        // The script must exist before the click, which returns only when the editor has closed.
        TModalScript script(steps);
        Form->btnExpandDelphiWin32->Click();
        // An exception that the application caught and showed would otherwise go unnoticed.
        for (const String& message : Exceptions.Messages()) ADD_FAILURE() << "shown: " << message.ToUtf8();
    }
};

// What leaves the editor, and what the row and its registry value hold afterwards.
struct TOutcomeCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in its list.
    const char* Name;
    String RowText;
    std::vector<String> Opened;  // the list as the editor opens
    TEditorAction Act;
    std::vector<TStep> Boxes;  // the modal windows that Act opens, in order
    TEditorAction Leave;
    // The row's text once the editor has closed; with Written set, it is also the text expected in
    // the registry.
    String RowAfter;
    bool Written;  // the row's value was written (else it stays Untouched)
};
// GoogleTest calls this to print a case; without it, it would print the bytes of the struct. It
// must stand in the namespace of the type to be found.
void PrintTo(const TOutcomeCase& c, std::ostream* os) { *os << c.Name; }

// Takes WithParamInterface and not TestWithParam, because the fixture already derives from
// testing::Test.
class OutcomeTest : public ListEditorTest, public testing::WithParamInterface<TOutcomeCase> {};

TEST_P(OutcomeTest, OnlySaveChangesTheRowAndOnlyAChangedRowIsWritten) {
    const TOutcomeCase& c = GetParam();
    OpenWithRow(c.RowText);
    std::vector<String> opened;
    // The action refers to locals of this test, which is allowed because EditRow0 returns only
    // after the step has run.
    std::vector<TStep> steps{InEditor(
        [&](TForm3& editor) {
            // Taken before the action changes the list.
            opened = ItemTexts(*editor.pListBox);
            c.Act(editor);
            // The row is left alone while the editor is open.
            EXPECT_EQ(Row(0).Text(), c.RowText);
        },
        c.Leave)};
    // The boxes open while the editor's step is still running, so their steps follow it in the
    // order in which Act opens them.
    steps.insert(steps.end(), c.Boxes.begin(), c.Boxes.end());
    EditRow0(steps);

    EXPECT_EQ(opened, c.Opened);
    EXPECT_EQ(Row(0).Text(), c.RowAfter);
    // With Written false the mark from OpenWithRow must still be there, which shows that nothing
    // was written, not even the same text.
    EXPECT_EQ(RowValue(0), (TStoredValue{TRegDataType::rdString, c.Written ? c.RowAfter : Untouched}));
    EXPECT_TRUE(Exceptions.Messages().empty());
}

const TEditorAction Nothing = [](TForm3&) {};
// Deletes every item (Yes) and adds "D:\new": the list changed in every way.
const TEditorAction DeleteAllAndAdd = [](TForm3& editor) {
    // Needs a row of at least two items, since the first box is expected to ask about several.
    // Afterwards "D:\new" is the only item, and moving it to the end leaves it where it is.
    editor.btnCheckAll->Click();
    editor.btnDelete->Click();
    editor.btnAdd->Click();
    editor.pListBox->SetItemIndex(0);
    editor.btnLast->Click();
};
// In the order of the clicks above: the question of btnDelete, then the dialog of btnAdd.
const std::vector<TStep> DeleteAllAndAddBoxes{InBox(L"Delete", DeleteMany, L"&Yes"), InAddDialog({L"D:\\new"})};

// Save joins the items with ";" and the row is written only if the result differs from its text.
// "a;b" gives "a;b" again and is not written. "a;b;" opens as a and b, is joined to "a;b" and is
// written. An empty item in the middle is kept, so "a;;b" comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutcomeTest,
    testing::Values(
        TOutcomeCase{"SaveUnchanged", L"a;b", {L"a", L"b"}, Nothing, {}, Save, L"a;b", false},
        TOutcomeCase{"TrailingSeparatorGoesAndIsWritten", L"a;b;", {L"a", L"b"}, Nothing, {}, Save, L"a;b", true},
        TOutcomeCase{"EmptyItemSavesBackUnchanged", L"a;;b", {L"a", L"", L"b"}, Nothing, {}, Save, L"a;;b", false},
        TOutcomeCase{"EmptyRowSavesEmpty", L"", {}, Nothing, {}, Save, L"", false},
        TOutcomeCase{"SelectionAndChecksAreIgnored", L"a;b;c;", {L"a", L"b", L"c"},
                     [](TForm3& editor) {
                         // Neither the selection nor the check marks limit what is saved: all
                         // three items come back. The trailing separator in the row's text makes
                         // the save a change that is written.
                         SelectOnly(*editor.pListBox, {1});
                         editor.pListBox->CheckAll();
                         editor.pListBox->ListItems(0)->SetIsChecked(false);
                     },
                     {}, Save, L"a;b;c", true},
        TOutcomeCase{"MoveUpThenSave", L"a;b;c", {L"a", L"b", L"c"},
                     [](TForm3& editor) {
                         editor.pListBox->SetItemIndex(1);
                         editor.btnUp->Click();
                     },
                     {}, Save, L"b;a;c", true},
        TOutcomeCase{"AddedLineWithSeparatorIsOneItem", L"a", {L"a"},
                     [](TForm3& editor) {
                         // The click returns after the add dialog has closed, so the next line
                         // already sees the new item. "x;y" is one item in the list, but the row's
                         // text "a;x;y" no longer shows that.
                         editor.btnAdd->Click();
                         EXPECT_EQ(ItemTexts(*editor.pListBox), (std::vector<String>{L"a", L"x;y"}));
                     },
                     {InAddDialog({L"x;y"})}, Save, L"a;x;y", true},
        TOutcomeCase{"ChangedThenSaved", L"a;b", {L"a", L"b"}, DeleteAllAndAdd, DeleteAllAndAddBoxes, Save,
                     L"D:\\new", true},
        TOutcomeCase{"ChangedThenCancelled", L"a;b", {L"a", L"b"}, DeleteAllAndAdd, DeleteAllAndAddBoxes, Cancel,
                     L"a;b", false},
        TOutcomeCase{"ChangedThenEscape", L"a;b", {L"a", L"b"}, DeleteAllAndAdd, DeleteAllAndAddBoxes, Escape,
                     L"a;b", false},
        TOutcomeCase{"ChangedThenCloseBox", L"a;b;", {L"a", L"b"}, DeleteAllAndAdd, DeleteAllAndAddBoxes, CloseBox,
                     L"a;b;", false}),
    [](const testing::TestParamInfo<TOutcomeCase>& info) { return info.param.Name; });

TEST_F(ListEditorTest, EachRowOpensItsOwnFoldersUnderItsLabels) {
    struct TRowButton {
        const wchar_t* Button;
        int Row;
        const wchar_t* Caption;
    };
    // The index is that of ExpectedRows. The captions are put together from the window's labels,
    // hence the two blanks before Win64x in the third and the capital P in the last.
    const TRowButton buttons[] = {
        {L"btnExpandDelphiWin32", 0, L"Delphi Search path Win32:"},
        {L"btnExpandDelphiWin64", 1, L"Delphi Search path Win64:"},
        {L"btnExpandDelphiWin64x", 2, L"Delphi Search path  Win64x:"},
        {L"btnExpandCppIncludeWin32", 3, L"C++ Include path Win32:"},
        {L"btnExpandCppLibraryWin32", 4, L"C++ Library path Win32:"},
        {L"btnExpandCppIncludeWin64", 5, L"C++ Include path Win64:"},
        {L"btnExpandCppLibraryWin64", 6, L"C++ Library path Win64:"},
        {L"btnExpandCppIncludeWin64x", 7, L"C++ Include path Win64x:"},
        {L"btnExpandCppLibraryWin64x", 8, L"C++ Library Path Win64x:"},
    };
    CreateForm();
    // The number in the first folder tells which row an editor was opened for. Rows 1 and 2 share
    // a registry value that now holds the text of row 2, so finding "C:\row1" in the editor of row
    // 1 shows that the list comes from the row and not from the registry.
    for (int i = 0; i < 9; ++i) Row(i).SetText(L"C:\\row" + IntToStr(i) + L";D:\\second");
    for (const TRowButton& b : buttons) {
        SCOPED_TRACE(b.Button);
        TModalScript script{InEditor(
            [&](TForm3& editor) {
                EXPECT_EQ(editor.Caption(), b.Caption);
                EXPECT_EQ(ItemTexts(*editor.pListBox),
                          (std::vector<String>{L"C:\\row" + IntToStr(b.Row), L"D:\\second"}));
                EXPECT_TRUE(editor.pListBox->MultiSelect());
                EXPECT_EQ(editor.pListBox->ItemIndex(), 0);
                EXPECT_EQ(editor.Owner(), Form.get());
            },
            Cancel)};
        // Returns when the editor has closed, so the script and the references in its step are
        // still alive while they are used.
        Find<TkrButton>(*Form, b.Button)->Click();
    }
    // The labels as they stand at the click.
    Form->lblCpp->SetText(L"C");
    // The first label now reads "C", and the caption follows it: it is built at each click and not
    // kept from the window's creation.
    TModalScript script{InEditor([](TForm3& editor) { EXPECT_EQ(editor.Caption(), L"C Include path Win64x:"); },
                                 Cancel)};
    Form->btnExpandCppIncludeWin64x->Click();
}

TEST_F(ListEditorTest, AnEmptyRowOpensWithoutACurrentItem) {
    OpenWithRow(L"");
    EditRow0({InEditor(
        [](TForm3& editor) {
            EXPECT_EQ(editor.pListBox->Count(), 0);
            EXPECT_EQ(editor.pListBox->ItemIndex(), -1);
            // The moves have nothing to move.
            for (TkrButton* move : {editor.btnUp, editor.btnDown, editor.btnFirst, editor.btnLast}) move->Click();
        },
        Save)});
    // Saving an empty list gives an empty text, equal to the row's, so the mark is still there.
    EXPECT_EQ(RowValue(0), (TStoredValue{TRegDataType::rdString, Untouched}));
}

struct TDeleteCase {
    const char* Name;
    String RowText;
    std::vector<int> Selected;
    // The one box that the delete button opens; a delete with nothing selected opens one too, to
    // say so.
    TStep Box;
    std::vector<String> After;
};
void PrintTo(const TDeleteCase& c, std::ostream* os) { *os << c.Name; }

class DeleteTest : public ListEditorTest, public testing::WithParamInterface<TDeleteCase> {};

TEST_P(DeleteTest, AsksForTheSelectedItemsAndDeletesOnYes) {
    const TDeleteCase& c = GetParam();
    OpenWithRow(c.RowText);
    std::vector<String> after;
    // Leaves by Cancel, so the result is read from the list inside the step; the row would not
    // show it.
    EditRow0({InEditor(
                  [&](TForm3& editor) {
                      SelectOnly(*editor.pListBox, c.Selected);
                      editor.btnDelete->Click();
                      after = ItemTexts(*editor.pListBox);
                  },
                  Cancel),
              c.Box});
    EXPECT_EQ(after, c.After);
    EXPECT_TRUE(Exceptions.Messages().empty());
}

// One selected item gets the question for one path, two or more the other. Closing the question
// box counts as No. In "SeveralYes" the items 0, 1 and 3 of a;b;c;d go and c stays, which holds
// only if removing one item does not shift which others are removed.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteTest,
    testing::Values(
        TDeleteCase{"NoneSelected", L"a;b", {}, InBox(L"Info", NothingSelected, L"&Ok"), {L"a", L"b"}},
        TDeleteCase{"EmptyList", L"", {}, InBox(L"Info", NothingSelected, L""), {}},
        TDeleteCase{"OneYes", L"a;b;c", {1}, InBox(L"Delete", DeleteOne, L"&Yes"), {L"a", L"c"}},
        TDeleteCase{"OneNo", L"a;b;c", {1}, InBox(L"Delete", DeleteOne, L"&No"), {L"a", L"b", L"c"}},
        TDeleteCase{"SeveralYes", L"a;b;c;d", {0, 1, 3}, InBox(L"Delete", DeleteMany, L"&Yes"), {L"c"}},
        TDeleteCase{"TwoCloseBox", L"a;b;c", {0, 2}, InBox(L"Delete", DeleteMany, L""), {L"a", L"b", L"c"}}),
    [](const testing::TestParamInfo<TDeleteCase>& info) { return info.param.Name; });

TEST_F(ListEditorTest, TheOpenedEditorAsksAboutItsCurrentItem) {
    // Making item 0 current selects it: Delete right away asks about that one.
    OpenWithRow(L"a;b");
    std::vector<String> after;
    EditRow0({InEditor(
                  [&](TForm3& editor) {
                      // Nothing is selected by the test first: the selection is the one the editor
                      // opened with, so "a" goes and "b" stays.
                      editor.btnDelete->Click();
                      after = ItemTexts(*editor.pListBox);
                  },
                  Cancel),
              InBox(L"Delete", DeleteOne, L"&Yes")});
    EXPECT_EQ(after, std::vector<String>{L"b"});
}

struct TAddCase {
    const char* Name;
    String RowText;
    std::vector<String> Lines;
    // Only AddSave takes the lines over; the other three ways out must leave the list as it was.
    TAddAction Leave;
    std::vector<String> After;
};
void PrintTo(const TAddCase& c, std::ostream* os) { *os << c.Name; }

class AddFoldersTest : public ListEditorTest, public testing::WithParamInterface<TAddCase> {};

// A line is compared with the items already listed and with the lines added before it.
TEST_P(AddFoldersTest, AddsTheLinesNotListedYet) {
    const TAddCase& c = GetParam();
    OpenWithRow(c.RowText);
    std::vector<String> after;
    EditRow0({InEditor(
                  [&](TForm3& editor) {
                      editor.btnAdd->Click();
                      after = ItemTexts(*editor.pListBox);
                  },
                  Cancel),
              InAddDialog(c.Lines, c.Leave)});
    EXPECT_EQ(after, c.After);
}

// "C:\Lib", "c:\lib" and "C:\Lib" give one item in the first spelling, since ASCII case is
// ignored. U+00CF and U+00EF are the same letter in upper and lower case but are not matched, so
// both paths stay. A line is dropped only when it is empty; blanks alone count as text, and
// nothing is trimmed.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddFoldersTest,
    testing::Values(
        TAddCase{"AsciiCaseFoldedOnce", L"", {L"C:\\Lib", L"c:\\lib", L"C:\\Lib"}, AddSave, {L"C:\\Lib"}},
        TAddCase{"AccentedLettersNotFolded", L"C:\\L\u00CFB", {L"C:\\L\u00EFb"}, AddSave,
                 {L"C:\\L\u00CFB", L"C:\\L\u00EFb"}},
        TAddCase{"ListedFolderInOtherCase", L"C:\\One;D:\\Two", {L"d:\\two", L"E:\\Three"}, AddSave,
                 {L"C:\\One", L"D:\\Two", L"E:\\Three"}},
        TAddCase{"EmptyLineSkippedBlanksKept", L"a", {L"", L"   ", L"  b  "}, AddSave, {L"a", L"   ", L"  b  "}},
        TAddCase{"Cancel", L"a", {L"b"}, AddCancel, {L"a"}},
        TAddCase{"Escape", L"a", {L"b"}, AddEscape, {L"a"}},
        TAddCase{"CloseBox", L"a", {L"b"}, AddCloseBox, {L"a"}}),
    [](const testing::TestParamInfo<TAddCase>& info) { return info.param.Name; });

TEST_F(ListEditorTest, ListActionsEachRunTheirListOperation) {
    OpenWithRow(L"a;b;c;d");
    EditRow0({InEditor(
        [](TForm3& editor) {
            TkrListBox& list = *editor.pListBox;
            // One character per item, so a single comparison checks the whole list: "S-SS" means
            // that only item 1 is not selected.
            const auto selected = [&] {
                String flags;
                for (int i = 0; i < list.Count(); ++i) flags += list.ListItems(i)->IsSelected() ? L"S" : L"-";
                return flags;
            };
            const auto checked = [&] {
                String flags;
                for (int i = 0; i < list.Count(); ++i) flags += list.ListItems(i)->IsChecked() ? L"C" : L"-";
                return flags;
            };
            EXPECT_EQ(selected(), L"S---");
            // Despite its name, this button changes the selection and not the check marks.
            editor.btnCheckAll->Click();
            EXPECT_EQ(selected(), L"SSSS");
            editor.btnUncheckAll->Click();
            EXPECT_EQ(selected(), L"----");
            SelectOnly(list, {1});
            // With only item 1 selected, the toggle selects the other three.
            editor.btnTogle->Click();
            EXPECT_EQ(selected(), L"S-SS");
            // The pop-up menu runs the same three actions.
            editor.Uncheckall1->Click();
            EXPECT_EQ(selected(), L"----");
            editor.Checkall1->Click();
            EXPECT_EQ(selected(), L"SSSS");
            SelectOnly(list, {0, 3});
            editor.MenuItem1->Click();
            EXPECT_EQ(selected(), L"-SS-");
            // The check actions have no control: they run from code.
            editor.actionCheckAllSelectedItems->Execute();
            // Items 1 and 2 are still selected from the toggle above, and the check actions do not
            // change that. The four steps therefore mark 1 and 2, add 0 and 3, clear 1 and 2, and
            // clear 0 and 3.
            EXPECT_EQ(checked(), L"-CC-");
            editor.actionCheckAllUnselectedItems->Execute();
            EXPECT_EQ(checked(), L"CCCC");
            editor.actionUncheckAllSeletedItems->Execute();
            EXPECT_EQ(checked(), L"C--C");
            editor.actionUncheckAllUnselectedItems->Execute();
            EXPECT_EQ(checked(), L"----");

            // Makes b the current item, and it stays current through the moves: b goes to the end,
            // to the front, down to index 1 and up to index 0. Each expected list therefore starts
            // from the one before it.
            list.SetItemIndex(1);
            editor.btnLast->Click();
            EXPECT_EQ(ItemTexts(list), (std::vector<String>{L"a", L"c", L"d", L"b"}));
            editor.btnFirst->Click();
            EXPECT_EQ(ItemTexts(list), (std::vector<String>{L"b", L"a", L"c", L"d"}));
            editor.btnDown->Click();
            EXPECT_EQ(ItemTexts(list), (std::vector<String>{L"a", L"b", L"c", L"d"}));
            EXPECT_EQ(list.ItemIndex(), 1);
            editor.btnUp->Click();
            EXPECT_EQ(ItemTexts(list), (std::vector<String>{L"b", L"a", L"c", L"d"}));
            EXPECT_EQ(list.ItemIndex(), 0);
        },
        Save)});
    // The order after the last move is what Save puts into the row.
    EXPECT_EQ(Row(0).Text(), L"b;a;c;d");
}

TEST_F(ListEditorTest, TheEditorIsLaidOutWithItsActionsTabOrderAndPopupMenu) {
    OpenWithRow(L"a");
    EditRow0({InEditor(
        [](TForm3& editor) {
            EXPECT_EQ(editor.ClientWidth(), 658);
            EXPECT_EQ(editor.ClientHeight(), 478);
            EXPECT_EQ(editor.Position(), TFormPosition::ScreenCenter);
            EXPECT_EQ(editor.BorderStyle(), TFmxFormBorderStyle::Sizeable);
            struct TButtonRow {
                TkrButton* Button;
                float X, Y, Width;
                const wchar_t* Text;
                TModalResult Result;
            };
            // Listed in tab order, since the loop below builds the expected tab list from it; a
            // row moved here changes what is expected.
            const TButtonRow rows[] = {
                {editor.btnCancel, 574, 446, 77, L"Ca&ncel", mrCancel},
                {editor.btnSave, 574, 415, 77, L"&Save", mrOk},
                {editor.btnDelete, 574, 40, 75, L"&Delete", mrNone},
                {editor.btnCheckAll, 574, 80, 75, L"Select all", mrNone},
                {editor.btnUncheckAll, 574, 111, 75, L"Unselect all", mrNone},
                {editor.btnTogle, 574, 142, 75, L"Togle", mrNone},
                {editor.btnUp, 574, 249, 75, L"&Up", mrNone},
                {editor.btnDown, 574, 282, 75, L"Do&wn", mrNone},
                {editor.btnFirst, 574, 187, 75, L"&First", mrNone},
                {editor.btnLast, 574, 218, 75, L"&Last", mrNone},
                {editor.btnAdd, 574, 9, 75, L"&Add", mrNone},
            };
            std::vector<TControl*> tabOrder;
            for (const TButtonRow& row : rows) {
                SCOPED_TRACE(row.Button->Name().ToUtf8());
                EXPECT_EQ(row.Button->Text(), row.Text);
                EXPECT_EQ(row.Button->Position().X(), row.X);
                EXPECT_EQ(row.Button->Position().Y(), row.Y);
                EXPECT_EQ(row.Button->Width(), row.Width);
                EXPECT_EQ(row.Button->Height(), 25);
                EXPECT_EQ(row.Button->ModalResult(), row.Result);
                EXPECT_EQ(row.Button->ImageIndex(), -1);
                EXPECT_EQ(row.Button->StyleLookup(), L"buttonstyle");
                tabOrder.push_back(row.Button);
            }
            // The list box comes after all the buttons.
            tabOrder.push_back(editor.pListBox);
            EXPECT_EQ(editor.TabList(), tabOrder);
            EXPECT_EQ(editor.pListBox->PopupMenu(), editor.PopupMenu1);
            EXPECT_EQ(editor.pListBox->StyleLookup(), L"listboxstyle");
            // The items can be checked from code although no check boxes are shown.
            EXPECT_FALSE(editor.pListBox->ShowCheckboxes());
            EXPECT_EQ(editor.Checkall1->Text(), L"Select all");
            EXPECT_EQ(editor.Uncheckall1->Text(), L"Unselect all");
            EXPECT_EQ(editor.MenuItem1->Text(), L"Togle");
            EXPECT_EQ(editor.actionUncheckAllSeletedItems->Text(), L"Uncheck all seleted items");
        },
        Cancel)});
}

TEST_F(ListEditorTest, TheAddDialogShowsItsPromptAndFocusesTheMemoOnItsFirstActivationOnly) {
    auto dialog = NewForm<TForm4>(nullptr);
    EXPECT_EQ(dialog->Caption(), L"Add");
    EXPECT_EQ(dialog->ClientWidth(), 706);
    EXPECT_EQ(dialog->ClientHeight(), 363);
    EXPECT_EQ(dialog->pMemoInfo->Lines().Count(), 0);
    EXPECT_EQ(dialog->pMemoInfo->TextPrompt(), L"Enter the paths, one per line");
    EXPECT_EQ(dialog->btnSave->Text(), L"&Save");
    EXPECT_EQ(dialog->btnCancel->Text(), L"&Cancel");
    EXPECT_EQ(dialog->TabList(), (std::vector<TControl*>{dialog->pMemoInfo, dialog->btnSave, dialog->btnCancel}));

    // Set up just before ShowModal, which runs this step on the shown dialog and returns once the
    // step has closed it.
    TModalScript script{[](TForm& form) {
        TForm4& shown = As<TForm4>(form);
        EXPECT_EQ(shown.Focused(), shown.pMemoInfo);
        // Moves the focus off the memo, then leaves the window and comes back. The focus must
        // still be on Cancel, so only the first activation goes to the memo.
        shown.btnCancel->SetFocus();
        shown.Deactivate();
        shown.Activate();
        EXPECT_EQ(shown.Focused(), shown.btnCancel);
        // Enter on the focused button presses it.
        Press(shown, vkReturn);
    }};
    // The result of Cancel shows that Return pressed the focused button and not Save.
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
}

TEST_F(ListEditorTest, ARowOfAHundredThousandCharactersOpensChangesAndSaves) {
    std::vector<String> folders;
    String row;
    // Counts the length of the joined text and not of the folders. At up to 30 characters each
    // with the separator, it takes about 3,370 folders, which the bound of 3,000 below allows for.
    for (int i = 0; row.Length() < 100000; ++i) {
        folders.push_back(L"C:\\Components\\Package" + IntToStr(i) + L"\\lib");
        row += (i ? L";" : L"") + folders.back();
    }
    OpenWithRow(row);
    const int n = static_cast<int>(folders.size());
    ASSERT_GT(n, 3000);
    EditRow0({InEditor(
                  [&](TForm3& editor) {
                      TkrListBox& list = *editor.pListBox;
                      // A failure here leaves only this action; InEditor still closes the editor
                      // afterwards.
                      ASSERT_EQ(list.Count(), n);
                      // Selecting all and then toggling leaves nothing selected, so the loop below
                      // starts from an empty selection after both commands have run over the whole
                      // list.
                      editor.btnCheckAll->Click();
                      editor.btnTogle->Click();
                      // Every second item selected, then deleted.
                      for (int i = 0; i < n; i += 2) list.ListItems(i)->SetIsSelected(true);
                      // Removes the folders 0, 2, 4 and so on. Folder 1 is then item 0, and the
                      // next two lines move it to the end.
                      editor.btnDelete->Click();
                      list.SetItemIndex(0);
                      editor.btnLast->Click();
                  },
                  Save),
              InBox(L"Delete", DeleteMany, L"&Yes")});
    // The odd folders from 3 upwards, then folder 1: for six folders this would be 3, 5, 1.
    String expected;
    for (int i = 3; i < n; i += 2) expected += folders[static_cast<size_t>(i)] + L";";
    expected += folders[1];
    EXPECT_EQ(Row(0).Text(), expected);
    EXPECT_EQ(RowValue(0), (TStoredValue{TRegDataType::rdString, expected}));
}

}  // namespace
