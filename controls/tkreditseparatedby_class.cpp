/*
 * Treats the edit's text as a row of items and keeps the row's counts current. The text itself is
 * the data: queries take separator positions from FPositions, which rescans when the text or
 * separator has changed, and ItemOf cuts items out as views. AddItem and RemoveItem build a new
 * text and set it; the change event then leads through DoChangeTracking to Recount.
 * SetSeparatedBy, RemoveItem and Loaded also recount directly.
 */
#include "controls/tkreditseparatedby_class.h"

#include "controls/PalettePage.h"
#include "fmx/Palette.h"
#include "rtl/Compare.h"

FMX_PUBLISHED(TkrEditSeparatedBy) {
    using C = TkrEditSeparatedBy;
    return {
        Property(L"SeparatedBy", &C::SeparatedBy, &C::SetSeparatedBy),
        Property(L"ItemsToRemember", &C::ItemsToRemember, &C::SetItemsToRemember),
    };
}

TkrEditSeparatedBy::TkrEditSeparatedBy(TComponent* owner) : TkrEdit(owner) {
    FSeparatedBy = String();
    SetStyleLookup(L"editstyle");
    FUserData = nullptr;
    FHistory = std::make_unique<TStringList>();
    // The handler in place is saved before DoChangeTracking replaces it; in the reverse order
    // DoChangeTracking would end up calling itself.
    FSavedOnChangeTracking = OnChangeTracking;
    OnChangeTracking = TNotifyEvent(this, &TkrEditSeparatedBy::DoChangeTracking);
    // FItemsToRemember starts at 10, its initialiser.
    SetSeparatedBy(L";");
    Recount();
}

// Puts the earlier handler back while the members still exist, so that a change event during the
// base destructors does not reach DoChangeTracking.
TkrEditSeparatedBy::~TkrEditSeparatedBy() { OnChangeTracking = FSavedOnChangeTracking; }

void TkrEditSeparatedBy::SetSeparatedBy(const String& value) {
    FSeparatedBy = value;
    Recount();
}

int TkrEditSeparatedBy::ChangeSeparator(const String& value) {
    if (CompareStringLocale(value, FSeparatedBy) != 0) SetSeparatedBy(value);
    return 0;
}

int TkrEditSeparatedBy::AssignText(const String& value) {
    SetText(value);
    return 0;
}

int TkrEditSeparatedBy::CountSeparators() { return static_cast<int>(Separators().size()); }

int TkrEditSeparatedBy::CountItems() { return ItemCountFor(CountSeparators()); }

int TkrEditSeparatedBy::ItemCountFor(int separators) const {
    const String& text = Text();
    // "a;b" has 1 separator and gives 2 items; "a;b;" has 2 and also gives 2, since nothing
    // follows the last one.
    if (separators != 0) return separators + (String(text.CharAt(text.Length())) == FSeparatedBy ? 0 : 1);
    return text.IsEmpty() ? 0 : 1;
}

int TkrEditSeparatedBy::AddItem(const String& value) {
    if (Text().IsEmpty()) {
        SetText(value);
        return 0;
    }
    // Made in one piece: a row runs to 100,000 characters and grows by one item at a time.
    std::wstring text;
    text.reserve(static_cast<size_t>(Text().Length() + FSeparatedBy.Length() + value.Length()));
    text.append(Text().view()).append(FSeparatedBy.view()).append(value.view());
    SetText(String(std::move(text)));
    return 0;
}

String TkrEditSeparatedBy::GetItem(int n) {
    if (Text().IsEmpty() || n < 0) return String();
    return String(ItemOf(Separators(), n));
}

// In "a;;b" the empty string is found at 1, but in "a;" it gives -1: the empty end after a final
// separator is not counted.
int TkrEditSeparatedBy::IndexOfItem(const String& value) {
    const int count = GetItemCount();
    if (count <= 0) return -1;
    // Must run before PrintableAscii() below, which describes the text of the last Of call.
    const std::vector<int>& separators = Separators();
    // Items of a printable-ASCII row compare as SameStringLocale compares them, without looking
    // at each item's characters again (a look-up in a long row passes some 3,000 items).
    if (IsPrintableAscii(value.view()) && FPositions.PrintableAscii()) {
        for (int i = 0; i < count; ++i) {
            if (ItemOf(separators, i) == value.view()) return i;
        }
        return -1;
    }
    for (int i = 0; i < count; ++i) {
        if (SameStringLocale(ItemOf(separators, i), value.view())) return i;
    }
    return -1;
}

