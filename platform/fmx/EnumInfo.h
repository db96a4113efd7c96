#pragma once
// The names by which layouts write the values of an enumeration. An enumeration that appears
// in a layout declares its names once, beside its definition, with FMX_ENUM_NAMES; its values
// count from 0 in the order of the names.
#include <array>
#include <string_view>

template <class E>
struct TEnumInfo;  // specialised by FMX_ENUM_NAMES

template <class E>
concept LayoutEnum = requires { TEnumInfo<E>::Names; };

#define FMX_ENUM_NAMES(Enum, ...)                                                         \
    template <>                                                                           \
    struct TEnumInfo<Enum> {                                                              \
        static constexpr std::wstring_view TypeName = L## #Enum;                          \
        static constexpr auto Names = std::to_array<std::wstring_view>({__VA_ARGS__});   \
    };
