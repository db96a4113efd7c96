/*
 * Resolves a style name, loads that style's tree and lets the control bind its values to the
 * parts. An explicit StyleLookup wins; otherwise the class chain is searched for a name with a
 * built-in style.
 */
#include "fmx/TStyledControl.h"

FMX_PUBLISHED(TStyledControl) {
    return {
        Property(L"StyleLookup", &TStyledControl::StyleLookup, &TStyledControl::SetStyleLookup).Default(),
    };
}

TStyledControl::TStyledControl(TComponent* owner) : TControl(owner) {}

TStyledControl::~TStyledControl() = default;

void TStyledControl::SetStyleLookup(const String& value) {
    if (value == FStyleLookup) return;
    FStyleLookup = value;
    if (FStyle) ApplyStyleLookup();
    Changed(TChange::Style);
}

namespace {

// Changes A to Z only, whatever the locale; other characters stay as they are.
String LowerAscii(const String& text) {
    std::wstring result = text.str();
    for (wchar_t& c : result) {
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    }
    return String(std::move(result));
}

}  // namespace

String TStyledControl::DefaultStyleLookupName() const {
    // The first class up the chain whose derived name has a built-in style.
    for (const TClassInfo* info = &ClassInfo(); info; info = info->Parent()) {
        const String& name = info->Name();
        if (name.CharAt(1) != L'T') continue;
        const String lookup = LowerAscii(name.SubString(2, name.Length() - 1)) + L"style";
        // Builds a whole style just to learn whether the name exists, then discards it. A
        // TMenuItem tries "menuitemstyle", "textcontrolstyle" and "styledcontrolstyle" in turn,
        // and none of these is in the table.
        if (CreateDefaultStyle(lookup)) return lookup;
    }
    return String();
}

String TStyledControl::ResolvedStyleLookup() const {
    return FStyleLookup.IsEmpty() ? DefaultStyleLookupName() : FStyleLookup;
}

void TStyledControl::ApplyStyleLookup() {
    // Bound parts must be released first, because the next assignment destroys the old tree they
    // belong to.
    if (FStyle) FreeStyle();
    FStyle = CreateDefaultStyle(ResolvedStyleLookup());
    ApplyStyle();
    Changed(TChange::Style);
}

void TStyledControl::ApplyStyle() {}

TStyleObject* TStyledControl::FindStyleResource(const String& name) const {
    return FStyle ? FStyle->FindPart(name) : nullptr;
}
