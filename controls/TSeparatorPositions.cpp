#include "controls/TSeparatorPositions.h"

#include "rtl/Compare.h"

const std::vector<int>& TSeparatorPositions::Of(const String& text, const String& separator) {
    if (FValid && FSeparator == separator && FText == text) return FPositions;
    if (FSeparator != separator) {
        FVerdicts.clear();
        FSeparator = separator;
    }
    FText = text;
    FPositions.clear();
    FValid = false;  // stays false when a comparison raises
    for (int position = 1; position <= text.Length(); ++position) {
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
