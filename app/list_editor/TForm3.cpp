/*
 * Edits a copy of a row's folders in a list box and hands the outcome back as text. The
 * constructor keeps the row's text, FormCreate fills the list from the same row, and the action
 * handlers then work on the list box alone. Their changes go through ChangeList, which brackets
 * each command. Only btnSaveClick turns the list back into text, so leaving without it drops the
 * edits.
 */
#include "app/list_editor/TForm3.h"

#include <memory>

#include "app/list_editor/TForm4.h"
#include "lib/TLwDialog.h"
#include "rtl/ScopeExit.h"

FMX_PUBLISHED(TForm3) { return {}; }

TForm3::TForm3(TComponent* owner, TkrEditSeparatedBy* rowEdit, const String& caption) : TForm(owner) {
    LoadLayoutResource(L"TFORM3");
    FEdit = rowEdit;
    FOriginalText = FEdit->Text();
    // Result and original start out equal, so a caller that reads the result after a cancel gets
    // the row's text unchanged.
    FResultText = FEdit->Text();
    SetCaption(caption);
}

TForm3::~TForm3() = default;

template <class Operation>
void TForm3::ChangeList(Operation operation) {
    // Lives until the function returns, so the bracket spans the whole operation and is also
    // closed when the operation throws.
    const TUpdateScope update(*pListBox);
    operation(*pListBox);
}

void TForm3::FormCreate(TObject*) {
    pListBox->SetMultiSelect(true);
    // FEdit is read here for the last time; the row edit must still exist when the form is
    // created, but later commands do not need it.
    const int n = FEdit->GetItemCount();
    ChangeList([&](TkrListBox& listBox) {
        for (int i = 0; i < n; ++i) listBox.Items().Add(FEdit->GetItem(i));
    });
    if (pListBox->Count() > 0) pListBox->SetItemIndex(0);
}

void TForm3::FormKeyDown(TObject*, Word& key, wchar_t&, TShiftState) {
    if (key != vkEscape) return;
    // Zeroing the key marks it as handled, so Esc is not processed further.
    key = 0;
    Close();
}

void TForm3::btnSaveClick(TObject*) {
    // Only stores the text; this handler does not close the window. Items "C:\A" and "C:\B" give
    // "C:\A;C:\B", and an empty list gives an empty text.
    TStrings& items = pListBox->Items();
    String joined;
    for (int i = 0; i < items.Count(); ++i) {
        if (i > 0) joined += L";";
        joined += items.Get(i);
    }
    FResultText = joined;
}

void TForm3::btnCancelClick(TObject*) { Close(); }

void TForm3::actionDeleteExecute(TObject*) {
    int selected = 0;
    // Counted before asking, because the number picks between the notice (0), the singular
    // question (1) and the plural one.
    for (int i = 0; i < pListBox->Count(); ++i) {
        if (pListBox->ListItems(i)->IsSelected()) ++selected;
    }
    auto dialog = std::make_unique<TLwDialog>();
    if (selected == 0) {
        dialog->ShowInfoOk(L"Info", L"Not exists items selecteds for delete its");
    } else {
        const wchar_t* question =
            selected == 1 ? L"\u00BFDelete the path selected?" : L"\u00BFDelete the paths selecteds?";
        if (dialog->AskNoYes(L"Delete", question) == TNoYesAnswer::Yes) {
            ChangeList([](TkrListBox& listBox) { listBox.DeleteSelected(); });
        }
    }
    dialog->Release();
}

void TForm3::actionAddExecute(TObject*) {
    auto addDialog = NewForm<TForm4>(this);
    if (addDialog->ShowModal() != mrOk) return;
    // The lines belong to the dialog's memo, so addDialog has to stay alive until the list is
    // filled.
    const TStrings& lines = addDialog->pMemoInfo->Lines();
    const int c = lines.Count();
    ChangeList([&](TkrListBox& listBox) {
        for (int i = 0; i < c; ++i) {
            const String line = lines.Get(i);
            if (line.IsEmpty()) continue;
            // CompareText: only a..z are folded, so C:\Lïb and C:\LÏB are two folders.
            if (listBox.Items().IndexOf(line) < 0) listBox.Items().Add(line);
        }
    });
}

// From here on the handlers each pass one list box operation to ChangeList, without a question to
// the user.
void TForm3::actionSelectAllExecute(TObject*) {
    ChangeList([](TkrListBox& listBox) { listBox.SelectAllItems(); });
}
void TForm3::actionUnselectAllExecute(TObject*) {
    ChangeList([](TkrListBox& listBox) { listBox.UnselectAllItems(); });
}
void TForm3::actionTogleExecute(TObject*) {
    ChangeList([](TkrListBox& listBox) { listBox.ToggleSelection(); });
}
void TForm3::actionCheckAllSelectedItemsExecute(TObject*) {
    ChangeList([](TkrListBox& listBox) { listBox.CheckSelected(); });
}
void TForm3::actionUncheckAllSeletedItemsExecute(TObject*) {
    ChangeList([](TkrListBox& listBox) { listBox.UncheckSelected(); });
}
void TForm3::actionCheckAllUnselectedItemsExecute(TObject*) {
    ChangeList([](TkrListBox& listBox) { listBox.CheckUnselected(); });
}
void TForm3::actionUncheckAllUnselectedItemsExecute(TObject*) {
    ChangeList([](TkrListBox& listBox) { listBox.UncheckUnselected(); });
}
// The item order is the folder order that btnSaveClick writes, so the four moves change the saved
// text.
void TForm3::actionFirstExecute(TObject*) {
    ChangeList([](TkrListBox& listBox) { listBox.MoveFirst(); });
}
void TForm3::actionLastExecute(TObject*) {
    ChangeList([](TkrListBox& listBox) { listBox.MoveLast(); });
}
void TForm3::actionUpExecute(TObject*) {
    ChangeList([](TkrListBox& listBox) { listBox.MoveUp(); });
}
void TForm3::actionDownExecute(TObject*) {
    ChangeList([](TkrListBox& listBox) { listBox.MoveDown(); });
}
