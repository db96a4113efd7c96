#pragma once
// TSeparatorPositions: where the separators of a text stand, for TkrEditSeparatedBy.
// A position holds a separator when its one character compares equal to the whole separator
// text under the locale comparison. The positions are found in one pass and kept until the text
// or the separator differs; each distinct character is compared with the separator only once,
// so a row of 100,000 characters costs a handful of locale comparisons, not 100,000; a text
// that continues the one before (an item added at the end) is looked at only where it is new.
// Whether the text is all printable ASCII is kept the same way, for the look-ups of items.
#include <unordered_map>
#include <vector>

#include "rtl/String.h"

class TSeparatorPositions {
public:
    // The 1-based positions of the separators in the text, in increasing order.
    const std::vector<int>& Of(const String& text, const String& separator);
    // Whether the text of the last Of holds printable ASCII characters only.
    bool PrintableAscii() const { return FPrintableAscii; }

private:
    bool IsSeparator(wchar_t character);

    bool FValid = false;
    String FText;
    String FSeparator;
    std::vector<int> FPositions;
    bool FPrintableAscii = true;
    // Per character: whether it compares equal to FSeparator.
    std::unordered_map<wchar_t, bool> FVerdicts;
};
