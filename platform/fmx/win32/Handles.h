#pragma once
// The presentation's Win32 handle kinds, each an owning TUniqueHandle that closes its handle
// when it goes, on every path; and the scopes of device-context calls that must be paired.
#include "fmx/win32/Win32Api.h"
#include "rtl/UniqueHandle.h"

using TFontHandle = TUniqueHandle<HFONT, &DeleteObject>;
using TBitmapHandle = TUniqueHandle<HBITMAP, &DeleteObject>;
using TBrushHandle = TUniqueHandle<HBRUSH, &DeleteObject>;
using TWindowOwner = TUniqueHandle<HWND, &DestroyWindow>;
using TMenuHandle = TUniqueHandle<HMENU, &DestroyMenu>;
using TImageListHandle = TUniqueHandle<HIMAGELIST, &ImageList_Destroy>;
// A memory device context (CreateCompatibleDC / DeleteDC).
using TMemoryDC = TUniqueHandle<HDC, &DeleteDC>;

// One reference of a COM interface (Release).
template <class T>
void ReleaseComReference(T* object) noexcept {
    object->Release();
}
template <class T>
using TComPtr = TUniqueHandle<T*, &ReleaseComReference<T>>;

// A window's device context for the length of a scope (GetDC / ReleaseDC).
class TWindowDC {
public:
    explicit TWindowDC(HWND window) : FWindow(window), FDC(GetDC(window)) {}
    ~TWindowDC() {
        if (FDC) ReleaseDC(FWindow, FDC);
    }
    TWindowDC(const TWindowDC&) = delete;
    TWindowDC& operator=(const TWindowDC&) = delete;
    HDC get() const { return FDC; }

private:
    HWND FWindow;
    HDC FDC;
};

// BeginPaint / EndPaint.
class TPaintScope {
public:
    explicit TPaintScope(HWND window) : FWindow(window) { FDC = BeginPaint(window, &FPaint); }
    ~TPaintScope() { EndPaint(FWindow, &FPaint); }
    TPaintScope(const TPaintScope&) = delete;
    TPaintScope& operator=(const TPaintScope&) = delete;
    HDC DC() const { return FDC; }
    const RECT& Area() const { return FPaint.rcPaint; }

private:
    HWND FWindow;
    PAINTSTRUCT FPaint{};
    HDC FDC;
};

// SaveDC / RestoreDC: a device context's clip region and selections as they were.
class TSavedDC {
public:
    explicit TSavedDC(HDC dc) : FDC(dc), FSaved(SaveDC(dc)) {}
    ~TSavedDC() {
        if (FSaved) RestoreDC(FDC, FSaved);
    }
    TSavedDC(const TSavedDC&) = delete;
    TSavedDC& operator=(const TSavedDC&) = delete;

private:
    HDC FDC;
    int FSaved;
};

// Selects a GDI object into a device context and puts the previous one back.
class TSelection {
public:
    TSelection(HDC dc, HGDIOBJ object) : FDC(dc), FPrevious(object ? SelectObject(dc, object) : nullptr) {}
    ~TSelection() {
        if (FPrevious) SelectObject(FDC, FPrevious);
    }
    TSelection(const TSelection&) = delete;
    TSelection& operator=(const TSelection&) = delete;

private:
    HDC FDC;
    HGDIOBJ FPrevious;
};
