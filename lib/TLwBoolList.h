#pragma once
// An ordered list of booleans on TLwList, each in a heap cell of one byte (1 true, 0 false)
// that the list owns and frees when the boolean leaves the list.
#include <cstdint>
#include <memory>

class TLwList;

class TLwBoolList {
public:
    TLwBoolList();
    ~TLwBoolList();
    TLwBoolList(const TLwBoolList&) = delete;
    TLwBoolList& operator=(const TLwBoolList&) = delete;

    int Clear();
    int AddTrue() { return Append(1); }
    int AddFalse() { return Append(0); }
    int AddFirstTrue() { return Prepend(1); }
    int AddFirstFalse() { return Prepend(0); }
    // The cell at the index, lent; none when the index is not valid.
    unsigned char* Get(int index) const;
    int Count() const;
    bool IsEmpty() const;
    // The booleans as binary digits, the first most significant; only the last 32 count.
    std::uint32_t ToInteger() const;
    // New cells holding 1 where a cell is not 0, else 0.
    std::unique_ptr<TLwBoolList> Clone() const;

private:
    int Append(unsigned char value);
    int Prepend(unsigned char value);
    void FreeCells();

    std::unique_ptr<TLwList> FList;
};
