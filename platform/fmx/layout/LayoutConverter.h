#pragma once
// Conversions between property values and the values of the layout text: TLayoutConverter<T>
// has From (layout value to T, raising ELayoutError with what does not fit) and To (T to a
// layout value). Enumerations with FMX_ENUM_NAMES and sets of them convert by their names; a
// scoped name ("TAlignLayout.Client") is accepted too.
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fmx/EnumInfo.h"
#include "fmx/layout/LayoutText.h"
#include "fmx/Set.h"
#include "fmx/Types.h"
#include "rtl/Compare.h"

namespace LayoutValues {

TLayoutValue Integer(long long value);
TLayoutValue Float(double value);
TLayoutValue Text(const String& value);
TLayoutValue Identifier(const String& value);

// "integer", "text", ... for messages.
String KindName(TLayoutValue::Kind kind);
[[noreturn]] void Mismatch(const TLayoutValue& value, const wchar_t* expected);

// The value's identifier without a leading "TypeName." when it has one.
std::wstring_view UnscopedIdentifier(const TLayoutValue& value, std::wstring_view typeName);

template <class E>
E EnumFromName(const TLayoutValue& value) {
    if (value.kind != TLayoutValue::Kind::Identifier) Mismatch(value, TEnumInfo<E>::TypeName.data());
    const std::wstring_view name = UnscopedIdentifier(value, TEnumInfo<E>::TypeName);
    for (size_t i = 0; i < TEnumInfo<E>::Names.size(); ++i) {
        if (CompareText(String(TEnumInfo<E>::Names[i]), String(name)) == 0) return static_cast<E>(i);
    }
    throw ELayoutError(String(L"'") + value.Text + L"' is not a value of " + String(TEnumInfo<E>::TypeName));
}

template <class E>
String EnumName(E value) {
    const auto index = static_cast<size_t>(value);
    return index < TEnumInfo<E>::Names.size() ? String(TEnumInfo<E>::Names[index]) : IntToStr(index);
}

}  // namespace LayoutValues

template <class T>
struct TLayoutConverter;

template <>
struct TLayoutConverter<bool> {
    static bool From(const TLayoutValue& value);
    static TLayoutValue To(bool value) { return LayoutValues::Identifier(value ? L"True" : L"False"); }
};

template <>
struct TLayoutConverter<int> {
    static int From(const TLayoutValue& value);
    static TLayoutValue To(int value) { return LayoutValues::Integer(value); }
};

template <>
struct TLayoutConverter<float> {
    static float From(const TLayoutValue& value);
    static TLayoutValue To(float value) { return LayoutValues::Float(value); }
};

template <>
struct TLayoutConverter<String> {
    static String From(const TLayoutValue& value);
    static TLayoutValue To(const String& value) { return LayoutValues::Text(value); }
};

// claBlue, xFF0000FF or a number.
template <>
struct TLayoutConverter<TAlphaColor> {
    static TAlphaColor From(const TLayoutValue& value);
    static TLayoutValue To(TAlphaColor value);
};

// A binary block { 89504E47... }.
template <>
struct TLayoutConverter<std::vector<std::uint8_t>> {
    static std::vector<std::uint8_t> From(const TLayoutValue& value);
    static TLayoutValue To(const std::vector<std::uint8_t>& value);
};

template <LayoutEnum E>
struct TLayoutConverter<E> {
    static E From(const TLayoutValue& value) { return LayoutValues::EnumFromName<E>(value); }
    static TLayoutValue To(E value) { return LayoutValues::Identifier(LayoutValues::EnumName(value)); }
};

template <LayoutEnum E>
struct TLayoutConverter<TSet<E>> {
    static TSet<E> From(const TLayoutValue& value) {
        if (value.kind != TLayoutValue::Kind::Set) LayoutValues::Mismatch(value, L"set");
        TSet<E> result;
        for (const TLayoutValue& item : value.Items) result.Include(LayoutValues::EnumFromName<E>(item));
        return result;
    }
    static TLayoutValue To(TSet<E> value) {
        TLayoutValue result;
        result.kind = TLayoutValue::Kind::Set;
        for (size_t i = 0; i < TEnumInfo<E>::Names.size(); ++i) {
            if (value.Contains(static_cast<E>(i))) {
                result.Items.push_back(LayoutValues::Identifier(String(TEnumInfo<E>::Names[i])));
            }
        }
        return result;
    }
};
