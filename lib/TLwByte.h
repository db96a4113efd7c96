#pragma once
// One byte held on the heap, compared by value (unsigned).
#include <memory>

class TLwBoolList;

class TLwByte {
public:
    explicit TLwByte(const unsigned char& value);
    ~TLwByte();
    TLwByte(const TLwByte&) = delete;
    TLwByte& operator=(const TLwByte&) = delete;

    int Reset();
    int Value() const { return *FValue; }
    unsigned char* ValuePtr() const { return FValue.get(); }
    int SetValue(const unsigned char& value);
    // 1 when this value is greater, -1 when smaller, 0 when equal.
    int Compare(const TLwByte& other) const { return CompareValue(*other.FValue); }
    int CompareValue(const unsigned char& value) const;
    std::unique_ptr<TLwByte> Clone() const;
    // The eight bits, most significant first.
    std::unique_ptr<TLwBoolList> ToBoolList() const;

private:
    std::unique_ptr<unsigned char> FValue;
};
