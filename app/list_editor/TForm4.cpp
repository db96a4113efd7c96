/*
 * Runs the add dialog: the memo starts empty, and its lines stay there for the caller to read
 * after mrOk.
 */
#include "app/list_editor/TForm4.h"

FMX_PUBLISHED(TForm4) { return {}; }

TForm4::TForm4(TComponent* owner) : TForm(owner) {
    LoadLayoutResource(L"TFORM4");
    FActivated = false;
}

TForm4::~TForm4() = default;

void TForm4::FormCreate(TObject*) { pMemoInfo->Lines().Clear(); }

void TForm4::FormActivate(TObject*) {
    if (FActivated) return;
    pMemoInfo->SetFocus();
    FActivated = true;
}

void TForm4::FormKeyDown(TObject*, Word& key, wchar_t&, TShiftState) {
    if (key != vkEscape) return;
    key = 0;
    SetModalResult(mrCancel);
}

// TForm3 adds the lines only on mrOk, so this is the one handler that lets them through.
void TForm4::actionSaveExecute(TObject*) { SetModalResult(mrOk); }
void TForm4::actionCancelExecute(TObject*) { SetModalResult(mrCancel); }
void TForm4::btnCancelClick(TObject*) {}
