#pragma once
// What the Win32 presentation shares while a TWin32Platform lives: the window classes, the
// fonts, the display service and the platform services.
#include "fmx/win32/ClipboardService.h"
#include "fmx/win32/FolderDialogService.h"
#include "fmx/win32/FontCache.h"
#include "fmx/win32/PngCodecService.h"
#include "fmx/win32/Win32DisplayService.h"
#include "fmx/win32/WindowClasses.h"

// COM for the thread (the folder dialog and the imaging component need it).
class TComApartment {
public:
    TComApartment();
    ~TComApartment();
    TComApartment(const TComApartment&) = delete;
    TComApartment& operator=(const TComApartment&) = delete;

private:
    bool FInitialized = false;
};

class TPlatformState {
public:
    TPlatformState();
    ~TPlatformState();
    TPlatformState(const TPlatformState&) = delete;
    TPlatformState& operator=(const TPlatformState&) = delete;

    TFontCache& Fonts() { return FFonts; }
    TWin32DisplayService& Display() { return FDisplay; }

private:
    TComApartment FCom;
    TWindowClasses FClasses;
    TFontCache FFonts;
    TWin32DisplayService FDisplay;
    TClipboardService FClipboard;
    TFolderDialogService FFolderDialog;
    TPngCodecService FPngCodec;
};

// The state of the living TWin32Platform; raises EInvalidOperation when there is none.
TPlatformState& Win32Platform();
