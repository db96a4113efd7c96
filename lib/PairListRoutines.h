#pragma once
// Free routines of the pair list's vocabulary: cutting a text into a string list and building
// a pair list from one. Each returns a new object that the caller owns.
#include <memory>

#include "lib/TLwTwoStringList.h"
#include "rtl/String.h"
#include "rtl/TStrings.h"

// The items of the text between separators, empty ones kept: "a;;b" gives a, empty, b; "a;"
// gives a and an empty item; an empty text gives an empty list. Characters are matched with
// CompareStringW (user's default locale, case-sensitive).
std::unique_ptr<TStringList> SplitString(String text, wchar_t separator);
// The pair list of the lines, each split at its first separator (TLwTwoStringList's rule).
std::unique_ptr<TLwTwoStringList> PairsFromStrings(const TStringList& lines, wchar_t separator);
