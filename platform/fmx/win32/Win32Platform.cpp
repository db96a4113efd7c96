#include "fmx/win32/Win32Platform.h"

#include <objbase.h>

#include "fmx/TApplication.h"
#include "fmx/TComponent.h"
#include "fmx/win32/FormWindow.h"
#include "fmx/win32/NativeControl.h"
#include "fmx/win32/PlatformState.h"

namespace {

TPlatformState* CurrentState = nullptr;

}  // namespace

TComApartment::TComApartment() {
    const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    // S_FALSE, for COM already started on this thread, counts as success and needs its own
    // CoUninitialize; a failed call must not be balanced by one.
    FInitialized = SUCCEEDED(result);
}

TComApartment::~TComApartment() {
    if (FInitialized) CoUninitialize();
}

TPlatformState::TPlatformState() {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_TREEVIEW_CLASSES | ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES;
    InitCommonControlsEx(&controls);
    TPlatformServices& services = TPlatformServices::Current();
    services.AddPlatformService<IFMXClipboardService>(&FClipboard);
    services.AddPlatformService<IFMXDialogService>(&FFolderDialog);
    services.AddPlatformService<IFMXBitmapCodecService>(&FPngCodec);
    services.AddPlatformService<IFMXWindowFrameService>(&FDisplay);
    services.AddPlatformService<IFMXTextMetricsService>(&FDisplay);
    services.AddPlatformService<IFMXScreenService>(&FDisplay);
    Application->SetDisplayService(&FDisplay);
}

TPlatformState::~TPlatformState() {
    // Every native window goes while the fonts, classes and services it uses are still here.
    FDisplay.ReleaseAllWindows();
    if (Application->DisplayService() == &FDisplay) Application->SetDisplayService(nullptr);
    TPlatformServices& services = TPlatformServices::Current();
    services.RemovePlatformService<IFMXScreenService>();
    services.RemovePlatformService<IFMXTextMetricsService>();
    services.RemovePlatformService<IFMXWindowFrameService>();
    services.RemovePlatformService<IFMXBitmapCodecService>();
    services.RemovePlatformService<IFMXDialogService>();
    services.RemovePlatformService<IFMXClipboardService>();
}

TPlatformState& Win32Platform() {
    if (!CurrentState) throw EInvalidOperation(L"The Win32 presentation is not turned on (no TWin32Platform)");
    return *CurrentState;
}

TWin32Platform::TWin32Platform() {
    if (CurrentState) throw EInvalidOperation(L"The Win32 presentation is turned on already");
    FState = std::make_unique<TPlatformState>();
    // Set only once the state is complete: Win32Platform() throws while the constructor above
    // runs.
    CurrentState = FState.get();
}

TWin32Platform::~TWin32Platform() {
    // The pointer is cleared after the state has gone, because windows closing in its destructor
    // may still call Win32Platform().
    FState.reset();
    CurrentState = nullptr;
}

void TWin32Platform::ProcessMessages() { Win32Platform().Display().ProcessMessages(); }

void* TWin32Platform::NativeWindow(const TFmxObject& object) {
    if (auto* form = dynamic_cast<TFormWindow*>(object.Presentation())) return form->Window();
    if (TNativeControl* control = TNativeControl::Of(object)) return control->Window();
    return nullptr;
}

void TWin32Platform::ShowSetUpError(const String& message, const String& caption) {
    MessageBoxW(nullptr, message.c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
}
