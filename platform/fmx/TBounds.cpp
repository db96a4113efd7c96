/*
 * Holds a rectangle of four values beside its default, with the setters and Assign going through
 * SetRect so that one place detects changes and notifies.
 */
#include "fmx/TBounds.h"

#include "fmx/Published.h"

FMX_PUBLISHED(TBounds) {
    return {
        Property(L"Left", &TBounds::Left, &TBounds::SetLeft).StoredWhen(&TBounds::LeftStored),
        Property(L"Top", &TBounds::Top, &TBounds::SetTop).StoredWhen(&TBounds::TopStored),
        Property(L"Right", &TBounds::Right, &TBounds::SetRight).StoredWhen(&TBounds::RightStored),
        Property(L"Bottom", &TBounds::Bottom, &TBounds::SetBottom).StoredWhen(&TBounds::BottomStored),
    };
}

TBounds::TBounds(TRectF defaultValue, std::function<void()> ownerChanged)
    : FRect(defaultValue), FDefault(defaultValue), FOwnerChanged(std::move(ownerChanged)) {}

void TBounds::SetRect(const TRectF& rect) {
    if (rect == FRect) return;
    FRect = rect;
    // FRect already holds the new value here, so both listeners read it; the owner hears first,
    // before the OnChange handler.
    if (FOwnerChanged) FOwnerChanged();
    FireEvent(OnChange, this);
}

void TBounds::Assign(const TBounds* source) { SetRect(source ? source->FRect : FDefault); }
