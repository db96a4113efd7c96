/*
 * Stores each boolean as a one-byte heap cell whose address is the item of a TLwList node. The
 * TLwList frees nodes but not what they point to, so FreeCells must run while the nodes still
 * exist, in Clear as well as in the destructor.
 */
#include "lib/TLwBoolList.h"

#include "lib/TLwList.h"

TLwBoolList::TLwBoolList() : FList(std::make_unique<TLwList>()) {}

TLwBoolList::~TLwBoolList() { FreeCells(); }

void TLwBoolList::FreeCells() {
    for (const stListNode* node = FList->FirstNode(); node; node = node->Next) {
        delete static_cast<unsigned char*>(node->Data);
    }
}

int TLwBoolList::Clear() {
    FreeCells();
    FList->Clear();
    return 0;
}

int TLwBoolList::Append(unsigned char value) {
    // The unique_ptr keeps the cell until a node points to it, so nothing leaks if Add throws.
    auto cell = std::make_unique<unsigned char>(value);
    FList->Add(cell.get());
    cell.release();
    return 0;
}

int TLwBoolList::Prepend(unsigned char value) {
    auto cell = std::make_unique<unsigned char>(value);
    FList->AddFirst(cell.get());
    cell.release();
    return 0;
}

unsigned char* TLwBoolList::Get(int index) const { return static_cast<unsigned char*>(FList->ItemByPos(index)); }

int TLwBoolList::Count() const { return FList->Count(); }

bool TLwBoolList::IsEmpty() const { return FList->IsEmpty(); }

std::uint32_t TLwBoolList::ToInteger() const {
    std::uint32_t sum = 0;
    std::uint32_t weight = 1;
    // Starts at the last boolean with weight 1: true, false, true gives 1 + 0 + 4 = 5. After 32
    // doublings the weight becomes 0 and ends the loop.
    for (const stListNode* node = FList->LastNode(); node && weight != 0; node = node->Prev) {
        sum += *static_cast<const unsigned char*>(node->Data) * weight;
        weight <<= 1;
    }
    return sum;
}

std::unique_ptr<TLwBoolList> TLwBoolList::Clone() const {
    auto copy = std::make_unique<TLwBoolList>();
    for (const stListNode* node = FList->FirstNode(); node; node = node->Next) {
        copy->Append(*static_cast<const unsigned char*>(node->Data) != 0 ? 1 : 0);
    }
    return copy;
}
