/*
 * Turns a registry value into its line of a .reg file. Both RegValueLine overloads fetch the data
 * and end in ValueLine, which picks the form: quoted text where that can carry the data, otherwise
 * hex bytes that keep the value's type.
 */
#include "lib/RegExportLines.h"

#include "rtl/Registry.h"

namespace {

// Column after which hex data continues on the next line.
constexpr int HexWrapColumn = 77;

String Quoted(const String& text) {
    std::wstring quoted;
    quoted.reserve(static_cast<size_t>(text.Length()) + 2);
    quoted += L'"';
    for (wchar_t c : text.view()) {
        if (c == L'\\' || c == L'"') quoted += L'\\';
        quoted += c;
    }
    quoted += L'"';
    return String(std::move(quoted));
}

void AppendHexByte(std::wstring& line, unsigned value) {
    static const wchar_t Digits[] = L"0123456789abcdef";
    line += Digits[(value >> 4) & 0xF];
    line += Digits[value & 0xF];
}

// "hex(N):" and the text's UTF-16LE bytes with the terminating zero, wrapped like the
// registry editor's export.
void AppendHexText(std::wstring& line, const wchar_t* prefix, const String& data) {
    line += prefix;
    // Counts the name, the equals sign and the prefix too. With "A"=hex(2): the column starts at
    // 11, so 22 bytes of three characters reach 77 and the line breaks; continuation lines start
    // at 2 and take 25.
    int column = static_cast<int>(line.size());
    const size_t unitCount = static_cast<size_t>(data.Length()) + 1;
    for (size_t i = 0; i < unitCount; ++i) {
        // The extra unit past the text is the terminating zero, so an empty text still gives
        // 00,00.
        const unsigned unit = i < unitCount - 1 ? static_cast<unsigned>(data.str()[i]) : 0u;
        for (int half = 0; half < 2; ++half) {
            // Low byte first: the letter A gives 41,00.
            AppendHexByte(line, half == 0 ? unit & 0xFF : unit >> 8);
            const bool last = i == unitCount - 1 && half == 1;
            // Leaves before the comma and the wrap test, so the data cannot end in a comma or an
            // empty continuation line.
            if (last) break;
            line += L',';
            column += 3;
            if (column >= HexWrapColumn) {
                line += L"\\\r\n  ";
                column = 2;
            }
        }
    }
}

bool HoldsLineBreak(const String& text) { return text.str().find_first_of(L"\r\n") != std::wstring::npos; }

String ValueLine(const String& name, const String& data, bool expandable) {
    // The unnamed default value is written as a bare @, without quotes.
    std::wstring line = name.IsEmpty() ? std::wstring(L"@") : Quoted(name).str();
    line += L'=';
    if (expandable) {
        AppendHexText(line, L"hex(2):", data);
    } else if (HoldsLineBreak(data)) {
        AppendHexText(line, L"hex(1):", data);
    } else {
        line += Quoted(data).str();
    }
    return String(std::move(line));
}

}  // namespace

String RegValueLine(const TRegistry& registry, const String& name) {
    const String data = registry.ReadString(name);
    return ValueLine(name, data, registry.GetDataType(name) == TRegDataType::rdExpandString);
}

String RegValueLine(const TRegistry& registry, const TRegValueInfo& value) {
    switch (value.DataType) {
        case TRegDataType::rdString: return ValueLine(value.Name, value.Text, false);
        case TRegDataType::rdExpandString: return ValueLine(value.Name, value.Text, true);
        // The string read raises the registry's own error for every other type.
        default: return ValueLine(value.Name, registry.ReadString(value.Name), false);
    }
}
