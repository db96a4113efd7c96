#pragma once
// TkrButton: the system's push button; the framework's TButton with the style lookup
// "buttonstyle", an image alignment (None after construction) and image margins (0, 0, 0, 0).
// Setting ImageAlignment aligns the "glyphstyle" part of the applied style and re-applies the
// style; the margins only hold their values and are stored with the button.
#include <memory>

#include "fmx/TBounds.h"
#include "fmx/TButton.h"

class TkrButton : public TButton {
    FMX_CLASS(TkrButton, TButton)
public:
    explicit TkrButton(TComponent* owner);
    ~TkrButton() override;

    TAlignLayout ImageAlignment() const { return FImageAlignment; }
    void SetImageAlignment(TAlignLayout value);
    TBounds& ImageMargins() { return *FImageMargins; }
    const TBounds& ImageMargins() const { return *FImageMargins; }
    // Copies the four values (none: the default, 0) and re-applies the style.
    void SetImageMargins(const TBounds* value);

    // The framework button's own style application, nothing more.
    void ApplyStyle() override;

    // Puts the class on the palette page "kestrune fmx".
    static void Register();

private:
    // A change made through the bounds object itself: deliberately nothing (no re-styling).
    void OnImageMarginsChange(TObject* sender);

    std::unique_ptr<TBounds> FImageMargins;
    TAlignLayout FImageAlignment = TAlignLayout::None;
};
