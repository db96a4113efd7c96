/*
 * Cuts texts into lists and builds pair lists, handing ownership to the caller through unique_ptr.
 */
#include "lib/PairListRoutines.h"

#include "rtl/Compare.h"

std::unique_ptr<TStringList> SplitString(String text, wchar_t separator) {
    auto items = std::make_unique<TStringList>();
    if (text.IsEmpty()) return items;
    const String separatorText(separator);
    const int length = text.Length();
    String item;
    for (int i = 1; i <= length; ++i) {
        const wchar_t character = text.CharAt(i);
        if (CompareStringLocale(String(character), separatorText) != 0) {
            item += character;
            if (i == length) items->Add(item);
        } else {
            items->Add(item);
            item = String();
            // A separator in the last place closes two items: "a;" adds a above and the empty item
            // after it here.
            if (i == length) items->Add(String());
        }
    }
    return items;
}

std::unique_ptr<TLwTwoStringList> PairsFromStrings(const TStringList& lines, wchar_t separator) {
    return std::make_unique<TLwTwoStringList>(lines, separator);
}
