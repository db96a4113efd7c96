/*
 * Backs the text type with a wide string: positions counted from 1 become offsets from 0 here, and
 * a position outside the text yields a neutral result instead of an exception. UTF-8 passes
 * through TEncoding in both directions, and stream output goes the same way. The free functions
 * work on the public interface and return new texts.
 */
#include "String.h"

#include <climits>
#include <cerrno>
#include <cwchar>
#include <ostream>
#include <vector>

#include "Encoding.h"

wchar_t String::CharAt(int position) const {
    if (position < 1 || position > Length()) return L'\0';
    return FText[static_cast<size_t>(position - 1)];
}

String String::SubString(int start, int count) const {
    // A start before the text uses up part of the count: SubString(-1, 4) becomes two characters
    // from position 1.
    if (start < 1) { count += start - 1; start = 1; }
    if (count <= 0 || start > Length()) return String();
    return String(FText.substr(static_cast<size_t>(start - 1), static_cast<size_t>(count)));
}

int String::Pos(const String& text) const {
    if (text.IsEmpty()) return 0;
    const size_t at = FText.find(text.FText);
    return at == std::wstring::npos ? 0 : static_cast<int>(at) + 1;
}

String String::Replace(const String& from, const String& to) const {
    if (from.IsEmpty()) return *this;
    std::wstring result;
    result.reserve(FText.size());
    size_t start = 0;
    // The search goes on in the source after the match, so inserted text is not searched again:
    // "aaa" with "aa" replaced by "a" gives "aa".
    for (size_t at = FText.find(from.FText); at != std::wstring::npos; at = FText.find(from.FText, start)) {
        result.append(FText, start, at - start);
        result += to.FText;
        start = at + from.FText.size();
    }
    result.append(FText, start, std::wstring::npos);
    return String(std::move(result));
}

// Through the library's own UTF-8 codec: the system's drops the byte after a flawed sequence
// under Wine.
String String::FromUtf8(std::string_view utf8) {
    return TEncoding::UTF8()->GetString(reinterpret_cast<const unsigned char*>(utf8.data()), utf8.size());
}

std::string String::ToUtf8() const {
    const std::vector<unsigned char> bytes = TEncoding::UTF8()->GetBytes(*this);
    return std::string(bytes.begin(), bytes.end());
}

std::ostream& operator<<(std::ostream& stream, const String& text) { return stream << text.ToUtf8(); }

String IntToStr(long long value) { return String(std::to_wstring(value)); }

int StrToIntDef(const String& text, int defaultValue) {
    const std::wstring& s = text.str();
    if (s.empty()) return defaultValue;
    wchar_t* end = nullptr;
    // wcstoll reports overflow through errno and does not clear it, so an older error would make a
    // good number look bad.
    errno = 0;
    const long long value = std::wcstoll(s.c_str(), &end, 10);
    // Leading blanks and a sign are accepted by wcstoll, but a rest is not: " 12" gives 12, "12 "
    // the default.
    if (errno != 0 || end == s.c_str() || *end != L'\0' || value < INT_MIN || value > INT_MAX) return defaultValue;
    return static_cast<int>(value);
}

String IntToHex(long long value, int digits) {
    static const wchar_t hex[] = L"0123456789ABCDEF";
    // Unsigned, so that the shift brings in zeros and the loop ends: -1 gives sixteen F digits.
    unsigned long long bits = static_cast<unsigned long long>(value);
    std::wstring result;
    do {
        result.insert(result.begin(), hex[bits & 0xF]);
        bits >>= 4;
    } while (bits != 0);
    while (static_cast<int>(result.size()) < digits) result.insert(result.begin(), L'0');
    return String(std::move(result));
}

String Trim(const String& text) {
    const std::wstring& s = text.str();
    size_t first = 0, last = s.size();
    while (first < last && s[first] <= L' ') ++first;
    while (last > first && s[last - 1] <= L' ') --last;
    return String(s.substr(first, last - first));
}
