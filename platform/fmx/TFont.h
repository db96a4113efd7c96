/*
 * Lets an owner learn that its font changed through a callback handed over at construction, so the
 * font needs no knowledge of the owner's type.
 */
#pragma once
// TFont: family, size and style of a text (TextSettings.Font.Style = [fsUnderline]).
#include <functional>

#include "fmx/Types.h"
#include "fmx/TPersistent.h"

class TFont : public TPersistent {
    FMX_CLASS(TFont, TPersistent)
public:
    static constexpr const wchar_t* DefaultFamily = L"Segoe UI";
    static constexpr float DefaultSize = 12;

    explicit TFont(std::function<void()> ownerChanged = {}) : FOwnerChanged(std::move(ownerChanged)) {}

    const String& Family() const { return FFamily; }
    void SetFamily(const String& value);
    float Size() const { return FSize; }
    void SetSize(float value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles value);
    void Assign(const TFont& source);

private:
    void Changed();

    String FFamily = DefaultFamily;
    float FSize = DefaultSize;
    TFontStyles FStyle;
    // May be empty, so Changed tests it first; it runs after the new value is stored.
    std::function<void()> FOwnerChanged;
};
