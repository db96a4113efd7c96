#pragma once
// One UTF-16 code unit held on the heap, with its own letter order, case conversion, the C run
// time's classification tests in the process's current locale, and conversions to a text and
// to its two bytes. A surrogate is a character of its own; no test looks at a neighbour.
#include <memory>

#include "rtl/String.h"

class TLwByteList;

class TLwChar {
public:
    // Adopts the code unit; the object frees it.
    explicit TLwChar(std::unique_ptr<wchar_t> value);
    explicit TLwChar(wchar_t value);
    ~TLwChar() = default;
    TLwChar(const TLwChar&) = delete;
    TLwChar& operator=(const TLwChar&) = delete;

    static std::unique_ptr<TLwChar> NewSpace();
    std::unique_ptr<TLwChar> Clone() const;
    int Assign(const TLwChar& other);
    int Value() const { return *FValue; }
    String ToString() const { return String(*FValue); }
    // The low byte, then the high byte.
    std::unique_ptr<TLwByteList> ToByteList() const;

    // Code-unit order, except between two letters of which exactly one is upper case: there
    // the order is inverted, so the lower-case letter comes first (a before A, A after b).
    int Compare(const TLwChar& other) const;

    std::unique_ptr<TLwChar> LowerCopy() const;
    std::unique_ptr<TLwChar> UpperCopy() const;
    int ToLower();
    int ToUpper();

    bool IsDigit() const;
    // The narrow (8-bit) letter test: false for every code unit above 255.
    bool IsAlpha() const;
    bool IsAlnum() const;
    bool IsLower() const;
    bool IsUpper() const;
    bool IsPunct() const;
    bool IsSpace() const;
    bool IsCntrl() const;
    // The Unicode space, line and paragraph separators.
    bool IsSeparator() const;

private:
    std::unique_ptr<wchar_t> FValue;
};

// Does nothing; 0.
int CharUnitNoOp();
