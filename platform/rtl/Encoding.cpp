#include "Encoding.h"

#include <windows.h>

#include <algorithm>

namespace {

constexpr wchar_t ReplacementCharacter = 0xFFFD;

// UTF-8 by its own rules rather than the system's, which under Wine swallows the byte after an
// unfinished sequence: every flawed sequence (its longest valid beginning) decodes as one
// replacement character, and a lone surrogate encodes as the replacement character.
class Utf8Encoding : public TEncoding {
public:
    std::vector<unsigned char> GetPreamble() const override { return {0xEF, 0xBB, 0xBF}; }

    std::vector<unsigned char> GetBytes(const String& text) const override {
        std::vector<unsigned char> bytes;
        const std::wstring& units = text.str();
        for (size_t i = 0; i < units.size(); ++i) {
            unsigned code = units[i];
            if (IS_HIGH_SURROGATE(code) && i + 1 < units.size() && IS_LOW_SURROGATE(units[i + 1])) {
                // Joins a surrogate pair and steps over its second unit: D83D DE00 gives 0x10000 +
                // 0xF400 + 0x200 = U+1F600.
                code = 0x10000 + ((code - 0xD800) << 10) + (units[++i] - 0xDC00u);
            } else if (IS_HIGH_SURROGATE(code) || IS_LOW_SURROGATE(code)) {
                code = ReplacementCharacter;
            }
            // The shortest form that holds the code is used, with six bits in each byte after the
            // first: U+20AC becomes E2 82 AC.
            if (code < 0x80) {
                bytes.push_back(static_cast<unsigned char>(code));
            } else if (code < 0x800) {
                bytes.push_back(static_cast<unsigned char>(0xC0 | (code >> 6)));
                bytes.push_back(static_cast<unsigned char>(0x80 | (code & 0x3F)));
            } else if (code < 0x10000) {
                bytes.push_back(static_cast<unsigned char>(0xE0 | (code >> 12)));
                bytes.push_back(static_cast<unsigned char>(0x80 | ((code >> 6) & 0x3F)));
                bytes.push_back(static_cast<unsigned char>(0x80 | (code & 0x3F)));
            } else {
                bytes.push_back(static_cast<unsigned char>(0xF0 | (code >> 18)));
                bytes.push_back(static_cast<unsigned char>(0x80 | ((code >> 12) & 0x3F)));
                bytes.push_back(static_cast<unsigned char>(0x80 | ((code >> 6) & 0x3F)));
                bytes.push_back(static_cast<unsigned char>(0x80 | (code & 0x3F)));
            }
        }
        return bytes;
    }

    String GetString(const unsigned char* bytes, size_t count) const override {
        std::wstring text;
        // The byte count is an upper bound: even a four-byte sequence yields only two units.
        text.reserve(count);
        size_t i = 0;
        while (i < count) {
            const unsigned lead = bytes[i++];
            if (lead < 0x80) {
                text += static_cast<wchar_t>(lead);
                continue;
            }
            // Continuation bytes and the range the first of them must lie in (no overlong
            // forms, no surrogates, nothing above U+10FFFF).
            int pending;
            unsigned code, lowest = 0x80, highest = 0xBF;
            // C0 and C1 could only begin overlong forms, and leads above F4 only codes beyond
            // U+10FFFF. They end in the last branch, as does a continuation byte without a lead.
            if (lead >= 0xC2 && lead <= 0xDF) {
                pending = 1;
                code = lead & 0x1F;
            } else if (lead >= 0xE0 && lead <= 0xEF) {
                pending = 2;
                code = lead & 0x0F;
                if (lead == 0xE0) lowest = 0xA0;
                // ED A0 80 would spell the surrogate U+D800. A0 is above this limit, so the
                // sequence breaks off after ED, and the two bytes left over give a replacement
                // character each.
                if (lead == 0xED) highest = 0x9F;
            } else if (lead >= 0xF0 && lead <= 0xF4) {
                pending = 3;
                code = lead & 0x07;
                if (lead == 0xF0) lowest = 0x90;
                if (lead == 0xF4) highest = 0x8F;
            } else {
                text += ReplacementCharacter;
                continue;
            }
            bool complete = true;
            for (; pending > 0; --pending) {
                // The offending byte is not consumed and is read again as a lead, so no valid
                // character is lost: E2 82 41 decodes as one replacement character and then "A".
                if (i >= count || bytes[i] < lowest || bytes[i] > highest) {
                    complete = false;
                    break;
                }
                code = (code << 6) | (bytes[i++] & 0x3F);
                // The narrowed range holds for the first continuation byte only.
                lowest = 0x80;
                highest = 0xBF;
            }
            if (!complete) {
                text += ReplacementCharacter;
            } else if (code >= 0x10000) {
                // Splits the code into a surrogate pair: U+1F600 less 0x10000 is 0xF600, whose
                // upper bits give D83D and lower ten bits DE00.
                text += static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10));
                text += static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
            } else {
                text += static_cast<wchar_t>(code);
            }
        }
        return String(std::move(text));
    }

    unsigned CodePage() const override { return CP_UTF8; }
};

