#pragma once
// TBounds: four single-precision values (Left, Top, Right, Bottom) with a declared default;
// used for margins, padding and a button's image margins. A layout writes the values that
// differ from the default (ImageMargins.Left = 4). Every change raises OnChange (sender: the
// bounds object) and tells the owner through the callback given at construction.
#include <functional>

#include "fmx/Event.h"
#include "fmx/Types.h"
#include "fmx/TPersistent.h"

class TBounds : public TPersistent {
    FMX_CLASS(TBounds, TPersistent)
public:
    explicit TBounds(TRectF defaultValue = {}, std::function<void()> ownerChanged = {});

    float Left() const { return FRect.Left; }
    float Top() const { return FRect.Top; }
    float Right() const { return FRect.Right; }
    float Bottom() const { return FRect.Bottom; }
    void SetLeft(float value) { SetRect({value, FRect.Top, FRect.Right, FRect.Bottom}); }
    void SetTop(float value) { SetRect({FRect.Left, value, FRect.Right, FRect.Bottom}); }
    void SetRight(float value) { SetRect({FRect.Left, FRect.Top, value, FRect.Bottom}); }
    void SetBottom(float value) { SetRect({FRect.Left, FRect.Top, FRect.Right, value}); }
    const TRectF& Rect() const { return FRect; }
    void SetRect(const TRectF& rect);
    const TRectF& DefaultValue() const { return FDefault; }
    // Copies the four values of the source (none: the default).
    void Assign(const TBounds* source);
    bool Equals(const TBounds& other) const { return FRect == other.FRect; }

    TNotifyEvent OnChange;

    bool LeftStored() const { return FRect.Left != FDefault.Left; }
    bool TopStored() const { return FRect.Top != FDefault.Top; }
    bool RightStored() const { return FRect.Right != FDefault.Right; }
    bool BottomStored() const { return FRect.Bottom != FDefault.Bottom; }

private:
    TRectF FRect;
    TRectF FDefault;
    std::function<void()> FOwnerChanged;
};
