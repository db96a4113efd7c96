/*
 * Drives a modal memo dialog that opens empty and reports its outcome as a modal result: mrOk from
 * the save action, mrCancel from the cancel action or Esc. The typed text stays in pMemoInfo.
 */
#include "app/TForm4.h"

FMX_PUBLISHED(TForm4) { return {}; }

TForm4::TForm4(TComponent* owner) : TForm(owner) {
    // The field and handler names are registered first, so that they are known when the layout
    // resource is read.
    BindLayout();
    LoadLayoutResource(L"TFORM4");
    FActivated = false;
}

TForm4::~TForm4() = default;

void TForm4::BindLayout() {
    BindField(L"pMemoInfo", pMemoInfo);
    BindField(L"btnSave", btnSave);
    BindField(L"btnCancel", btnCancel);
    BindField(L"pActionList", pActionList);
    BindField(L"actionSave", actionSave);
    BindField(L"actionCancel", actionCancel);

    BindHandler(L"FormCreate", &TForm4::FormCreate);
    BindHandler(L"FormActivate", &TForm4::FormActivate);
    BindHandler(L"FormKeyDown", &TForm4::FormKeyDown);
    BindHandler(L"actionSaveExecute", &TForm4::actionSaveExecute);
    BindHandler(L"actionCancelExecute", &TForm4::actionCancelExecute);
    BindHandler(L"btnCancelClick", &TForm4::btnCancelClick);
}

void TForm4::FormCreate(TObject*) { pMemoInfo->Lines().Clear(); }

void TForm4::FormActivate(TObject*) {
    // Activation comes again when the user returns to the window; only the first one moves the
    // focus.
    if (FActivated) return;
    pMemoInfo->SetFocus();
    FActivated = true;
}

void TForm4::FormKeyDown(TObject*, Word& key, wchar_t&, TShiftState) {
    if (key != vkEscape) return;
    key = 0;
    SetModalResult(mrCancel);
}

void TForm4::actionSaveExecute(TObject*) { SetModalResult(mrOk); }
void TForm4::actionCancelExecute(TObject*) { SetModalResult(mrCancel); }
void TForm4::btnCancelClick(TObject*) {}
