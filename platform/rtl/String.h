#pragma once
// The one text type: UTF-16 (wchar_t on Windows), a value type.
// Positions that the system counts from 1 (SubString, Pos, CharAt) are 1-based here too.
#include <compare>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

class String {
public:
    String() = default;
    String(const wchar_t* text) : FText(text ? text : L"") {}
    String(const wchar_t* text, int length) : FText(text, static_cast<size_t>(length)) {}
    String(std::wstring text) : FText(std::move(text)) {}
    String(std::wstring_view text) : FText(text) {}
    explicit String(wchar_t character) : FText(1, character) {}

    int Length() const { return static_cast<int>(FText.size()); }
    bool IsEmpty() const { return FText.empty(); }
    const wchar_t* c_str() const { return FText.c_str(); }
    const std::wstring& str() const { return FText; }
    std::wstring_view view() const { return FText; }

    // The character at a 1-based position; L'\0' outside 1..Length().
    wchar_t CharAt(int position) const;
    // Up to count characters from a 1-based start; empty when start is past the end.
    String SubString(int start, int count) const;
    // 1-based position of the first occurrence of text, 0 when absent or text is empty.
    int Pos(const String& text) const;
    // Every occurrence of `from`, left to right and not overlapping, replaced by `to`
    // (ordinal comparison); an empty `from` changes nothing.
    String Replace(const String& from, const String& to) const;

    String& operator+=(const String& other) { FText += other.FText; return *this; }
    String& operator+=(wchar_t character) { FText += character; return *this; }
    friend String operator+(String left, const String& right) { left += right; return left; }
    friend String operator+(String left, const wchar_t* right) { left += String(right); return left; }
    friend String operator+(const wchar_t* left, const String& right) { return String(left) += right; }
    friend String operator+(String left, wchar_t right) { left += right; return left; }

    // Ordinal (code unit) comparisons. Equality compares the bytes: the run-time's memcmp takes
    // many at a time, its wmemcmp one code unit at a time (rows run to 100,000 characters).
    friend bool operator==(const String& left, const String& right) {
        return left.FText.size() == right.FText.size() &&
               std::memcmp(left.FText.data(), right.FText.data(), left.FText.size() * sizeof(wchar_t)) == 0;
    }
    // Whether the text begins with `prefix` (ordinal).
    bool StartsWith(const String& prefix) const {
        return prefix.FText.size() <= FText.size() &&
               std::memcmp(FText.data(), prefix.FText.data(), prefix.FText.size() * sizeof(wchar_t)) == 0;
    }
    friend std::strong_ordering operator<=>(const String& left, const String& right) {
        return left.FText <=> right.FText;
    }

    // Conversions at the edges of the program (tests, narrow C run-time calls).
    static String FromUtf8(std::string_view utf8);
    std::string ToUtf8() const;

private:
    std::wstring FText;
};

// Writes the text as UTF-8 (test output, diagnostics).
std::ostream& operator<<(std::ostream& stream, const String& text);

// Decimal text of a number, and the number of a decimal text (Delphi's IntToStr/StrToIntDef).
String IntToStr(long long value);
int StrToIntDef(const String& text, int defaultValue);
// Upper-case hexadecimal with at least `digits` digits (Delphi's IntToHex).
String IntToHex(long long value, int digits);
// The text without leading and trailing characters up to and including the space.
String Trim(const String& text);