// A code page of the system through WideCharToMultiByte / MultiByteToWideChar; CP_ACP follows
// the system's ANSI code page.
class CodePageEncoding : public TEncoding {
public:
    explicit CodePageEncoding(unsigned codePage) : FCodePage(codePage) {}

    std::vector<unsigned char> GetPreamble() const override { return {}; }

    std::vector<unsigned char> GetBytes(const String& text) const override {
        // The system call treats a length of 0 as an error, so empty text is answered here.
        if (text.IsEmpty()) return {};
        // The first call only measures and the second fills the buffer. A failed measurement gives
        // 0 and so an empty result; characters that the code page lacks become its default
        // character.
        const int size =
            WideCharToMultiByte(FCodePage, 0, text.c_str(), text.Length(), nullptr, 0, nullptr, nullptr);
        std::vector<unsigned char> bytes(static_cast<size_t>(size));
        WideCharToMultiByte(FCodePage, 0, text.c_str(), text.Length(), reinterpret_cast<char*>(bytes.data()), size,
                            nullptr, nullptr);
        return bytes;
    }

    String GetString(const unsigned char* bytes, size_t count) const override {
        if (count == 0) return String();
        const char* data = reinterpret_cast<const char*>(bytes);
        // Measured first and then converted, as in GetBytes; the size counts UTF-16 units, not
        // bytes.
        const int size = MultiByteToWideChar(FCodePage, 0, data, static_cast<int>(count), nullptr, 0);
        std::wstring text(static_cast<size_t>(size), L'\0');
        MultiByteToWideChar(FCodePage, 0, data, static_cast<int>(count), text.data(), size);
        return String(std::move(text));
    }

    unsigned CodePage() const override { return FCodePage == CP_ACP ? GetACP() : FCodePage; }

private:
    unsigned FCodePage;
};

// UTF-16 in either byte order; an odd byte at the end decodes as the replacement character.
class Utf16Encoding : public TEncoding {
public:
    explicit Utf16Encoding(bool bigEndian) : FBigEndian(bigEndian) {}

    std::vector<unsigned char> GetPreamble() const override {
        if (FBigEndian) return {0xFE, 0xFF};
        return {0xFF, 0xFE};
    }

    std::vector<unsigned char> GetBytes(const String& text) const override {
        std::vector<unsigned char> bytes;
        bytes.reserve(static_cast<size_t>(text.Length()) * 2);
        // Units are written one by one without looking at surrogates, so even a lone surrogate
        // survives a round trip.
        for (wchar_t unit : text.view()) {
            const unsigned char low = static_cast<unsigned char>(unit & 0xFF);
            const unsigned char high = static_cast<unsigned char>((unit >> 8) & 0xFF);
            bytes.push_back(FBigEndian ? high : low);
            bytes.push_back(FBigEndian ? low : high);
        }
        return bytes;
    }

    String GetString(const unsigned char* bytes, size_t count) const override {
        std::wstring text;
        // The extra place is for the replacement character of an odd last byte.
        text.reserve(count / 2 + 1);
        for (size_t i = 0; i + 1 < count; i += 2) {
            const unsigned first = bytes[i];
            const unsigned second = bytes[i + 1];
            // The bytes 41 00 give U+0041 in little-endian order and U+4100 in big-endian order.
            text += static_cast<wchar_t>(FBigEndian ? (first << 8) | second : (second << 8) | first);
        }
        if (count % 2 != 0) text += ReplacementCharacter;
        return String(std::move(text));
    }

    unsigned CodePage() const override { return FBigEndian ? 1201 : 1200; }

private:
    bool FBigEndian;
};

// Seven-bit text: whatever lies outside it becomes a question mark in both directions. Encoding
// works by code unit, so a surrogate pair turns into two of them.
class AsciiEncoding : public TEncoding {
public:
    std::vector<unsigned char> GetPreamble() const override { return {}; }

    std::vector<unsigned char> GetBytes(const String& text) const override {
        std::vector<unsigned char> bytes;
        bytes.reserve(static_cast<size_t>(text.Length()));
        for (wchar_t unit : text.view()) bytes.push_back(unit < 0x80 ? static_cast<unsigned char>(unit) : '?');
        return bytes;
    }

