#include "app/TForm3.h"

#include <memory>

#include "app/TForm4.h"
#include "lib/TLwDialog.h"

FMX_PUBLISHED(TForm3) { return {}; }

TForm3::TForm3(TComponent* owner, TkrEditSeparatedBy* rowEdit, const String& caption) : TForm(owner) {
    BindLayout();
    LoadLayoutResource(L"TFORM3");
    FEdit = rowEdit;
    FOriginalText = FEdit->Text();
    FResultText = FEdit->Text();
    SetCaption(caption);
}

TForm3::~TForm3() = default;

void TForm3::BindLayout() {
    BindField(L"btnCancel", btnCancel);
    BindField(L"btnSave", btnSave);
    BindField(L"btnDelete", btnDelete);
    BindField(L"btnCheckAll", btnCheckAll);
    BindField(L"btnUncheckAll", btnUncheckAll);
    BindField(L"btnTogle", btnTogle);
    BindField(L"btnUp", btnUp);
    BindField(L"btnDown", btnDown);
    BindField(L"btnFirst", btnFirst);
    BindField(L"btnLast", btnLast);
    BindField(L"btnAdd", btnAdd);
    BindField(L"pListBox", pListBox);
    BindField(L"PopupMenu1", PopupMenu1);
    BindField(L"Checkall1", Checkall1);
    BindField(L"Uncheckall1", Uncheckall1);
    BindField(L"MenuItem1", MenuItem1);
    BindField(L"ActionList1", ActionList1);
    BindField(L"actionSelectAll", actionSelectAll);
    BindField(L"actionUnselectAll", actionUnselectAll);
    BindField(L"actionCheckAllSelectedItems", actionCheckAllSelectedItems);
    BindField(L"actionUncheckAllSeletedItems", actionUncheckAllSeletedItems);
    BindField(L"actionCheckAllUnselectedItems", actionCheckAllUnselectedItems);
    BindField(L"actionUncheckAllUnselectedItems", actionUncheckAllUnselectedItems);
    BindField(L"actionTogle", actionTogle);
    BindField(L"actionDelete", actionDelete);
    BindField(L"actionAdd", actionAdd);
    BindField(L"actionFirst", actionFirst);
    BindField(L"actionLast", actionLast);
    BindField(L"actionUp", actionUp);
    BindField(L"actionDown", actionDown);

    BindHandler(L"FormCreate", &TForm3::FormCreate);
    BindHandler(L"FormKeyDown", &TForm3::FormKeyDown);
    BindHandler(L"btnSaveClick", &TForm3::btnSaveClick);
    BindHandler(L"btnCancelClick", &TForm3::btnCancelClick);
    BindHandler(L"actionDeleteExecute", &TForm3::actionDeleteExecute);
    BindHandler(L"actionAddExecute", &TForm3::actionAddExecute);
    BindHandler(L"actionSelectAllExecute", &TForm3::actionSelectAllExecute);
    BindHandler(L"actionUnselectAllExecute", &TForm3::actionUnselectAllExecute);
    BindHandler(L"actionTogleExecute", &TForm3::actionTogleExecute);
    BindHandler(L"actionCheckAllSelectedItemsExecute", &TForm3::actionCheckAllSelectedItemsExecute);
    BindHandler(L"actionUncheckAllSeletedItemsExecute", &TForm3::actionUncheckAllSeletedItemsExecute);
    BindHandler(L"actionCheckAllUnselectedItemsExecute", &TForm3::actionCheckAllUnselectedItemsExecute);
    BindHandler(L"actionUncheckAllUnselectedItemsExecute", &TForm3::actionUncheckAllUnselectedItemsExecute);
    BindHandler(L"actionFirstExecute", &TForm3::actionFirstExecute);
    BindHandler(L"actionLastExecute", &TForm3::actionLastExecute);
    BindHandler(L"actionUpExecute", &TForm3::actionUpExecute);
    BindHandler(L"actionDownExecute", &TForm3::actionDownExecute);
}

