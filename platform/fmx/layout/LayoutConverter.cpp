/*
 * Converts parsed layout values to booleans, numbers, strings, colours and bytes, and writes the
 * last two back. Each From accepts only the kinds that suit its type and reports anything else by
 * throwing ELayoutError, so a property is never handed a partly converted value. Numbers arrive as
 * a double whatever their kind, which is why the range of the target type is checked here. The
 * messages name only the value; the loader adds the property and the object.
 */
#include "fmx/layout/LayoutConverter.h"

#include <array>
#include <limits>

namespace LayoutValues {

// A double holds integers exactly up to 2^53, so any int survives unchanged, while larger values
// may be rounded.
TLayoutValue Integer(long long value) {
    TLayoutValue result;
    result.kind = TLayoutValue::Kind::Integer;
    result.Number = static_cast<double>(value);
    return result;
}

TLayoutValue Float(double value) {
    TLayoutValue result;
    result.kind = TLayoutValue::Kind::Float;
    result.Number = value;
    return result;
}

TLayoutValue Text(const String& value) {
    TLayoutValue result;
    result.kind = TLayoutValue::Kind::String;
    result.Text = value;
    return result;
}

// Identifiers and strings share the Text field, so only the kind tells True from 'True'.
TLayoutValue Identifier(const String& value) {
    TLayoutValue result;
    result.kind = TLayoutValue::Kind::Identifier;
    result.Text = value;
    return result;
}

String KindName(TLayoutValue::Kind kind) {
    switch (kind) {
        case TLayoutValue::Kind::Integer: return L"integer";
        case TLayoutValue::Kind::Float: return L"number";
        case TLayoutValue::Kind::String: return L"text";
        case TLayoutValue::Kind::Identifier: return L"identifier";
        case TLayoutValue::Kind::Set: return L"set";
        case TLayoutValue::Kind::List: return L"list";
        case TLayoutValue::Kind::Collection: return L"collection";
        case TLayoutValue::Kind::Binary: return L"binary data";
    }
    return L"value";
}

// Throws in every case, and callers rely on that by not returning after the call. Only an
// identifier is quoted with its content: reading Foo as an int gives "expected integer, found
// identifier 'Foo'".
void Mismatch(const TLayoutValue& value, const wchar_t* expected) {
    String what = KindName(value.kind);
    if (value.kind == TLayoutValue::Kind::Identifier) what += L" '" + value.Text + L"'";
    throw ELayoutError(String(L"expected ") + expected + L", found " + what);
}

// The result is a view into value.Text, so the value must outlive it. For "TAlignLayout.Client"
// the type name has 12 characters, the dot is at index 12, and removing 13 leaves "Client".
std::wstring_view UnscopedIdentifier(const TLayoutValue& value, std::wstring_view typeName) {
    std::wstring_view name = value.Text.view();
    // The length test keeps the index in range and requires at least one character after the dot.
    // A prefix of another type stays in place, so the lookup by name then fails.
    if (name.size() > typeName.size() + 1 && name[typeName.size()] == L'.' &&
        CompareText(String(name.substr(0, typeName.size())), String(typeName)) == 0) {
        name.remove_prefix(typeName.size() + 1);
    }
    return name;
}

}  // namespace LayoutValues

using namespace LayoutValues;

bool TLayoutConverter<bool>::From(const TLayoutValue& value) {
    if (value.kind == TLayoutValue::Kind::Identifier) {
        if (CompareText(value.Text, L"True") == 0) return true;
        if (CompareText(value.Text, L"False") == 0) return false;
    }
    // Reached by other kinds and by other identifiers alike, so neither the number 1 nor the text
    // 'True' passes as a boolean.
    Mismatch(value, L"True or False");
}

int TLayoutConverter<int>::From(const TLayoutValue& value) {
    // A value of kind Float is refused even when it is whole, such as 3.0.
    if (value.kind != TLayoutValue::Kind::Integer) Mismatch(value, L"integer");
    // The test must precede the cast, since converting a double outside the range of int is
    // undefined. Both limits are exact as doubles: 2147483647 passes and 2147483648 is refused.
    if (value.Number < std::numeric_limits<int>::min() || value.Number > std::numeric_limits<int>::max()) {
        throw ELayoutError(L"integer " + IntToStr(static_cast<long long>(value.Number)) + L" out of range");
    }
    return static_cast<int>(value.Number);
}

float TLayoutConverter<float>::From(const TLayoutValue& value) {
    if (value.kind != TLayoutValue::Kind::Integer && value.kind != TLayoutValue::Kind::Float) {
        Mismatch(value, L"number");
    }
    // The finite test is needed for NaN, which would slip through the comparison with the largest
    // float. Lost precision is no error: 0.1 simply becomes the nearest float.
    if (!std::isfinite(value.Number) || std::fabs(value.Number) > std::numeric_limits<float>::max()) {
        throw ELayoutError(L"number out of range");
    }
    return static_cast<float>(value.Number);
}

