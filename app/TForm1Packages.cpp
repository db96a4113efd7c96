// The main window's "B&PLs": the package-list window for the main window's IDE version.
#include "app/TForm1.h"
#include "app/TForm2.h"

void TForm1::btnBPLsClick(TObject*) {
    auto packages = NewForm<TForm2>(this, FRadStudioVersion);
    packages->ShowModal();
}
