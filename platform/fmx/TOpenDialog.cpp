/*
 * Asks the platform's dialog service for a folder and keeps the answer as FileName, which is
 * published beside InitialDir and Title.
 */
#include "fmx/TOpenDialog.h"

#include "fmx/PlatformServices.h"

FMX_PUBLISHED(TOpenDialog) {
    using C = TOpenDialog;
    return {
        Property(L"FileName", &C::FileName, &C::SetFileName).Default(),
        Property(L"InitialDir", &C::InitialDir, &C::SetInitialDir).Default(),
        Property(L"Title", &C::Title, &C::SetTitle).Default(),
    };
}

TOpenDialog::TOpenDialog(TComponent* owner) : TComponent(owner) {}

bool TOpenDialog::Execute() {
    auto* service = TPlatformServices::Current().SupportsPlatformService<IFMXDialogService>();
    if (!service) return false;
    // A local takes the answer, so FFileName is written only after the service reports success.
    String folder;
    if (!service->SelectFolder(FTitle, FInitialDir, folder)) return false;
    FFileName = folder;
    return true;
}
