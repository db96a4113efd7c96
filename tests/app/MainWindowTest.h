#pragma once
// The fixture of the main window's tests: a private folder (the current folder is its work
// folder), the settings object, no IDE keys before or after, and the window itself.
#include <gtest/gtest.h>

#include <memory>

#include "AppTestEnvironment.h"
#include "ModalScript.h"
#include "app/TAppSettings.h"
#include "app/main_window/TForm1.h"

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override {
        DeleteIdeKeys();
        FSettings = std::make_unique<TAppSettings>(L"Corvanta", L"1.0", L"app_tests.ini", L"app_tests.chm");
        AppSettings = FSettings.get();
    }
    void TearDown() override {
        Form.reset();
        DeleteIdeKeys();
        AppSettings = nullptr;
    }

    TForm1& CreateForm() {
        Form = NewForm<TForm1>(nullptr);
        return *Form;
    }
    TkrEditSeparatedBy& Row(int index) const {
        return *Find<TkrEditSeparatedBy>(*Form, ExpectedRows[index].Edit);
    }
    TkrCheckBox& RowCheck(int index) const { return *Find<TkrCheckBox>(*Form, ExpectedRows[index].CheckBox); }
    static String RowKey(int index) { return IdeKey + L"\\" + ExpectedRows[index].SubKey; }
    static std::optional<TStoredValue> RowValue(int index) {
        return StoredValue(RowKey(index), ExpectedRows[index].ValueName);
    }
    static void SeedRow(int index, const String& text, TRegDataType type = TRegDataType::rdString) {
        SeedValue(RowKey(index), ExpectedRows[index].ValueName, text, type);
    }
    // The rows whose check box is ticked, numbered from 1 as the window's rows are.
    std::vector<int> TickedRows() const {
        std::vector<int> ticked;
        for (int i = 0; i < 9; ++i) {
            if (RowCheck(i).IsChecked()) ticked.push_back(i + 1);
        }
        return ticked;
    }
    std::vector<String> RowTexts() const {
        std::vector<String> texts;
        for (int i = 0; i < 9; ++i) texts.push_back(Row(i).Text());
        return texts;
    }

    TTestFolders Folders;
    TExceptionLog Exceptions;
    std::unique_ptr<TForm1> Form;

private:
    std::unique_ptr<TAppSettings> FSettings;
};
