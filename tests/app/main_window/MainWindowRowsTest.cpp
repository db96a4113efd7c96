// A row's change writes the row's whole text to its value: by code, by confirmed typing, for
// the two rows that share a value, and for a value far longer than any control's default; a
// row whose key cannot be made says so and keeps its text.
#include "MainWindowTest.h"

#include <windows.h>

#include <algorithm>

#include "rtl/SystemError.h"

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
    EXPECT_EQ(RowValue(6), (TStoredValue{TRegDataType::rdExpandString, longText}));

    Form->pMemo->Lines().Add(L"D:\\added");
    RowCheck(6).SetIsChecked(true);
    Form->btnAdd->Click();
    const String expected = longText + L";D:\\added";
    EXPECT_EQ(Row(6).Text(), expected);
    EXPECT_EQ(RowValue(6)->Type, TRegDataType::rdString);
    EXPECT_EQ(RowValue(6)->Text.Length(), expected.Length());
    EXPECT_EQ(RowValue(6)->Text, expected);
}

TEST_F(MainWindowTest, ARowWhoseKeyCannotBeMadeSaysSoOncePerWriteAndKeepsItsText) {
    // The registry refuses a non-volatile key (Library\Win32) below a volatile one (Library).
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, IdeKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr), ERROR_SUCCESS);
    RegCloseKey(key);
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, (IdeKey + L"\\Library").c_str(), 0, nullptr, REG_OPTION_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr), ERROR_SUCCESS);
    RegCloseKey(key);
    CreateForm();
    std::vector<std::vector<String>> shown;
    const auto answer = [&](TForm& box) {
        shown.push_back(TextsOf(box));
        box.Close();
    };
    const String message = L"The registry value \"Search Path\" of HKEY_CURRENT_USER\\" + IdeKey +
                           L"\\Library\\Win32 could not be written: " + SysErrorMessage(ERROR_CHILD_MUST_BE_VOLATILE);
    {
        TModalScript script{answer, answer};
        Row(0).SetText(L"C:\\typed");
        Row(0).SetText(L"C:\\typed;again");
    }
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& texts : shown) EXPECT_EQ(std::count(texts.begin(), texts.end(), message), 1);
    EXPECT_EQ(Row(0).Text(), L"C:\\typed;again");
    EXPECT_FALSE(RegistryKeyExists(RowKey(0)));

    // The add command: one message for the row that failed, the other row written.
    shown.clear();
    Form->pMemo->Lines().Add(L"D:\\added");
    RowCheck(0).SetIsChecked(true);
    RowCheck(3).SetIsChecked(true);
    {
        TModalScript script{answer};
        Form->btnAdd->Click();
    }
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(Row(0).Text(), L"C:\\typed;again;D:\\added");
    EXPECT_EQ(RowValue(3), (TStoredValue{TRegDataType::rdString, L"D:\\added"}));
}

}  // namespace
