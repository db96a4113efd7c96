/*
 * Holds a point and a callback to its owner; writes to X, Y or the whole point all go through
 * SetPoint, so one write reports at most one change.
 */
#pragma once
// TPosition: a control's position (X, Y) in its parent, written as Position.X and Position.Y.
#include <functional>

#include "fmx/Event.h"
#include "fmx/Types.h"
#include "fmx/TPersistent.h"

class TPosition : public TPersistent {
    FMX_CLASS(TPosition, TPersistent)
public:
    explicit TPosition(std::function<void()> ownerChanged = {}) : FOwnerChanged(std::move(ownerChanged)) {}

    float X() const { return FPoint.X; }
    float Y() const { return FPoint.Y; }
    // Keeps the other coordinate: at (3, 4), SetX(5) asks for (5, 4).
    void SetX(float value) { SetPoint({value, FPoint.Y}); }
    void SetY(float value) { SetPoint({FPoint.X, value}); }
    const TPointF& Point() const { return FPoint; }
    void SetPoint(const TPointF& point);
    // Copies the point only; this object keeps its own callback and OnChange.
    void Assign(const TPosition& source) { SetPoint(source.FPoint); }

    TNotifyEvent OnChange;

private:
    TPointF FPoint;
    std::function<void()> FOwnerChanged;
};
