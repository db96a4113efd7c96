/*
 * Converts between logical units and pixels with one scale, read from the screen on first use and
 * then kept.
 */
#include "fmx/win32/Dpi.h"

#include <cmath>

#include "fmx/win32/Handles.h"

namespace Dpi {

float Scale() {
    static const float scale = [] {
        TWindowDC screen(nullptr);
        const int dpi = screen.get() ? GetDeviceCaps(screen.get(), LOGPIXELSX) : 96;
        return dpi > 0 ? dpi / 96.0f : 1.0f;
    }();
    return scale;
}

int ToPixels(float logical) { return static_cast<int>(std::lround(logical * Scale())); }

float ToLogical(int pixels) { return pixels / Scale(); }

// At scale 1.25, x 1 and width 1 give edges 1 and 3 (2.5 rounds up); a neighbour at x 2 starts at
// 3.
RECT ToPixels(float x, float y, float width, float height) {
    const int left = ToPixels(x);
    const int top = ToPixels(y);
    // Edges are rounded, not sizes, so that neighbours stay flush.
    return {left, top, ToPixels(x + width), ToPixels(y + height)};
}

}  // namespace Dpi
