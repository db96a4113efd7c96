#pragma once
// The Windows headers, for the presentation's own sources only (never for a header that the
// model, the controls or the program include).
#include <windows.h>
#include <commctrl.h>
#include <uxtheme.h>
#include <vssym32.h>
#include <windowsx.h>
