#pragma once
// A framework bitmap as a 32-bit top-down DIB section with premultiplied alpha, the form that
// AlphaBlend, menus (hbmpItem) and image lists take.
#include "fmx/TBitmap.h"
#include "fmx/win32/Handles.h"

// None for an empty bitmap.
TBitmapHandle CreateDibBitmap(const TBitmap& bitmap);