template <class Operation>
void TForm3::ChangeList(Operation operation) {
    pListBox->BeginUpdate();
    struct TEndUpdate {
        TkrListBox* ListBox;
        ~TEndUpdate() { ListBox->EndUpdate(); }
    } endUpdate{pListBox};
    operation(*pListBox);
}

void TForm3::FormCreate(TObject*) {
    pListBox->SetMultiSelect(true);
    const int n = FEdit->GetItemCount();
    ChangeList([&](TkrListBox& listBox) {
        for (int i = 0; i < n; ++i) listBox.Items().Add(FEdit->GetItem(i));
    });
    // The index is set after the filling bracket has closed, and an empty list gets none.
    if (pListBox->Count() > 0) pListBox->SetItemIndex(0);
}

void TForm3::FormKeyDown(TObject*, Word& key, wchar_t&, TShiftState) {
    if (key != vkEscape) return;
    // A zero key tells the framework that the key press has been dealt with.
    key = 0;
    Close();
}

void TForm3::btnSaveClick(TObject*) {
    TStrings& items = pListBox->Items();
    String joined;
    // The separator goes before each item except the first: items A and B give "A;B", a single
    // item stands alone, and an empty list gives an empty text, which is a valid result.
    for (int i = 0; i < items.Count(); ++i) {
        if (i > 0) joined += L";";
        joined += items.Get(i);
    }
    FResultText = joined;
}

void TForm3::btnCancelClick(TObject*) { Close(); }

void TForm3::actionDeleteExecute(TObject*) {
    int selected = 0;
    for (int i = 0; i < pListBox->Count(); ++i) {
        if (pListBox->ListItems(i)->IsSelected()) ++selected;
    }
    auto dialog = std::make_unique<TLwDialog>();
    if (selected == 0) {
        dialog->ShowInfoOk(L"Info", L"Not exists items selecteds for delete its");
    } else {
        const wchar_t* question =
            selected == 1 ? L"\u00BFDelete the path selected?" : L"\u00BFDelete the paths selecteds?";
        // The answer 1 means Yes for AskNoYes, while the package window's AskYesNo gives 0 for it;
        // any other answer leaves the list as it is.
        if (dialog->AskNoYes(L"Delete", question) == 1) {
            ChangeList([](TkrListBox& listBox) { listBox.DeleteSelected(); });
        }
    }
    dialog->Release();
}

void TForm3::actionAddExecute(TObject*) {
    auto addDialog = NewForm<TForm4>(this);
    if (addDialog->ShowModal() != mrOk) return;
    // This is a reference into the dialog's memo, valid after the dialog closes because addDialog
    // lives until the method returns.
    const TStrings& lines = addDialog->pMemoInfo->Lines();
    const int c = lines.Count();
    ChangeList([&](TkrListBox& listBox) {
        // Each line is compared with the growing list, so repeats within the memo are dropped too:
        // C:\A, c:\a and an empty line add just C:\A to an empty list.
        for (int i = 0; i < c; ++i) {
            const String line = lines.Get(i);
            if (line.IsEmpty()) continue;
            // CompareText: only a..z are folded, so C:\Lïb and C:\LÏB are two folders.
            if (listBox.Items().IndexOf(line) < 0) listBox.Items().Add(line);
        }
    });
}

void TForm3::actionSelectAllExecute(TObject*) {
    ChangeList([](TkrListBox& listBox) { listBox.SelectAllItems(); });
}
void TForm3::actionUnselectAllExecute(TObject*) {
    ChangeList([](TkrListBox& listBox) { listBox.UnselectAllItems(); });
}
void TForm3::actionTogleExecute(TObject*) {
    ChangeList([](TkrListBox& listBox) { listBox.ToggleSelection(); });
}
// Ticks affect neither deletion nor saving: actionDeleteExecute goes by the selection and
// btnSaveClick joins every item.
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
// Order matters beyond the display, since btnSaveClick joins the items in list order.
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
