#pragma once
// TForm3: the list editor of one path row. The row's ";"-separated folders stand one per item
// in a multi-selection list box, where they are deleted (after a question), selected, moved
// and added (through the add dialog TForm4). "&Save" joins the items with ";" into
// ResultText; any other way out (Ca&ncel, Esc, the close box) leaves OriginalText, the row's
// text as it was when the editor was made, as the result. The row itself is not touched.
//
// A row of 100,000 characters makes about 3,000 items: the list is filled and changed inside
// one update bracket, so the native list box is refilled and repainted once per command.
#include "controls/tkractionlist_class.h"
#include "controls/tkrbutton_class.h"
#include "controls/tkreditseparatedby_class.h"
#include "controls/tkrlistbox_class.h"
#include "controls/tkrpopupmenu_class.h"
#include "fmx/TAction.h"
#include "fmx/TForm.h"
#include "fmx/TMenuItem.h"

class TForm3 : public TForm {
    FMX_CLASS(TForm3, TForm)
public:
    // Loads the layout and takes the row's text and the caption; OnCreate (FormCreate, run by
    // NewForm) fills the list.
    TForm3(TComponent* owner, TkrEditSeparatedBy* rowEdit, const String& caption);
    ~TForm3() override;

    // The row's text when the editor was made.
    const String& OriginalText() const { return FOriginalText; }
    // The joined list after "&Save"; before that the row's text when the editor was made.
    const String& ResultText() const { return FResultText; }

    TkrButton* btnCancel = nullptr;
    TkrButton* btnSave = nullptr;
    TkrButton* btnDelete = nullptr;
    TkrButton* btnCheckAll = nullptr;
    TkrButton* btnUncheckAll = nullptr;
    TkrButton* btnTogle = nullptr;
    TkrButton* btnUp = nullptr;
    TkrButton* btnDown = nullptr;
    TkrButton* btnFirst = nullptr;
    TkrButton* btnLast = nullptr;
    TkrButton* btnAdd = nullptr;
    TkrListBox* pListBox = nullptr;
    TkrPopupMenu* PopupMenu1 = nullptr;
    TMenuItem* Checkall1 = nullptr;
    TMenuItem* Uncheckall1 = nullptr;
    TMenuItem* MenuItem1 = nullptr;
    TkrActionList* ActionList1 = nullptr;
    TAction* actionSelectAll = nullptr;
    TAction* actionUnselectAll = nullptr;
    TAction* actionCheckAllSelectedItems = nullptr;
    TAction* actionUncheckAllSeletedItems = nullptr;
    TAction* actionCheckAllUnselectedItems = nullptr;
    TAction* actionUncheckAllUnselectedItems = nullptr;
    TAction* actionTogle = nullptr;
    TAction* actionDelete = nullptr;
    TAction* actionAdd = nullptr;
    TAction* actionFirst = nullptr;
    TAction* actionLast = nullptr;
    TAction* actionUp = nullptr;
    TAction* actionDown = nullptr;

    void FormCreate(TObject* sender);
    // Esc closes the window (modal result 2, as Ca&ncel).
    void FormKeyDown(TObject* sender, Word& key, wchar_t& keyChar, TShiftState shift);
    void btnSaveClick(TObject* sender);
    void btnCancelClick(TObject* sender);
    void actionDeleteExecute(TObject* sender);
    void actionAddExecute(TObject* sender);
    void actionSelectAllExecute(TObject* sender);
    void actionUnselectAllExecute(TObject* sender);
    void actionTogleExecute(TObject* sender);
    void actionCheckAllSelectedItemsExecute(TObject* sender);
    void actionUncheckAllSeletedItemsExecute(TObject* sender);
    void actionCheckAllUnselectedItemsExecute(TObject* sender);
    void actionUncheckAllUnselectedItemsExecute(TObject* sender);
    void actionFirstExecute(TObject* sender);
    void actionLastExecute(TObject* sender);
    void actionUpExecute(TObject* sender);
    void actionDownExecute(TObject* sender);

private:
    void BindLayout();
    // Runs one operation of the list box inside an update bracket.
    template <class Operation>
    void ChangeList(Operation operation);

    TkrEditSeparatedBy* FEdit = nullptr;
    String FOriginalText;
    String FResultText;
};
