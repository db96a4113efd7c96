#pragma once
// An ordered list of string pairs on TLwList. The list owns its pairs (each a heap
// stStringPair); the TLwList under it owns only its nodes, so every removal frees the pair
// here. Column 1 is Second; column 0 and every other column number is First. Searches and
// sorts compare with CompareStringW (user's default locale, case-sensitive).
#include <memory>

#include "lib/TLwList.h"
#include "lib/stStringPair.h"
#include "rtl/String.h"

class TStringList;

class TLwTwoStringList {
public:
    TLwTwoStringList();
    TLwTwoStringList(String first, String second);
    // One pair per line, split at the line's first separator: "a=b=c" gives (a, b=c), "=y"
    // gives (empty, y), while a separator that ends a longer line stays: "z=" gives (z=, empty).
    TLwTwoStringList(const TStringList& lines, wchar_t separator);
    ~TLwTwoStringList();
    TLwTwoStringList(const TLwTwoStringList&) = delete;
    TLwTwoStringList& operator=(const TLwTwoStringList&) = delete;

    int Add(String first, String second);
    // Before the pair at row (0 .. Count - 1); -1 otherwise, the list unchanged.
    int Insert(int row, String first, String second);
    int Delete(int row);
    // The list's exchange codes: -1 a row out of range, -2 the same row twice, -3 no node.
    int Exchange(int a, int b);
    // A row outside 0 .. Count - 1 reads as the empty text.
    String Get(int column, int row) const;
    String GetFirst(int row) const { return Get(0, row); }
    String GetSecond(int row) const { return Get(1, row); }
    int Count() const { return FPairs->Count(); }
    bool IsEmpty() const { return FPairs->IsEmpty(); }
    int IndexOf(int column, String text) const;
    int IndexOfFirst(String text) const { return IndexOf(0, text); }
    int IndexOfSecond(String text) const { return IndexOf(1, text); }
    // Exchange sorts: equal keys are never swapped with each other, yet a pair can pass an
    // equal one when it is swapped with a third, so the sorts are not stable.
    int SortByFirst() { return SortBy(0); }
    int SortBySecond() { return SortBy(1); }
    int Clear();
    std::unique_ptr<TLwTwoStringList> Clone() const;
    // Frees this list's pairs, then takes all of other's; other is left empty.
    void TakeOver(TLwTwoStringList& other);
    // Moves all of other's pairs to the end of this list; other is left empty. 0.
    int AppendList(TLwTwoStringList& other);
    // Appends the pairs (0, 0), (1, 1), ... (count - 1, count - 1).
    int FillTest(int count);
    // Shows "First | Second" per pair in a code-built modal window.
    int ShowDebug() const;
    int Release() { return 0; }

private:
    stStringPair* PairAt(int row) const { return static_cast<stStringPair*>(FPairs->ItemByPos(row)); }
    static const String& Column(const stStringPair& pair, int column) {
        return column == 1 ? pair.Second : pair.First;
    }
    int SortBy(int column);
    void FreePairs();

    std::unique_ptr<TLwList> FPairs = std::make_unique<TLwList>();
};
