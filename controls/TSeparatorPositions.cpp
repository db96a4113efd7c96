#include "controls/TSeparatorPositions.h"

#include "rtl/Compare.h"

const std::vector<int>& TSeparatorPositions::Of(const String& text, const String& separator) {
    if (FValid && FSeparator == separator && FText == text) return FPositions;
    // A text that continues the one before (an item added) keeps its separators: only the new
    // end is looked at.
    const bool continued = FValid && FSeparator == separator && text.StartsWith(FText);
    if (FSeparator != separator) {
        FVerdicts.clear();
        FSeparator = separator;
    }
    const int from = continued ? FText.Length() + 1 : 1;
    if (!continued) {
        FPositions.clear();
        FPrintableAscii = true;
    }
    FText = text;
    FValid = false;  // stays false when a comparison raises
    const std::wstring_view added = text.view().substr(static_cast<size_t>(from - 1));
    FPrintableAscii = FPrintableAscii && IsPrintableAscii(added);
    for (int position = from; position <= text.Length(); ++position) {
        if (IsSeparator(text.CharAt(position))) FPositions.push_back(position);
    }
    FValid = true;
    return FPositions;
}

bool TSeparatorPositions::IsSeparator(wchar_t character) {
    const auto found = FVerdicts.find(character);
    if (found != FVerdicts.end()) return found->second;
    const bool equal = CompareStringLocale(String(character), FSeparator) == 0;
    FVerdicts.emplace(character, equal);
    return equal;
}
