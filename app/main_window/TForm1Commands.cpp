// The main window's commands: add, check, platform selection, clear, exit.
#include "app/ProcessExit.h"
#include "app/TAppSettings.h"
#include "app/main_window/TForm1.h"

void TForm1::btnAddClick(TObject*) {
    if (!FRows) return;
    // Both counts are taken before any row changes.
    const int rowCount = FRows->Count();
    const TStrings& lines = pMemo->Lines();
    const int lineCount = lines.Count();
    for (int i = 0; i < rowCount; ++i) {
        TkrEditSeparatedBy* edit = RowEdit(i);
        if (!BindingOf(*edit).RowCheckBox->IsChecked() || lineCount == 0) continue;
        for (int j = 0; j < lineCount; ++j) {
            const String line = lines.Get(j);
            if (line.IsEmpty()) continue;
            // Each append fires the row's change handler, which writes the whole row.
            if (edit->IndexOfItem(line) < 0) edit->AddItem(line);
        }
    }
}

void TForm1::SetAllRowsChecked(bool checked) {
    if (!FRows) return;
    for (int i = 0; i < FRows->Count(); ++i) BindingOf(*RowEdit(i)).RowCheckBox->SetIsChecked(checked);
}

void TForm1::CheckPlatformRows(const String& platformName) {
    if (!FRows) return;
    for (int i = 0; i < FRows->Count(); ++i) {
        const stPathBinding& binding = BindingOf(*RowEdit(i));
        const bool match = binding.PlatformName == platformName;
        if (binding.RowCheckBox->IsChecked() != match) binding.RowCheckBox->SetIsChecked(match);
    }
}

void TForm1::btnCheckAllClick(TObject*) { SetAllRowsChecked(true); }
void TForm1::btnUnCheckAllClick(TObject*) { SetAllRowsChecked(false); }
void TForm1::btnWin32Click(TObject*) { CheckPlatformRows(L"Win32"); }
void TForm1::btnWin64Click(TObject*) { CheckPlatformRows(L"Win64"); }
void TForm1::btnWin64xClick(TObject*) { CheckPlatformRows(L"Win64x"); }

void TForm1::actionClearExecute(TObject*) { pMemo->Lines().Clear(); }
void TForm1::btnClearMemoClick(TObject*) { pMemo->Lines().Clear(); }
void TForm1::btnExitClick(TObject*) { Close(); }

void TForm1::actionExitExecute(TObject*) {
    // The menu leaves the focus in the row: its typed text would otherwise never be written.
    ConfirmFocusedTyping();
    AppSettings->SetPaths(L"d:\\temp");
    AppSettings->WriteConfig();
    // At once: the window's close handling does not run.
    EndProcess(0);
}
