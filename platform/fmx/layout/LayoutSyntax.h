#pragma once
// What the lexer, the parser and the text writer of the layout format agree on: the characters
// of names and numbers, the reserved words, the nesting limit and how errors are worded.
#include <cstddef>
#include <string>
#include <string_view>

#include "fmx/layout/LayoutText.h"

namespace LayoutSyntax {

// Deeper nesting than any window needs; the limit keeps garbage input from exhausting the stack.
inline constexpr int MaxNesting = 256;
// Hexadecimal digits per line of a binary value.
inline constexpr size_t BinaryLineDigits = 64;

inline bool IsIdentStart(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'_'; }
inline bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
inline bool IsIdentChar(wchar_t c) { return IsIdentStart(c) || IsDigit(c); }
inline bool IsHexDigit(wchar_t c) { return IsDigit(c) || (c >= L'A' && c <= L'F') || (c >= L'a' && c <= L'f'); }

inline bool SameWord(std::wstring_view text, std::wstring_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        wchar_t c = text[i];
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
        if (c != word[i]) return false;
    }
    return true;
}

// Words that open or close a block; they are reserved words of the language, so no component,
// class, property or enumeration value carries one as its name.
inline bool IsReservedWord(std::wstring_view text) {
    return SameWord(text, L"object") || SameWord(text, L"inherited") || SameWord(text, L"inline") ||
           SameWord(text, L"end");
}

// A name as the reader accepts it: identifiers, joined by dots where dotted is allowed.
inline bool IsValidName(std::wstring_view text, bool dotted) {
    if (text.empty() || IsReservedWord(text)) return false;
    bool segmentStart = true;
    for (wchar_t c : text) {
        if (c == L'.') {
            if (!dotted || segmentStart) return false;
            segmentStart = true;
        } else if (segmentStart ? IsIdentStart(c) : IsIdentChar(c)) {
            segmentStart = false;
        } else {
            return false;
        }
    }
    return !segmentStart;
}

inline std::wstring Quoted(std::wstring_view text) { return L"'" + std::wstring(text) + L"'"; }

[[noreturn]] inline void FailAt(int line, const std::wstring& message) {
    throw ELayoutError(String(L"Line ") + IntToStr(line) + L": " + String(message));
}

[[noreturn]] inline void RefuseToWrite(const std::wstring& message) {
    throw ELayoutError(String(L"Cannot write layout: ") + String(message));
}

}  // namespace LayoutSyntax
