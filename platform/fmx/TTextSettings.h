#pragma once
// TTextSettings: how a control draws its text (TextSettings.WordWrap, TextSettings.FontColor,
// TextSettings.HorzAlign, TextSettings.Font.Style). Each control class gives its own defaults
// (a label wraps words, a button does not); a layout writes what differs from them.
#include <functional>

#include "fmx/TFont.h"
#include "fmx/Types.h"
#include "fmx/TPersistent.h"

class TTextSettings : public TPersistent {
    FMX_CLASS(TTextSettings, TPersistent)
public:
    struct TValues {
        TAlphaColor FontColor = claBlack;
        TTextAlign HorzAlign = TTextAlign::Leading;
        TTextAlign VertAlign = TTextAlign::Center;
        bool WordWrap = false;
        TTextTrimming Trimming = TTextTrimming::None;
    };

    explicit TTextSettings(std::function<void()> ownerChanged = {});

    // The owning class's defaults; they become the current values as well.
    void InitDefaults(const TValues& defaults);

    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }
    TAlphaColor FontColor() const { return FValues.FontColor; }
    void SetFontColor(TAlphaColor value);
    TTextAlign HorzAlign() const { return FValues.HorzAlign; }
    void SetHorzAlign(TTextAlign value);
    TTextAlign VertAlign() const { return FValues.VertAlign; }
    void SetVertAlign(TTextAlign value);
    bool WordWrap() const { return FValues.WordWrap; }
    void SetWordWrap(bool value);
    TTextTrimming Trimming() const { return FValues.Trimming; }
    void SetTrimming(TTextTrimming value);

    bool FontColorStored() const { return FValues.FontColor != FDefaults.FontColor; }
    bool HorzAlignStored() const { return FValues.HorzAlign != FDefaults.HorzAlign; }
    bool VertAlignStored() const { return FValues.VertAlign != FDefaults.VertAlign; }
    bool WordWrapStored() const { return FValues.WordWrap != FDefaults.WordWrap; }
    bool TrimmingStored() const { return FValues.Trimming != FDefaults.Trimming; }

private:
    template <class T>
    void Set(T& field, T value);

    TFont FFont;
    TValues FValues;
    TValues FDefaults;
    std::function<void()> FOwnerChanged;
};