    String GetString(const unsigned char* bytes, size_t count) const override {
        std::wstring text;
        text.reserve(count);
        for (size_t i = 0; i < count; ++i) text += bytes[i] < 0x80 ? static_cast<wchar_t>(bytes[i]) : L'?';
        return String(std::move(text));
    }

    unsigned CodePage() const override { return 20127; }
};

// An empty prefix never matches, so an encoding without a preamble is not taken as recognised.
bool StartsWith(const std::vector<unsigned char>& bytes, const std::vector<unsigned char>& prefix) {
    return !prefix.empty() && bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

}  // namespace

TEncoding* TEncoding::UTF8() {
    // Built on the first call and kept until the program ends; callers share the pointer and must
    // not delete it. The other accessors work the same way.
    static Utf8Encoding encoding;
    return &encoding;
}

TEncoding* TEncoding::Unicode() {
    static Utf16Encoding encoding(false);
    return &encoding;
}

TEncoding* TEncoding::BigEndianUnicode() {
    static Utf16Encoding encoding(true);
    return &encoding;
}

TEncoding* TEncoding::ASCII() {
    static AsciiEncoding encoding;
    return &encoding;
}

TEncoding* TEncoding::ANSI() {
    static CodePageEncoding encoding(CP_ACP);
    return &encoding;
}

std::unique_ptr<TEncoding> TEncoding::GetEncoding(unsigned codePage) {
    return std::make_unique<CodePageEncoding>(codePage);
}

TEncoding* TEncoding::Default() { return ANSI(); }

// Returns how many leading bytes to skip. An encoding passed in is kept, even if the bytes begin
// with another one's preamble; a null one is replaced by the encoding found. EF BB BF 41 with null
// sets UTF-8 and returns 3.
size_t TEncoding::GetBufferEncoding(const std::vector<unsigned char>& bytes, TEncoding*& encoding) {
    if (encoding != nullptr) {
        const std::vector<unsigned char> preamble = encoding->GetPreamble();
        return StartsWith(bytes, preamble) ? preamble.size() : 0;
    }
    // The three preambles start with different bytes, so at most one can match and the order does
    // not matter.
    for (TEncoding* candidate : {UTF8(), Unicode(), BigEndianUnicode()}) {
        const std::vector<unsigned char> preamble = candidate->GetPreamble();
        if (StartsWith(bytes, preamble)) {
            encoding = candidate;
            return preamble.size();
        }
    }
    // Without a preamble the content is not examined: UTF-8 bytes lacking the mark are taken as
    // ANSI.
    encoding = Default();
    return 0;
}

bool TryConvertToCodePage(const String& text, unsigned codePage, std::string& bytes) {
    if (text.IsEmpty()) {
        bytes.clear();
        return true;
    }
    // UTF-8 (a console's code page after "chcp 65001") takes neither the best-fit flag nor the
    // default-character report: every character has a form there but a lone surrogate, which
    // WC_ERR_INVALID_CHARS refuses.
    const bool utf8 = codePage == CP_UTF8;
    DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    BOOL* reportDefault = utf8 ? nullptr : &usedDefault;
    int size = WideCharToMultiByte(codePage, flags, text.c_str(), text.Length(), nullptr, 0, nullptr, reportDefault);
    if (size <= 0 && !utf8 && (GetLastError() == ERROR_INVALID_FLAGS || GetLastError() == ERROR_INVALID_PARAMETER)) {
        // Some code pages take no flags and no default report (GB18030, the ISO-2022 ones,
        // UTF-7): converted plainly, the conversion back below tells whether the form is exact.
        flags = 0;
        reportDefault = nullptr;
        size = WideCharToMultiByte(codePage, flags, text.c_str(), text.Length(), nullptr, 0, nullptr, nullptr);
    }
    if (size <= 0 || usedDefault) return false;
    std::string converted(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(codePage, flags, text.c_str(), text.Length(), converted.data(), size, nullptr, reportDefault);
    // Some code pages map several characters to one byte sequence without reporting a default.
    if (usedDefault || CodePageEncoding(codePage).GetString(reinterpret_cast<const unsigned char*>(converted.data()),
                                                            converted.size()) != text) {
        return false;
    }
    bytes = std::move(converted);
    return true;
}

bool TryConvertToAnsi(const String& text, std::string& ansi) { return TryConvertToCodePage(text, GetACP(), ansi); }

unsigned ConsoleCodePage() {
    const unsigned console = GetConsoleOutputCP();
    return console != 0 ? console : GetOEMCP();
}
