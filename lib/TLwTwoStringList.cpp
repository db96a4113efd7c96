/*
 * Keeps rows of two texts as heap pairs whose untyped pointers hang on the linked list underneath.
 * Rows enter through Add or Insert, which hand a pair over once the list holds it, and leave
 * through Delete, FreePairs or a move to another list. Single rows are reached by position, while
 * searching, copying and showing walk the node chain. A pair belongs to exactly one list at a
 * time, so code that drops a node must free or pass on its pair.
 */
#include "lib/TLwTwoStringList.h"

#include "controls/tkrmemo_class.h"
#include "fmx/TApplication.h"
#include "fmx/TForm.h"
#include "rtl/Compare.h"
#include "rtl/TStrings.h"

TLwTwoStringList::TLwTwoStringList() = default;

TLwTwoStringList::TLwTwoStringList(String first, String second) { Add(std::move(first), std::move(second)); }

// Pos counts from 1 and gives 0 when the separator is absent, so the branches run from no
// separator, through a lone one, a leading one and a trailing one, to the ordinary split.
TLwTwoStringList::TLwTwoStringList(const TStringList& lines, wchar_t separator) {
    const int count = lines.Count();
    for (int i = 0; i < count; ++i) {
        const String line = lines.Get(i);
        const int at = line.Pos(String(separator));
        if (at == 0) {
            Add(line, String());
        } else if (line.Length() == 1) {
            Add(String(), String());
        } else if (at == 1) {
            Add(String(), line.SubString(2, line.Length()));
        } else if (at == line.Length()) {
            Add(line, String());
        } else {
            // For "a=b=c" the separator is at 2: characters 1 to 1 give "a", and the rest from 3
            // gives "b=c". The length passed is larger than what remains and is cut to it.
            Add(line.SubString(1, at - 1), line.SubString(at + 1, line.Length()));
        }
    }
}

// The pairs go first, while the nodes that lead to them still exist; the member list is destroyed
// after this body.
TLwTwoStringList::~TLwTwoStringList() { FreePairs(); }

// Deleting a pair leaves its node intact, so node->Next can still be read. Clear then drops the
// nodes, which by now hold dangling pointers.
void TLwTwoStringList::FreePairs() {
    for (const stListNode* node = FPairs->FirstNode(); node; node = node->Next) {
        delete static_cast<stStringPair*>(node->Data);
    }
    FPairs->Clear();
}

// The unique_ptr keeps the pair until the list has stored the pointer, so an exception on the way
// frees it.
int TLwTwoStringList::Add(String first, String second) {
    auto pair = std::make_unique<stStringPair>(std::move(first), std::move(second));
    FPairs->Add(pair.get());
    pair.release();
    return 0;
}

int TLwTwoStringList::Insert(int row, String first, String second) {
    auto pair = std::make_unique<stStringPair>(std::move(first), std::move(second));
    // On a refused row the unique_ptr still owns the new pair and frees it on return.
    if (FPairs->Insert(row, pair.get()) != 0) return -1;
    pair.release();
    return 0;
}

int TLwTwoStringList::Delete(int row) {
    if (row < 0 || row >= Count()) return -1;
    // Fetched before the node goes, because the node holds the pointer to the pair; the pair is
    // freed once the removal has succeeded.
    stStringPair* pair = PairAt(row);
    if (FPairs->Delete(row) != 0) return -1;
    delete pair;
    return 0;
}

int TLwTwoStringList::Exchange(int a, int b) { return FPairs->Exchange(a, b); }

String TLwTwoStringList::Get(int column, int row) const {
    const stStringPair* pair = (row >= 0 && row < Count()) ? PairAt(row) : nullptr;
    return pair ? Column(*pair, column) : String();
}

// Counts rows alongside the node chain, which spares a positional lookup per row, and returns the
// first match.
int TLwTwoStringList::IndexOf(int column, String text) const {
    int row = 0;
    for (const stListNode* node = FPairs->FirstNode(); node; node = node->Next, ++row) {
        if (CompareStringLocale(Column(*static_cast<const stStringPair*>(node->Data), column), text) == 0) {
            return row;
        }
    }
    return -1;
}

// Compares each row with all later ones and swaps when the later key is smaller. Keys c, a, b
// become a, c, b in the first round and a, b, c in the second. PairAt is asked anew each time,
// since a swap changes which pair stands at row i.
int TLwTwoStringList::SortBy(int column) {
    const int count = Count();
    if (count < 2) return 0;
    for (int i = 0; i < count - 1; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (CompareStringLocale(Column(*PairAt(i), column), Column(*PairAt(j), column)) > 0) {
                FPairs->Exchange(i, j);
            }
        }
    }
    return 0;
}

int TLwTwoStringList::Clear() {
    FreePairs();
    return 0;
}

// Builds new pairs from the texts; sharing the pointers would make both lists delete them.
std::unique_ptr<TLwTwoStringList> TLwTwoStringList::Clone() const {
    auto copy = std::make_unique<TLwTwoStringList>();
    for (const stListNode* node = FPairs->FirstNode(); node; node = node->Next) {
        const auto* pair = static_cast<const stStringPair*>(node->Data);
        copy->Add(pair->First, pair->Second);
    }
    return copy;
}

void TLwTwoStringList::TakeOver(TLwTwoStringList& other) {
    // Taking over oneself would free the very pairs to be taken.
    if (&other == this) return;
    // Must precede the takeover: afterwards this chain holds the other list's pairs, and freeing
    // would delete those.
    FreePairs();
    FPairs->TakeOver(*other.FPairs);
}

int TLwTwoStringList::AppendList(TLwTwoStringList& other) {
    // The list refuses to move itself into itself, and nothing changes then.
    FPairs->AppendList(*other.FPairs);
    return 0;
}

int TLwTwoStringList::FillTest(int count) {
    for (int i = 0; i < count; ++i) Add(IntToStr(i), IntToStr(i));
    return 0;
}

int TLwTwoStringList::ShowDebug() const {
    auto form = std::make_unique<TForm>(Application);
    form->SetName(L"_Form1_1");
    form->SetCaption(L"TLwTwoStringList");
    form->SetWidth(800);
    form->SetHeight(600);
    form->SetPosition(TFormPosition::ScreenCenter);

    // The form is passed as owner and frees the memo with itself, so the raw pointer needs no
    // delete.
    auto* memo = new TkrMemo(form.get());
    memo->SetParent(form.get());
    memo->SetName(L"MemoInfo");
    memo->Position().SetPoint({6, 10});
    memo->SetWidth(form->Width() - 20);
    // Reads the position set above: 600 - 20 - 10 gives a height of 570.
    memo->SetHeight(form->Height() - 20 - memo->Position().Y());
    memo->SetShowScrollBars(true);
    memo->SetControlType(TControlType::Platform);

    TStrings& lines = memo->Lines();
    lines.BeginUpdate();
    lines.Clear();
    for (const stListNode* node = FPairs->FirstNode(); node; node = node->Next) {
        const auto* pair = static_cast<const stStringPair*>(node->Data);
        lines.Add(pair->First + L" | " + pair->Second);
    }
    lines.EndUpdate();
    // Returns when the window is closed, so the form outlives its display and is freed at the end
    // of this method.
    form->ShowModal();
    return 0;
}
