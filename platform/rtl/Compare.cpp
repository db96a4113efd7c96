/*
 * Compares texts either linguistically, through the user's locale, or by plain code unit values.
 * The locale comparisons end in one CompareStringW call, which texts of printable ASCII can bypass
 * when only equality is asked.
 */
#include "Compare.h"

#include <windows.h>

#include <algorithm>

#include "SystemError.h"

int CompareStringLocale(const String& left, const String& right, unsigned flags) {
    // Passing the lengths lets texts with embedded null characters be compared whole.
    const int result = CompareStringW(LOCALE_USER_DEFAULT, flags, left.c_str(), left.Length(), right.c_str(),
                                      right.Length());
    if (result == 0) RaiseSystemError(LastSystemError(), L"CompareStringW failed: %s", {});
    // The call answers 1, 2 or 3 and CSTR_EQUAL is 2, which leaves -1, 0 or 1; its 0 means failure
    // and is dealt with above.
    return result - CSTR_EQUAL;
}

bool IsPrintableAscii(std::wstring_view text) {
    return std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= 0x20 && c < 0x7F; });
}

bool SameStringLocale(std::wstring_view left, std::wstring_view right) {
    if (IsPrintableAscii(left) && IsPrintableAscii(right)) return left == right;
    return CompareStringLocale(String(left), String(right)) == 0;
}

int CompareTextLocale(const String& left, const String& right) {
    return CompareStringLocale(left, right, NORM_IGNORECASE);
}

int CompareText(const String& left, const String& right) {
    auto fold = [](wchar_t c) { return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - 32) : c; };
    const int count = left.Length() < right.Length() ? left.Length() : right.Length();
    for (int i = 0; i < count; ++i) {
        // The first differing pair decides: "b" against "A" folds to 66 - 65 and gives 1.
        const int difference = static_cast<int>(fold(left.str()[i])) - static_cast<int>(fold(right.str()[i]));
        if (difference != 0) return difference;
    }
    // With an equal common part the shorter text comes first: "ab" against "ABCD" gives -2.
    return left.Length() - right.Length();
}
