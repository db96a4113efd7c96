#pragma once
// The platform's Unicode character tests on single UTF-16 code units (a surrogate is a code
// unit of its own and belongs to no letter or separator category).
#include "String.h"

class TCharHelper {
public:
    // The separator categories Zs, Zl and Zp: the space, the no-break space, U+1680,
    // U+2000..U+200A, U+2028, U+2029, U+202F, U+205F and U+3000; not the tab or line ends.
    static bool IsSeparator(wchar_t c);
    // The same for the character at a 1-based position; false outside the text.
    static bool IsSeparator(const String& text, int position);
    // The letter categories Lu, Ll, Lt, Lm and Lo.
    static bool IsLetter(wchar_t c);
};
