/*
 * Keeps a copy of one byte in a heap cell of its own, compares it unsigned and breaks it into
 * bits.
 */
#include "lib/TLwByte.h"

#include "lib/TLwBoolList.h"

TLwByte::TLwByte(const unsigned char& value) : FValue(std::make_unique<unsigned char>(value)) {}

TLwByte::~TLwByte() { *FValue = 0; }

int TLwByte::Reset() {
    *FValue = 0;
    return 0;
}

int TLwByte::SetValue(const unsigned char& value) {
    *FValue = value;
    return 0;
}

int TLwByte::CompareValue(const unsigned char& value) const {
    if (*FValue > value) return 1;
    if (*FValue < value) return -1;
    return 0;
}

std::unique_ptr<TLwByte> TLwByte::Clone() const { return std::make_unique<TLwByte>(*FValue); }

std::unique_ptr<TLwBoolList> TLwByte::ToBoolList() const {
    auto bits = std::make_unique<TLwBoolList>();
    // The lowest bit comes out first and is pushed back by each later one: 5 gives 1, 0, 1, and
    // the padding puts five zeros in front. For 0 the padding supplies all eight.
    for (unsigned value = *FValue; value != 0; value >>= 1) {
        if (value & 1) bits->AddFirstTrue();
        else bits->AddFirstFalse();
    }
    while (bits->Count() < 8) bits->AddFirstFalse();
    return bits;
}
