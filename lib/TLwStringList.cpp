/*
 * Forwards the list operations to one inner platform string list and builds the bulk operations
 * from its Add, Put and Clear. Most mutators return a fixed 0, so failures show as errors raised
 * by the inner list, not as results. Assign and Clone both copy through AddList, which appends and
 * does not clear first.
 */
#include "lib/TLwStringList.h"

#include "rtl/TStrings.h"

TLwStringList::TLwStringList() : FInnerList(std::make_unique<TStringList>()) {}

TLwStringList::TLwStringList(const String& first) : TLwStringList() { FInnerList->Add(first); }

// Defined here because the header only declares TStringList, and destroying the inner list needs
// the complete type.
TLwStringList::~TLwStringList() = default;

String TLwStringList::ToString() const {
    const int count = Count();
    if (count < 1) return L"()";
    // Strings are joined without quoting, so "a,b" and "c" give (a,b,c), the same text as three
    // strings would.
    String text = L"(" + Get(0);
    for (int i = 1; i < count; ++i) text += L"," + Get(i);
    return text + L")";
}

int TLwStringList::Add(const String& text) {
    FInnerList->Add(text);
    return 0;
}

int TLwStringList::Clear() {
    FInnerList->Clear();
    return 0;
}

String TLwStringList::Get(int index) const { return FInnerList->Get(index); }

int TLwStringList::Count() const { return FInnerList->Count(); }

int TLwStringList::Delete(int index) {
    FInnerList->Delete(index);
    return 0;
}

int TLwStringList::Insert(int index, const String& text) {
    FInnerList->Insert(index, text);
    return 0;
}

int TLwStringList::IndexOf(const String& text) const { return FInnerList->IndexOf(text); }

int TLwStringList::AssignArray(const std::vector<String>& texts) {
    if (texts.empty()) return 0;
    FInnerList->Clear();
    for (const String& text : texts) FInnerList->Add(text);
    return 0;
}

int TLwStringList::FillTest(int count) {
    // Appends behind what the list already holds; a count of 2 adds "string 0" and "string 1".
    for (int i = 0; i < count; ++i) FInnerList->Add(L"string " + IntToStr(i));
    return 0;
}

int TLwStringList::AddPrefix(const String& prefix) {
    const int count = Count();
    // Put replaces each string in its place, so order and count stay the same.
    for (int i = 0; i < count; ++i) FInnerList->Put(i, prefix + Get(i));
    return 0;
}

int TLwStringList::AddSuffix(const String& suffix) {
    const int count = Count();
    for (int i = 0; i < count; ++i) FInnerList->Put(i, Get(i) + suffix);
    return 0;
}

int TLwStringList::SetSingle(const String& text) {
    FInnerList->Clear();
    // Passes on the inner Add's result, which is the new string's index: 0 in the list just
    // cleared.
    return FInnerList->Add(text);
}

int TLwStringList::Assign(const TLwStringList& other) {
    // Clearing first would empty a list assigned to itself.
    if (&other == this) return 0;
    FInnerList->Clear();
    return AddList(other);
}

int TLwStringList::AddList(const TLwStringList& other) {
    // The count is read once, so a list added to itself is doubled.
    const int count = other.Count();
    for (int i = 0; i < count; ++i) FInnerList->Add(other.Get(i));
    return 0;
}

std::unique_ptr<TLwStringList> TLwStringList::Clone() const {
    auto clone = std::make_unique<TLwStringList>();
    clone->AddList(*this);
    return clone;
}
