#pragma once
// Text comparisons. Each returns a negative number, 0 or a positive number.
#include <string_view>

#include "String.h"

// Windows CompareStringW with the user's default locale and the given flags (0: linguistic,
// case-sensitive). A failed call raises EOSError.
int CompareStringLocale(const String& left, const String& right, unsigned flags = 0);
// CompareStringLocale(left, right) == 0. Two texts of printable ASCII are equal that way only
// when they are the same characters (every such character has a weight of its own), so these
// are compared directly: the call costs about a microsecond under Wine, and a look-up in a
// row of 3,000 folders makes 3,000 of them.
bool SameStringLocale(std::wstring_view left, std::wstring_view right);
// Whether every character is printable ASCII (U+0020..U+007E): texts that SameStringLocale
// compares directly.
bool IsPrintableAscii(std::wstring_view text);
// The same, ignoring case (NORM_IGNORECASE): the string list's own search.
int CompareTextLocale(const String& left, const String& right);
// Ordinal comparison that folds only 'a'..'z' to upper case, code unit by code unit.
int CompareText(const String& left, const String& right);
