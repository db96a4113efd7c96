#pragma once
// TText: a text drawn directly (no style), with its own text settings; used for links that
// react to OnClick. With AutoSize on, the presentation sizes it to its text.
#include "fmx/TControl.h"
#include "fmx/TTextSettings.h"

class TText : public TControl {
    FMX_CLASS(TText, TControl)
public:
    explicit TText(TComponent* owner);

    const String& Text() const { return FText; }
    void SetText(const String& value);
    TTextSettings& TextSettings() { return FTextSettings; }
    const TTextSettings& TextSettings() const { return FTextSettings; }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);

private:
    String FText;
    TTextSettings FTextSettings;
    bool FAutoSize = false;
};
