#pragma once
// TTouchManager: the touch gestures a control answers (Touch.InteractiveGestures = [Pan, LongTap]).
// Kept as the layout gives them; the desktop presentation has no touch input.
#include "fmx/Types.h"
#include "fmx/TPersistent.h"

class TTouchManager : public TPersistent {
    FMX_CLASS(TTouchManager, TPersistent)
public:
    TInteractiveGestures InteractiveGestures() const { return FInteractiveGestures; }
    void SetInteractiveGestures(TInteractiveGestures value) { FInteractiveGestures = value; }

private:
    TInteractiveGestures FInteractiveGestures;
};
