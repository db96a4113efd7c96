// The rows' "[...]" buttons: each opens its row in the list editor (TForm3) and sets the row's
// text to the result. The row's change handler writes a changed text to the registry; an
// unchanged or cancelled result is the same text, so nothing is written.
#include "app/main_window/TForm1.h"
#include "app/list_editor/TForm3.h"

namespace {

// The editor's caption is the group label and the row label as they stand now.
void OpenInListEditor(TForm1& form, TkrEditSeparatedBy* rowEdit, const TkrLabel* groupLabel,
                      const TkrLabel* rowLabel) {
    const String caption = groupLabel->Text() + L" " + rowLabel->Text();
    rowEdit->SetText(form.EditPathList(rowEdit, caption));
}

}  // namespace

String TForm1::EditPathList(TkrEditSeparatedBy* rowEdit, String caption) {
    auto editor = NewForm<TForm3>(this, rowEdit, caption);
    return editor->ShowModal() == mrOk ? editor->ResultText() : editor->OriginalText();
}

void TForm1::btnExpandDelphiWin32Click(TObject*) {
    OpenInListEditor(*this, edtDelphiSearchPathWin32, lblDelphi, lblDelphiSearchPathWin32);
}
void TForm1::btnExpandDelphiWin64Click(TObject*) {
    OpenInListEditor(*this, edtDelphiSearchPathWin64, lblDelphi, lblDelphiSearchPathWin64);
}
void TForm1::btnExpandDelphiWin64xClick(TObject*) {
    OpenInListEditor(*this, edtDelphiSearchPathWin64x, lblDelphi, lblDelphiSearchPathWin64x);
}
void TForm1::btnExpandCppIncludeWin32Click(TObject*) {
    OpenInListEditor(*this, edtCppIncludeWin32, lblCpp, lblCppIncludeWin32);
}
void TForm1::btnExpandCppLibraryWin32Click(TObject*) {
    OpenInListEditor(*this, edtCppLibraryWin32, lblCpp, lblCppLibraryWin32);
}
void TForm1::btnExpandCppIncludeWin64Click(TObject*) {
    OpenInListEditor(*this, edtCppIncludeWin64, lblCpp, lblCppIncludeWin64);
}
void TForm1::btnExpandCppLibraryWin64Click(TObject*) {
    OpenInListEditor(*this, edtCppLibraryWin64, lblCpp, lblCppLibraryWin64);
}
void TForm1::btnExpandCppIncludeWin64xClick(TObject*) {
    OpenInListEditor(*this, edtCppIncludeWin64x, lblCpp, lblCppIncludeWin64x);
}
void TForm1::btnExpandCppLibraryWin64xClick(TObject*) {
    OpenInListEditor(*this, edtCppLibraryWin64x, lblCpp, lblCppLibraryWin64x);
}
