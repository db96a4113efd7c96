#include "fmx/TOpenDialog.h"

#include "fmx/PlatformServices.h"
#include "fmx/Published.h"

FMX_PUBLISHED(TOpenDialog) {
    return {
        Property(L"Title", &TOpenDialog::Title, &TOpenDialog::SetTitle).Default(String()),
        Property(L"InitialDir", &TOpenDialog::InitialDir, &TOpenDialog::SetInitialDir).Default(String()),
        Property(L"FileName", &TOpenDialog::FileName, &TOpenDialog::SetFileName).Default(String()),
    };
}

TOpenDialog::TOpenDialog(TComponent* owner) : TComponent(owner) {}

bool TOpenDialog::Execute() {
    auto* service = TPlatformServices::Current().SupportsPlatformService<IFMXDialogService>();
    if (!service) return false;
    String folder;
    if (!service->SelectFolder(FTitle, FInitialDir, folder)) return false;
    FFileName = folder;
    return true;
}