String TLayoutConverter<String>::From(const TLayoutValue& value) {
    if (value.kind != TLayoutValue::Kind::String) Mismatch(value, L"text");
    return value.Text;
}

namespace {

struct TNamedColor {
    std::wstring_view Name;
    TAlphaColor Color;
};

// Both directions search this table, so one entry makes a colour readable and writable by name. If
// two entries had the same value, the first would be the one written.
constexpr std::array NamedColors{
    TNamedColor{L"claNull", claNull},     TNamedColor{L"claBlack", claBlack}, TNamedColor{L"claWhite", claWhite},
    TNamedColor{L"claRed", claRed},       TNamedColor{L"claLime", claLime},   TNamedColor{L"claBlue", claBlue},
    TNamedColor{L"claGreen", claGreen},   TNamedColor{L"claNavy", claNavy},   TNamedColor{L"claMaroon", claMaroon},
    TNamedColor{L"claGray", claGray},     TNamedColor{L"claSilver", claSilver},
    TNamedColor{L"claYellow", claYellow},
};

// Gives -1 for anything that is not a hexadecimal digit; callers have to test for it before using
// the result.
int HexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    return -1;
}

}  // namespace

TAlphaColor TLayoutConverter<TAlphaColor>::From(const TLayoutValue& value) {
    if (value.kind == TLayoutValue::Kind::Integer) {
        // The range joins signed and unsigned 32-bit notation: -16776961 and 4278190335 both mean
        // 0xFF0000FF, claBlue.
        if (value.Number < std::numeric_limits<std::int32_t>::min() ||
            value.Number > std::numeric_limits<std::uint32_t>::max()) {
            throw ELayoutError(L"colour value out of range");
        }
        // The step through long long matters for negative numbers: casting a negative double
        // straight to an unsigned type is undefined, whereas the integer conversion wraps modulo
        // 2^32.
        return TAlphaColor(static_cast<std::uint32_t>(static_cast<long long>(value.Number)));
    }
    if (value.kind != TLayoutValue::Kind::Identifier) Mismatch(value, L"colour");
    for (const TNamedColor& named : NamedColors) {
        if (CompareText(String(named.Name), value.Text) == 0) return named.Color;
    }
    // x followed by eight hexadecimal digits: xAARRGGBB.
    const std::wstring_view text = value.Text.view();
    if (text.size() == 9 && (text[0] == L'x' || text[0] == L'X')) {
        std::uint32_t color = 0;
        bool valid = true;
        for (size_t i = 1; i < text.size(); ++i) {
            const int digit = HexDigit(text[i]);
            valid = valid && digit >= 0;
            // Eight shifts of four bits fill the 32 bits exactly. A bad digit counts as 0 here,
            // but valid stays false and the colour is refused below.
            color = (color << 4) | static_cast<std::uint32_t>(digit < 0 ? 0 : digit);
        }
        if (valid) return TAlphaColor(color);
    }
    throw ELayoutError(L"'" + value.Text + L"' is not a colour");
}

TLayoutValue TLayoutConverter<TAlphaColor>::To(TAlphaColor value) {
    for (const TNamedColor& named : NamedColors) {
        if (named.Color == value) return Identifier(String(named.Name));
    }
    // The width of 8 keeps leading zeros, which From needs because it accepts exactly eight
    // digits: 0x00FF0000 is written as x00FF0000.
    return Identifier(L"x" + IntToHex(ColorValue(value), 8));
}

std::vector<std::uint8_t> TLayoutConverter<std::vector<std::uint8_t>>::From(const TLayoutValue& value) {
    if (value.kind != TLayoutValue::Kind::Binary) Mismatch(value, L"binary data");
    const std::wstring_view digits = value.Text.view();
    // An even count is what makes digits[i + 1] valid in the loop. Empty text passes and gives an
    // empty vector.
    if (digits.size() % 2 != 0) throw ELayoutError(L"binary data with an odd number of digits");
    std::vector<std::uint8_t> bytes;
    bytes.reserve(digits.size() / 2);
    for (size_t i = 0; i < digits.size(); i += 2) {
        const int high = HexDigit(digits[i]);
        const int low = HexDigit(digits[i + 1]);
        if (high < 0 || low < 0) throw ELayoutError(L"binary data with a character that is not a hexadecimal digit");
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

TLayoutValue TLayoutConverter<std::vector<std::uint8_t>>::To(const std::vector<std::uint8_t>& value) {
    static constexpr wchar_t Digits[] = L"0123456789ABCDEF";
    TLayoutValue result;
    result.kind = TLayoutValue::Kind::Binary;
    std::wstring text;
    text.reserve(value.size() * 2);
    for (std::uint8_t byte : value) {
        // The high half goes first, matching From: the byte 79 is written as "4F" and read back as
        // 4 * 16 + 15.
        text += Digits[byte >> 4];
        text += Digits[byte & 0x0F];
    }
    result.Text = String(std::move(text));
    return result;
}
