#pragma once
// TTextControl: a styled control with a text and text settings (labels, buttons, check boxes,
// list and tree items, menu items). A control linked to an action shows the action's text.
#include "fmx/TStyledControl.h"
#include "fmx/TTextSettings.h"

class TTextControl : public TStyledControl {
    FMX_CLASS(TTextControl, TStyledControl)
public:
    explicit TTextControl(TComponent* owner);

    const String& Text() const { return FText; }
    void SetText(const String& value);
    TTextSettings& TextSettings() { return FTextSettings; }
    const TTextSettings& TextSettings() const { return FTextSettings; }
    TStyledSettings StyledSettings() const { return FStyledSettings; }
    void SetStyledSettings(TStyledSettings value) { FStyledSettings = value; }

    void ApplyStyle() override;
    void ActionChange(TBasicAction& action) override;

    bool TextStored() const { return ActionStored() && !FText.IsEmpty(); }

protected:
    // After the text changed.
    virtual void TextChanged() {}

private:
    String FText;
    TTextSettings FTextSettings;
    TStyledSettings FStyledSettings{TStyledSetting::Family, TStyledSetting::Size, TStyledSetting::Style,
                                    TStyledSetting::FontColor, TStyledSetting::Other};
};
