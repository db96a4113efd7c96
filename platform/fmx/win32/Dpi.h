#pragma once
// The framework works in logical units (1/96 inch); windows in pixels of the system DPI, which
// the manifest declares the program aware of.
#include "fmx/win32/Win32Api.h"

namespace Dpi {
// Pixels per logical unit (1 at 96 DPI).
float Scale();
int ToPixels(float logical);
float ToLogical(int pixels);
// A logical rectangle (position and size) in pixels.
RECT ToPixels(float x, float y, float width, float height);
}  // namespace Dpi
