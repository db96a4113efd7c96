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

    FMX_FIELD(TkrButton, btnCancel);
    FMX_FIELD(TkrButton, btnSave);
    FMX_FIELD(TkrButton, btnDelete);
    FMX_FIELD(TkrButton, btnCheckAll);
    FMX_FIELD(TkrButton, btnUncheckAll);
    FMX_FIELD(TkrButton, btnTogle);
    FMX_FIELD(TkrButton, btnUp);
    FMX_FIELD(TkrButton, btnDown);
    FMX_FIELD(TkrButton, btnFirst);
    FMX_FIELD(TkrButton, btnLast);
    FMX_FIELD(TkrButton, btnAdd);
    FMX_FIELD(TkrListBox, pListBox);
    FMX_FIELD(TkrPopupMenu, PopupMenu1);
    FMX_FIELD(TMenuItem, Checkall1);
    FMX_FIELD(TMenuItem, Uncheckall1);
    FMX_FIELD(TMenuItem, MenuItem1);
    FMX_FIELD(TkrActionList, ActionList1);
    FMX_FIELD(TAction, actionSelectAll);
    FMX_FIELD(TAction, actionUnselectAll);
    FMX_FIELD(TAction, actionCheckAllSelectedItems);
    FMX_FIELD(TAction, actionUncheckAllSeletedItems);
    FMX_FIELD(TAction, actionCheckAllUnselectedItems);
    FMX_FIELD(TAction, actionUncheckAllUnselectedItems);
    FMX_FIELD(TAction, actionTogle);
    FMX_FIELD(TAction, actionDelete);
    FMX_FIELD(TAction, actionAdd);
    FMX_FIELD(TAction, actionFirst);
    FMX_FIELD(TAction, actionLast);
    FMX_FIELD(TAction, actionUp);
    FMX_FIELD(TAction, actionDown);

    FMX_HANDLER(FormCreate);
    // Esc closes the window (modal result 2, as Ca&ncel).
    FMX_KEY_HANDLER(FormKeyDown);
    FMX_HANDLER(btnSaveClick);
    FMX_HANDLER(btnCancelClick);
    FMX_HANDLER(actionDeleteExecute);
    FMX_HANDLER(actionAddExecute);
    FMX_HANDLER(actionSelectAllExecute);
    FMX_HANDLER(actionUnselectAllExecute);
    FMX_HANDLER(actionTogleExecute);
    FMX_HANDLER(actionCheckAllSelectedItemsExecute);
    FMX_HANDLER(actionUncheckAllSeletedItemsExecute);
    FMX_HANDLER(actionCheckAllUnselectedItemsExecute);
    FMX_HANDLER(actionUncheckAllUnselectedItemsExecute);
    FMX_HANDLER(actionFirstExecute);
    FMX_HANDLER(actionLastExecute);
    FMX_HANDLER(actionUpExecute);
    FMX_HANDLER(actionDownExecute);

private:
    // Runs one operation of the list box inside an update bracket.
    template <class Operation>
    void ChangeList(Operation operation);

    TkrEditSeparatedBy* FEdit = nullptr;
    String FOriginalText;
    String FResultText;
};