int TkrEditSeparatedBy::SeparatorPosition(int n) {
    if (n < 0) return -1;
    const std::vector<int>& separators = Separators();
    return n < static_cast<int>(separators.size()) ? separators[static_cast<size_t>(n)] : -1;
}

int TkrEditSeparatedBy::FindSeparator(int n) { return SeparatorPosition(n); }

// In "ab;c" item 1 follows the separator at 3 and starts at 4; in "ab;" that separator is the last
// character, so the result is the length, 3.
int TkrEditSeparatedBy::ItemStartPosition(int n) {
    const int length = Text().Length();
    if (length == 0 || n < 0) return -1;
    if (n == 0) return 0;
    const int p = SeparatorPosition(n - 1);
    if (p < 0) return -1;
    return p < length ? p + 1 : length;
}

// From "a;b;c", with separators at 2 and 4, item 1 takes out 3 to 4 and leaves "a;c"; item 2 takes
// out 4 to 5 and leaves "a;b".
int TkrEditSeparatedBy::RemoveItem(int n) {
    if (Text().IsEmpty() || ItemStartPosition(n) < 0) return -1;
    const String text = Text();
    const std::vector<int> separators = Separators();
    const int count = static_cast<int>(separators.size());
    // The 1-based range [from, to] that goes.
    int from = n == 0 ? 1 : separators[static_cast<size_t>(n - 1)] + 1;
    int to = text.Length();
    if (n < count) {
        to = separators[static_cast<size_t>(n)];  // the item and the separator after it
    } else if (n > 0) {
        from = separators[static_cast<size_t>(n - 1)];  // the last item and the separator before it
    }
    SetText(text.SubString(1, from - 1) + text.SubString(to + 1, text.Length() - to));
    // Also when OnChangeTracking no longer reaches DoChangeTracking.
    Recount();
    return 0;
}

int TkrEditSeparatedBy::RememberItem(const String& value) {
    if (FHistory->IndexOf(value) >= 0 || FItemsToRemember <= 0) return 0;
    // Room is made before the insertion: with a limit of 10 and 10 entries, index 9 goes.
    if (FHistory->Count() >= FItemsToRemember) FHistory->Delete(FHistory->Count() - 1);
    FHistory->Insert(0, value);
    return 0;
}

void TkrEditSeparatedBy::DoChangeTracking(TObject*) {
    // Recounting comes first, so the saved handler already sees the new counts.
    Recount();
    if (FSavedOnChangeTracking) FSavedOnChangeTracking(this);
}

void TkrEditSeparatedBy::Register() {
    RegisterComponents(KestrunePalettePage, {ClassOf<TkrEditSeparatedBy>()});
}

void TkrEditSeparatedBy::Loaded() {
    TkrEdit::Loaded();
    Recount();
}

// In "ab;c" the separator is at 3: item 0 runs from 1 up to 3 and is "ab", item 1 from 4 up to 5
// and is "c". An empty item and a missing one both give an empty view.
std::wstring_view TkrEditSeparatedBy::ItemOf(const std::vector<int>& separators, int n) const {
    const String& text = Text();
    const int count = static_cast<int>(separators.size());
    int start = 1;
    if (n >= 1) {
        if (n - 1 >= count) return {};  // fewer than n separators
        const int p = separators[static_cast<size_t>(n - 1)];
        if (p >= text.Length()) return {};
        start = p + 1;
    }
    // Up to the next separator (separator n), or to the end of the text.
    const int end = n < count ? separators[static_cast<size_t>(n)] : text.Length() + 1;
    if (end <= start || start > text.Length()) return {};
    return text.view().substr(static_cast<size_t>(start - 1), static_cast<size_t>(end - start));
}

const std::vector<int>& TkrEditSeparatedBy::Separators() { return FPositions.Of(Text(), FSeparatedBy); }

void TkrEditSeparatedBy::Recount() {
    FSeparatorCount = CountSeparators();
    FItemCount = ItemCountFor(FSeparatorCount);
}
