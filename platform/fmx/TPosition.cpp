/*
 * Stores a changed point, then tells the owner, then fires OnChange, so both listeners read the
 * new value; an equal point stops early.
 */
#include "fmx/TPosition.h"

#include "fmx/Published.h"

FMX_PUBLISHED(TPosition) {
    return {
        Property(L"X", &TPosition::X, &TPosition::SetX).Default(),
        Property(L"Y", &TPosition::Y, &TPosition::SetY).Default(),
    };
}

void TPosition::SetPoint(const TPointF& point) {
    if (point == FPoint) return;
    FPoint = point;
    if (FOwnerChanged) FOwnerChanged();
    FireEvent(OnChange, this);
}
