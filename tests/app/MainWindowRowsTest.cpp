// A row's change writes the row's whole text to its value: by code, by confirmed typing, for
// the two rows that share a value, and for a value far longer than any control's default.
#include "MainWindowTest.h"

namespace {

TEST_F(MainWindowTest, EachRowsChangeWritesItsWholeTextToItsValue) {
    CreateForm();
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(ExpectedRows[i].Edit);
        const String text = L"C:\\row" + IntToStr(i + 1) + L";D:\\x y";
        Row(i).SetText(text);
        EXPECT_EQ(RowValue(i), (TStoredValue{TRegDataType::rdString, text}));
    }
    // The last writer of the shared Delphi Win64 value was row 3.
    EXPECT_EQ(RowValue(1)->Text, L"C:\\row3;D:\\x y");
    EXPECT_EQ(Row(1).Text(), L"C:\\row2;D:\\x y");
}

TEST_F(MainWindowTest, TypingIsWrittenWhenConfirmedNotPerKeystroke) {
    CreateForm();
    Row(3).TypeText(L"C:\\inc");
    EXPECT_EQ(RowValue(3), std::nullopt);
    Row(3).ConfirmTyping();
    EXPECT_EQ(RowValue(3), (TStoredValue{TRegDataType::rdString, L"C:\\inc"}));
}

TEST_F(MainWindowTest, TheSharedWin64ValueHoldsTheTextOfTheRowChangedLast) {
    SeedRow(1, L"shared");
    CreateForm();
    EXPECT_EQ(Row(1).Text(), L"shared");
    EXPECT_EQ(Row(2).Text(), L"shared");
    Row(2).SetText(L"from row 3");
    EXPECT_EQ(RowValue(1)->Text, L"from row 3");
    EXPECT_EQ(Row(1).Text(), L"shared");
    Row(1).SetText(L"shared;from row 2");
    EXPECT_EQ(RowValue(2)->Text, L"shared;from row 2");
    EXPECT_EQ(Row(2).Text(), L"from row 3");
}

TEST_F(MainWindowTest, AHundredThousandCharacterValueLoadsEditsAndWritesBackWhole) {
    std::wstring longText;
    for (int i = 0; longText.size() < 100000; ++i) longText += L"C:\\Components\\Package" + std::to_wstring(i) + L"\\lib;";
    longText.resize(99990);
    longText.back() = L'x';
    SeedRow(6, longText, TRegDataType::rdExpandString);

    CreateForm();
    EXPECT_EQ(Row(6).Text(), longText);
    EXPECT_EQ(RowValue(6), (TStoredValue{TRegDataType::rdString, longText}));

    Form->pMemo->Lines().Add(L"D:\\added");
    RowCheck(6).SetIsChecked(true);
    Form->btnAdd->Click();
    const String expected = longText + L";D:\\added";
    EXPECT_EQ(Row(6).Text(), expected);
    EXPECT_EQ(RowValue(6)->Text.Length(), expected.Length());
    EXPECT_EQ(RowValue(6)->Text, expected);
}

}  // namespace
