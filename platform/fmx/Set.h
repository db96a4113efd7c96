#pragma once
// TSet<E>: the framework's set of enumeration values ([akLeft, akTop], [fsUnderline]) as a
// small bit mask. E is a scoped enumeration whose values count from 0 and stay below 64.
#include <cstdint>
#include <initializer_list>

template <class E>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> values) {
        for (E value : values) FBits |= Bit(value);
    }

    constexpr bool Contains(E value) const { return (FBits & Bit(value)) != 0; }
    constexpr bool IsEmpty() const { return FBits == 0; }
    constexpr TSet& Include(E value) { FBits |= Bit(value); return *this; }
    constexpr TSet& Exclude(E value) { FBits &= ~Bit(value); return *this; }
    constexpr std::uint64_t Bits() const { return FBits; }
    static constexpr TSet FromBits(std::uint64_t bits) { TSet set; set.FBits = bits; return set; }

    friend constexpr TSet operator+(TSet left, TSet right) { return FromBits(left.FBits | right.FBits); }
    friend constexpr TSet operator-(TSet left, TSet right) { return FromBits(left.FBits & ~right.FBits); }
    friend constexpr TSet operator*(TSet left, TSet right) { return FromBits(left.FBits & right.FBits); }
    friend constexpr bool operator==(TSet, TSet) = default;

private:
    static constexpr std::uint64_t Bit(E value) { return std::uint64_t{1} << static_cast<unsigned>(value); }
    std::uint64_t FBits = 0;
};
