#pragma once
// The library's ordered list of strings: a thin wrapper of one platform string list (not
// sorted, duplicates kept, IndexOf ignoring case by the user's locale) that adds int
// results, a few bulk operations and ToString, which renders the list in one line.
// Get, Delete and Insert with a bad index raise the platform list's index error.
#include <memory>
#include <vector>

#include "rtl/String.h"

class TStringList;

class TLwStringList {
public:
    TLwStringList();
    explicit TLwStringList(const String& first);
    virtual ~TLwStringList();
    TLwStringList(const TLwStringList&) = delete;
    TLwStringList& operator=(const TLwStringList&) = delete;

    // "(" + the strings joined by "," + ")"; "()" for an empty list.
    virtual String ToString() const;

    int Add(const String& text);
    int Clear();
    String Get(int index) const;
    int Count() const;
    int Delete(int index);
    int Insert(int index, const String& text);  // index = Count() appends
    int IndexOf(const String& text) const;
    int AssignArray(const std::vector<String>& texts);  // an empty array changes nothing
    int FillTest(int count);
    int AddPrefix(const String& prefix);
    int AddSuffix(const String& suffix);
    int SetSingle(const String& text);
    int Assign(const TLwStringList& other);
    int AddList(const TLwStringList& other);
    std::unique_ptr<TLwStringList> Clone() const;
    int Release() { return 0; }

private:
    std::unique_ptr<TStringList> FInnerList;
};
