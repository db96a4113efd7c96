/*
 * Builds the list operations on virtual methods such as Count, Get, Insert and Clear, so that a
 * derived list supplies the storage and inherits the rest. Replacing the contents clears the list
 * first and then adds line by line inside an update bracket, which reports only its outermost
 * start and end. TStringList keeps the texts in a vector and checks an index before using it.
 */
#include "TStrings.h"

#include "Compare.h"
#include "Exception.h"
#include "ScopeExit.h"
#include "StreamWriter.h"

int TStrings::Add(const String& text) {
    const int index = Count();
    Insert(index, text);
    return index;
}

int TStrings::IndexOf(const String& text) const {
    const int count = Count();
    for (int i = 0; i < count; ++i) {
        if (CompareStrings(Get(i), text) == 0) return i;
    }
    return -1;
}

String TStrings::Text() const {
    String result;
    const int count = Count();
    for (int i = 0; i < count; ++i) {
        result += Get(i);
        result += L"\r\n";
    }
    return result;
}

void TStrings::SetText(const String& text) {
    const TUpdateScope update(*this);
    Clear();
    const std::wstring& s = text.str();
    size_t start = 0;
    while (start < s.size()) {
        size_t end = start;
        while (end < s.size() && s[end] != L'\r' && s[end] != L'\n') ++end;
        Add(String(s.substr(start, end - start)));
        // CR and LF are each optional but taken in this order: "a\r\nb" has one break, while
        // "a\n\rb" gives an empty line in between.
        if (end < s.size() && s[end] == L'\r') ++end;
        if (end < s.size() && s[end] == L'\n') ++end;
        start = end;
    }
}

void TStrings::SaveToFile(const String& fileName, TEncoding* encoding) const {
    TStreamWriter writer(fileName, false, encoding, 4096);
    writer.Write(Text());
    writer.Close();
}

void TStrings::Assign(const TStrings& source) {
    // Without this test Clear would empty the source before it is copied.
    if (&source == this) return;
    const TUpdateScope update(*this);
    Clear();
    AddStrings(source);
}

void TStrings::AddStrings(const TStrings& source) {
    // Counted once before adding, so that a list added to itself is doubled instead of growing
    // without end.
    const int count = source.Count();
    for (int i = 0; i < count; ++i) Add(source.Get(i));
}

void TStrings::BeginUpdate() {
    if (FUpdateCount++ == 0) SetUpdateState(true);
}

void TStrings::EndUpdate() {
    if (FUpdateCount > 0 && --FUpdateCount == 0) SetUpdateState(false);
}

int TStrings::CompareStrings(const String& left, const String& right) const { return CompareText(left, right); }

void TStrings::IndexError(int index) {
    throw EStringListError(FormatText(L"List index out of bounds (%d)", {IntToStr(index)}));
}

String TStringList::Get(int index) const {
    if (index < 0 || index >= Count()) IndexError(index);
    return FItems[static_cast<size_t>(index)];
}

void TStringList::Put(int index, const String& text) {
    if (index < 0 || index >= Count()) IndexError(index);
    FItems[static_cast<size_t>(index)] = text;
}

void TStringList::Insert(int index, const String& text) {
    // An index equal to Count is allowed here, unlike in the other methods: Add appends through
    // it.
    if (index < 0 || index > Count()) IndexError(index);
    FItems.insert(FItems.begin() + index, text);
}

void TStringList::Delete(int index) {
    if (index < 0 || index >= Count()) IndexError(index);
    FItems.erase(FItems.begin() + index);
}

int TStringList::CompareStrings(const String& left, const String& right) const {
    return FCaseSensitive ? CompareStringLocale(left, right) : CompareTextLocale(left, right);
}
