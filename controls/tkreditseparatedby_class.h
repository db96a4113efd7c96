#pragma once
// TkrEditSeparatedBy: a one-line edit whose text is a list of items joined by SeparatedBy
// (";" unless changed). It counts separators and items, reads, finds and appends items, gives
// the positions of separators and item starts, remembers a short history of items and carries
// an untyped user data pointer that it never dereferences.
//
// Positions are 1-based character positions (UTF-16 code units) in the text, item numbers
// count from 0. A position holds a separator when its one character compares equal to the
// whole SeparatedBy text under the locale comparison (CompareStringW, user default locale, no
// flags), so a separator of two or more characters is never found. The item and separator
// counts are cached; the edit's own OnChangeTracking handler (DoChangeTracking) recounts them
// and then calls the handler that was there before it. A layout that assigns OnChangeTracking
// replaces DoChangeTracking.
#include <memory>
#include <string_view>

#include "controls/TSeparatorPositions.h"
#include "controls/tkredit_class.h"
#include "rtl/TStrings.h"

class TkrEditSeparatedBy : public TkrEdit {
    FMX_CLASS(TkrEditSeparatedBy, TkrEdit)
public:
    explicit TkrEditSeparatedBy(TComponent* owner);
    ~TkrEditSeparatedBy() override;

    const String& SeparatedBy() const { return FSeparatedBy; }
    // Stores the separator and recounts; the text is not touched.
    void SetSeparatedBy(const String& value);
    int ItemsToRemember() const { return FItemsToRemember; }
    void SetItemsToRemember(int value) { FItemsToRemember = value; }

    // SeparatedBy := value when it differs under the locale comparison. 0.
    int ChangeSeparator(const String& value);
    // Text := value. 0.
    int AssignText(const String& value);
    // The number of separator positions in the text.
    int CountSeparators();
    // The number of items: the separators, plus one when the text does not end with one
    // (ordinal test of the last character); 1 for a non-empty text without separators.
    int CountItems();
    int GetSeparatorCount() const { return FSeparatorCount; }
    int GetItemCount() const { return FItemCount; }

    // Appends the value as a new last item (joined with SeparatedBy unless the text is empty). 0.
    int AddItem(const String& value);
    // Item n, or the empty string when there is none.
    String GetItem(int n);
    // The number of the first item equal to the value (locale comparison), else -1.
    int IndexOfItem(const String& value);
    // The position of separator n, -1 when there is none (and for every negative n).
    int SeparatorPosition(int n);
    int FindSeparator(int n);
    // Where item n begins: 0 for n = 0, the position after separator n - 1 (the text's length
    // when that separator is the last character), -1 when there is no such item.
    int ItemStartPosition(int n);
    // Takes item n out together with one separator: the one after it, or for the last item
    // the one before it. -1 when the text is empty or item n does not start anywhere, else 0.
    int RemoveItem(int n);

    // Puts the value at the head of the remembered items unless it is already there (ignoring
    // case) or ItemsToRemember is 0 or less; the oldest entry goes when the list is full. 0.
    int RememberItem(const String& value);
    // The remembered items, newest first.
    const TStrings& History() const { return *FHistory; }

    int SetData(void* data) {
        FUserData = data;
        return 0;
    }
    void* GetData() const { return FUserData; }

    // The edit's own OnChangeTracking handler: recounts, then calls the saved handler.
    void DoChangeTracking(TObject* sender);

    // Puts the class on the palette page "kestrune fmx".
    static void Register();

protected:
    // Text streamed in from a layout fires no change event: recount once it is all read.
    void Loaded() override;

private:
    // The separator positions of the current text.
    const std::vector<int>& Separators();
    // Item n of the text with these separator positions (a view into it, valid until the
    // text changes).
    std::wstring_view ItemOf(const std::vector<int>& separators, int n) const;
    // CountItems for a text with this many separators.
    int ItemCountFor(int separators) const;
    void Recount();

    void* FUserData = nullptr;
    std::unique_ptr<TStringList> FHistory;
    String FSeparatedBy;
    int FItemsToRemember = 10;
    int FSeparatorCount = 0;
    int FItemCount = 0;
    TNotifyEvent FSavedOnChangeTracking;
    TSeparatorPositions FPositions;
};
