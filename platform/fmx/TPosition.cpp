#include "fmx/TPosition.h"

#include "fmx/Published.h"

FMX_PUBLISHED(TPosition) {
    return {
        Property(L"X", &TPosition::X, &TPosition::SetX).Default(0.0f),
        Property(L"Y", &TPosition::Y, &TPosition::SetY).Default(0.0f),
    };
}

void TPosition::SetPoint(const TPointF& point) {
    if (point == FPoint) return;
    FPoint = point;
    if (FOwnerChanged) FOwnerChanged();
    FireEvent(OnChange, this);
}
