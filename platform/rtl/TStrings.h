#pragma once
// The platform string list: TStrings is the abstract list of texts (a memo's lines, a list
// box's items), TStringList the plain one. Defaults as the platform's: not sorted,
// duplicates kept, IndexOf ignoring case (TStringList: by the user's locale; TStrings:
// CompareText, only a..z folded). A bad index raises EStringListError.
#include <vector>

#include "String.h"

class TEncoding;

class TStrings {
public:
    TStrings() = default;
    TStrings(const TStrings&) = delete;
    TStrings& operator=(const TStrings&) = delete;
    virtual ~TStrings() = default;

    virtual int Count() const = 0;
    virtual String Get(int index) const = 0;
    virtual void Put(int index, const String& text) = 0;
    virtual void Insert(int index, const String& text) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;

    virtual int Add(const String& text);
    virtual int IndexOf(const String& text) const;
    String operator[](int index) const { return Get(index); }

    // Every line followed by CR LF; setting splits at CR LF, LF or CR.
    String Text() const;
    void SetText(const String& text);

    // Writes Text to a new file (an existing one is replaced): the encoding's preamble, then
    // every line followed by CR LF. A file that cannot be created raises EFCreateError.
    void SaveToFile(const String& fileName, TEncoding* encoding) const;

    void Assign(const TStrings& source);
    void AddStrings(const TStrings& source);

    // Update bracket: nested calls count; SetUpdateState hears the outermost change.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

protected:
    virtual int CompareStrings(const String& left, const String& right) const;
    virtual void SetUpdateState(bool /*updating*/) {}
    // Raises the platform's index error for a bad index.
    [[noreturn]] static void IndexError(int index);

private:
    int FUpdateCount = 0;
};

class TStringList : public TStrings {
public:
    int Count() const override { return static_cast<int>(FItems.size()); }
    String Get(int index) const override;
    void Put(int index, const String& text) override;
    void Insert(int index, const String& text) override;
    void Delete(int index) override;
    void Clear() override { FItems.clear(); }

    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool value) { FCaseSensitive = value; }

protected:
    int CompareStrings(const String& left, const String& right) const override;

private:
    std::vector<String> FItems;
    bool FCaseSensitive = false;
};
