/*
 * Splits a text into items at the characters that compare equal to the whole separator. The scans
 * share IsSeparatorAt, and SeparatorPosition turns an item number into the place where GetItem and
 * ItemStartPosition begin. Text positions count from 1, items and separators from 0. Nothing
 * changes after construction, so calls may come in any order.
 */
#pragma once
// The separated-items rules spelled out step by step, one locale comparison per character and
// no caching: the oracle that TkrEditSeparatedBy's cached answers are checked against, and the
// "before" of the benchmark.
#include "rtl/Compare.h"
#include "rtl/String.h"

class TLiteralSeparatedItems {
public:
    TLiteralSeparatedItems(String text, String separator) : FText(std::move(text)), FSeparator(std::move(separator)) {}

    bool IsSeparatorAt(int position) const {
        return CompareStringLocale(String(FText.CharAt(position)), FSeparator) == 0;
    }

    int CountSeparators() const {
        int count = 0;
        for (int i = 1; i <= FText.Length(); ++i) count += IsSeparatorAt(i) ? 1 : 0;
        return count;
    }

    int CountItems() const {
        const int separators = CountSeparators();
        // A trailing separator ends the last item instead of opening another: "a;b;" has 2
        // separators and 2 items, "a;b" has 1 and 2.
        if (separators != 0) return separators + (String(FText.CharAt(FText.Length())) == FSeparator ? 0 : 1);
        return FText.IsEmpty() ? 0 : 1;
    }

    int SeparatorPosition(int n) const {
        if (n < 0) return -1;
        int counter = -1;
        for (int i = 1; i <= FText.Length(); ++i) {
            if (!IsSeparatorAt(i)) continue;
            ++counter;
            if (counter == n) return i;
        }
        return -1;
    }

    String GetItem(int n) const {
        if (FText.IsEmpty() || n < 0) return String();
        int start = 1;
        if (n >= 1) {
            const int p = SeparatorPosition(n - 1);
            if (p < 0 || p >= FText.Length()) return String();
            start = p + 1;
        }
        String item;
        for (int i = start; i <= FText.Length() && !IsSeparatorAt(i); ++i) item += FText.CharAt(i);
        return item;
    }

    int IndexOfItem(const String& value) const {
        const int count = CountItems();
        for (int i = 0; i < count; ++i) {
            if (CompareStringLocale(GetItem(i), value) == 0) return i;
        }
        return -1;
    }

    int ItemStartPosition(int n) const {
        if (FText.IsEmpty() || n < 0) return -1;
        // Item 0 answers 0, not 1, while later items answer the position of their first character:
        // "a;b" gives 0 and 3.
        if (n == 0) return 0;
        const int p = SeparatorPosition(n - 1);
        if (p < 0) return -1;
        // Held to the length when the separator is the last character: ";;" gives 2 for item 2,
        // not 3.
        return p < FText.Length() ? p + 1 : FText.Length();
    }

private:
    String FText;
    String FSeparator;
};
