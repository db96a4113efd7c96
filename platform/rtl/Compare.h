#pragma once
// Text comparisons. Each returns a negative number, 0 or a positive number.
#include "String.h"

// Windows CompareStringW with the user's default locale and the given flags (0: linguistic,
// case-sensitive). A failed call raises EOSError.
int CompareStringLocale(const String& left, const String& right, unsigned flags = 0);
// The same, ignoring case (NORM_IGNORECASE): the string list's own search.
int CompareTextLocale(const String& left, const String& right);
// Ordinal comparison that folds only 'a'..'z' to upper case, code unit by code unit.
int CompareText(const String& left, const String& right);
