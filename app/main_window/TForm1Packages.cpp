// The main window's "B&PLs": the package-list window for the main window's IDE version.
#include "app/main_window/TForm1.h"
#include "app/package_window/TForm2.h"

void TForm1::btnBPLsClick(TObject*) {
    auto packages = NewForm<TForm2>(this, FRadStudioVersion);
    packages->ShowModal();
}
