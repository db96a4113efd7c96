// The main window's commands: "&Add", the tick buttons, "&Clear", "&Exit" and the close box.
#include <map>

#include "MainWindowTest.h"
#include "rtl/IniFiles.h"

namespace {

struct TAddCase {
    const char* Name;
    std::map<int, String> Seeded;  // row index -> value in the registry before the start
    std::vector<int> Ticked;       // row indexes
    std::vector<String> MemoLines;
    std::map<int, String> Expected;  // row index -> text afterwards; other rows keep theirs
};

class AddTest : public MainWindowTest, public testing::WithParamInterface<TAddCase> {};

TEST_P(AddTest, AppendsEachNewMemoLineToEachTickedRow) {
    const TAddCase& c = GetParam();
    for (const auto& [row, text] : c.Seeded) SeedRow(row, text);
    CreateForm();
    for (int row : c.Ticked) RowCheck(row).SetIsChecked(true);
    for (const String& line : c.MemoLines) Form->pMemo->Lines().Add(line);
    std::vector<String> expected = RowTexts();
    for (const auto& [row, text] : c.Expected) expected[static_cast<size_t>(row)] = text;

    Form->btnAdd->Click();
    EXPECT_EQ(RowTexts(), expected);
    for (int i = 0; i < 9; ++i) {
        if (i == 1 || i == 2) continue;  // the shared value has a test of its own
        SCOPED_TRACE(ExpectedRows[i].Edit);
        if (expected[static_cast<size_t>(i)].IsEmpty()) {
            EXPECT_EQ(RowValue(i), std::nullopt);
        } else {
            EXPECT_EQ(RowValue(i), (TStoredValue{TRegDataType::rdString, expected[static_cast<size_t>(i)]}));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddTest,
    testing::Values(
        TAddCase{"NoTickedRow", {{0, L"C:\\one"}}, {}, {L"D:\\new"}, {}},
        TAddCase{"EmptyMemo", {{0, L"C:\\one"}}, {0, 3}, {}, {}},
        TAddCase{"ToAnEmptyRowAndToARowWithOneFolder", {{3, L"C:\\one"}}, {0, 3}, {L"D:\\new"},
                 {{0, L"D:\\new"}, {3, L"C:\\one;D:\\new"}}},
        TAddCase{"DuplicatesSkippedCaseDifferentAppended", {{4, L"C:\\Lib;D:\\x"}}, {4},
                 {L"D:\\x", L"c:\\lib", L"C:\\Lib"}, {{4, L"C:\\Lib;D:\\x;c:\\lib"}}},
        TAddCase{"BlanksKeptEmptyLinesSkipped", {}, {8}, {L"  C:\\spaced  ", L"", L"   "},
                 {{8, L"  C:\\spaced  ;   "}}},
        TAddCase{"ALineTwiceInTheMemoIsAddedOnce", {{5, L"B"}}, {0, 5}, {L"A", L"", L"B", L"A"},
                 {{0, L"A;B"}, {5, L"B;A"}}},
        TAddCase{"UntickedRowsStayAsTheyWere", {{0, L"C:\\one"}, {6, L"C:\\six"}}, {6}, {L"D:\\new"},
                 {{6, L"C:\\six;D:\\new"}}}),
    [](const testing::TestParamInfo<TAddCase>& info) { return info.param.Name; });

TEST_F(MainWindowTest, AddToBothDelphiWin64RowsLeavesRow3sTextInTheSharedValue) {
    SeedRow(1, L"S");
    CreateForm();
    Row(2).SetText(L"T");
    RowCheck(1).SetIsChecked(true);
    RowCheck(2).SetIsChecked(true);
    Form->pMemo->Lines().Add(L"X");
    Form->btnAdd->Click();
    EXPECT_EQ(Row(1).Text(), L"S;X");
    EXPECT_EQ(Row(2).Text(), L"T;X");
    EXPECT_EQ(RowValue(1), (TStoredValue{TRegDataType::rdString, L"T;X"}));
}

struct TTickCase {
    const char* Name;
    std::vector<int> TickedBefore;  // rows numbered from 1
    const wchar_t* Button;
    std::vector<int> TickedAfter;
};

class TickTest : public MainWindowTest, public testing::WithParamInterface<TTickCase> {};

TEST_P(TickTest, ButtonsTickTheirRows) {
    const TTickCase& c = GetParam();
    CreateForm();
    for (int row : c.TickedBefore) RowCheck(row - 1).SetIsChecked(true);
    Find<TkrButton>(*Form, c.Button)->Click();
    EXPECT_EQ(TickedRows(), c.TickedAfter);
}

const std::vector<int> AllRows{1, 2, 3, 4, 5, 6, 7, 8, 9};

INSTANTIATE_TEST_SUITE_P(
    Cases, TickTest,
    testing::Values(TTickCase{"Win32FromNone", {}, L"btnWin32", {1, 4, 5}},
                    TTickCase{"Win32AfterCheckAll", AllRows, L"btnWin32", {1, 4, 5}},
                    TTickCase{"Win64UnticksWin64x", {3, 8, 9, 6}, L"btnWin64", {2, 6, 7}},
                    TTickCase{"Win64x", {1, 2}, L"btnWin64x", {3, 8, 9}},
                    TTickCase{"CheckAll", {2}, L"btnCheckAll", AllRows},
                    TTickCase{"UncheckAll", AllRows, L"btnUnCheckAll", {}}),
    [](const testing::TestParamInfo<TTickCase>& info) { return info.param.Name; });

TEST_F(MainWindowTest, ClearEmptiesTheMemoAndChangesNoRow) {
    SeedRow(0, L"C:\\one");
    CreateForm();
    Form->pMemo->Lines().Add(L"D:\\new");
    Form->btnClearMemo->Click();
    EXPECT_EQ(Form->pMemo->Lines().Count(), 0);
    Form->pMemo->Lines().Add(L"D:\\again");
    Form->btnClearMemoClick(nullptr);
    EXPECT_EQ(Form->pMemo->Lines().Count(), 0);
    EXPECT_EQ(Row(0).Text(), L"C:\\one");
}

class ExitTest : public MainWindowTest, public testing::WithParamInterface<const wchar_t*> {};

TEST_P(ExitTest, ExitWritesTheTypedRowAndTheSettingsThenEndsWithZero) {
    CreateForm();
    Form->Show();
    Row(7).SetFocus();
    Row(7).TypeText(L"C:\\typed, never left");
    TExitTrap exitTrap;
    Find<TControl>(*Form, GetParam())->Click();

    EXPECT_EQ(exitTrap.ExitCodes(), std::vector<int>{0});
    EXPECT_EQ(RowValue(7), (TStoredValue{TRegDataType::rdString, L"C:\\typed, never left"}));
    const auto settingsIni = Folders.Local / L"Corvanta" / L"app_tests.ini";
    EXPECT_EQ(TIniFile(PathText(settingsIni)).ReadString(L"config", L"Paths", L"?"), L"d:\\temp");
    // The window's close handling did not run.
    EXPECT_NE(Form->Rows(), nullptr);
    EXPECT_TRUE(Form->Visible());
}

INSTANTIATE_TEST_SUITE_P(MenuAndButton, ExitTest, testing::Values(L"Exit1", L"pBtnExit"),
                         [](const testing::TestParamInfo<const wchar_t*>& info) {
                             return String(info.param).ToUtf8();
                         });

TEST_F(MainWindowTest, TheCloseBoxWritesTheTypedRowAndLeavesTheSettingsAlone) {
    CreateForm();
    Form->Show();
    Row(5).SetFocus();
    Row(5).TypeText(L"C:\\typed before closing");
    Form->Close();
    EXPECT_EQ(RowValue(5), (TStoredValue{TRegDataType::rdString, L"C:\\typed before closing"}));
    EXPECT_EQ(Form->Rows(), nullptr);
    EXPECT_FALSE(Form->Visible());
    EXPECT_FALSE(std::filesystem::exists(Folders.Local / L"Corvanta" / L"app_tests.ini"));
}

TEST_F(MainWindowTest, TheUnboundExitHandlerClosesTheWindow) {
    CreateForm();
    Form->Show();
    Form->btnExitClick(nullptr);
    EXPECT_EQ(Form->Rows(), nullptr);
    EXPECT_FALSE(Form->Visible());
}

}  // namespace
