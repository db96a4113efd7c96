/*
 * Wraps one wchar_t in a heap cell and builds comparison, case mapping and character tests on the
 * C run time's functions. LowerCopy and UpperCopy leave the object as it is and return a new one,
 * while ToLower and ToUpper overwrite the cell. ToByteList splits the unit into two TLwByte
 * objects.
 */
#include "lib/TLwChar.h"

#include <cctype>
#include <cwctype>

#include "lib/TLwByte.h"
#include "lib/TLwByteList.h"
#include "rtl/Character.h"

// The pointer must not be null, since the other methods dereference it without a check.
TLwChar::TLwChar(std::unique_ptr<wchar_t> value) : FValue(std::move(value)) {}

TLwChar::TLwChar(wchar_t value) : FValue(std::make_unique<wchar_t>(value)) {}

std::unique_ptr<TLwChar> TLwChar::NewSpace() { return std::make_unique<TLwChar>(L' '); }

std::unique_ptr<TLwChar> TLwChar::Clone() const { return std::make_unique<TLwChar>(*FValue); }

// Copies the value into the existing cell, so the two objects never share one.
int TLwChar::Assign(const TLwChar& other) {
    *FValue = *other.FValue;
    return 0;
}

std::unique_ptr<TLwByteList> TLwChar::ToByteList() const {
    auto bytes = std::make_unique<TLwByteList>();
    // The unsigned 16-bit form keeps the shift free of sign bits: 0x20AC gives 0xAC, then 0x20.
    const unsigned unit = static_cast<unsigned short>(*FValue);
    bytes->Add(std::make_unique<TLwByte>(static_cast<unsigned char>(unit & 0xFF)));
    bytes->Add(std::make_unique<TLwByte>(static_cast<unsigned char>(unit >> 8)));
    return bytes;
}

int TLwChar::Compare(const TLwChar& other) const {
    const wchar_t c = *FValue;
    const wchar_t d = *other.FValue;
    const bool bothLetters = iswalpha(c) && iswalpha(d);
    // The run time may return any nonzero number for true, so both results are reduced to a bool
    // before they are compared. For a (97) against A (65) the order is inverted and the result is
    // -1; for a against b the case is the same and plain code order applies.
    if (bothLetters && (iswupper(c) != 0) != (iswupper(d) != 0)) {
        if (c > d) return -1;
        if (c < d) return 1;
        return 0;
    }
    if (c < d) return -1;
    if (c > d) return 1;
    return 0;
}

std::unique_ptr<TLwChar> TLwChar::LowerCopy() const {
    return std::make_unique<TLwChar>(static_cast<wchar_t>(towlower(*FValue)));
}

std::unique_ptr<TLwChar> TLwChar::UpperCopy() const {
    return std::make_unique<TLwChar>(static_cast<wchar_t>(towupper(*FValue)));
}

int TLwChar::ToLower() {
    *FValue = static_cast<wchar_t>(towlower(*FValue));
    return 0;
}

int TLwChar::ToUpper() {
    *FValue = static_cast<wchar_t>(towupper(*FValue));
    return 0;
}

bool TLwChar::IsDigit() const { return iswdigit(*FValue) != 0; }

// isalpha takes only 0..255 (and EOF): a larger value would index past the C run time's table.
bool TLwChar::IsAlpha() const { return *FValue <= 255 && isalpha(static_cast<int>(*FValue)) != 0; }

bool TLwChar::IsAlnum() const { return iswalnum(*FValue) != 0; }

bool TLwChar::IsLower() const { return iswlower(*FValue) != 0; }

bool TLwChar::IsUpper() const { return iswupper(*FValue) != 0; }

bool TLwChar::IsPunct() const { return iswpunct(*FValue) > 0; }

bool TLwChar::IsSpace() const { return iswspace(*FValue) > 0; }

bool TLwChar::IsCntrl() const { return iswcntrl(*FValue) > 0; }

// The helper takes a text and a position in it, so the unit is passed as a one-character text with
// position 1.
bool TLwChar::IsSeparator() const { return TCharHelper::IsSeparator(ToString(), 1); }

int CharUnitNoOp() { return 0; }
