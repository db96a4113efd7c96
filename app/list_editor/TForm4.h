#pragma once
// TForm4: the add dialog of the list editor: a memo that takes one folder per line under the
// prompt "Enter the paths, one per line". "&Save" closes it with modal result 1; "&Cancel",
// Esc and the close box with 2. The memo gets the focus on the first activation only, so a
// user who moved the focus and came back from another window finds it where it was.
#include "controls/tkractionlist_class.h"
#include "controls/tkrbutton_class.h"
#include "controls/tkrmemo_class.h"
#include "fmx/TAction.h"
#include "fmx/TForm.h"

class TForm4 : public TForm {
    FMX_CLASS(TForm4, TForm)
public:
    explicit TForm4(TComponent* owner);
    ~TForm4() override;

    FMX_FIELD(TkrMemo, pMemoInfo);
    FMX_FIELD(TkrButton, btnSave);
    FMX_FIELD(TkrButton, btnCancel);
    FMX_FIELD(TkrActionList, pActionList);
    FMX_FIELD(TAction, actionSave);
    FMX_FIELD(TAction, actionCancel);

    FMX_HANDLER(FormCreate);
    FMX_HANDLER(FormActivate);
    // Esc: modal result 2.
    FMX_KEY_HANDLER(FormKeyDown);
    FMX_HANDLER(actionSaveExecute);
    FMX_HANDLER(actionCancelExecute);
    // Bound to no event; does nothing.
    void btnCancelClick(TObject* sender);

private:
    bool FActivated = false;
};
