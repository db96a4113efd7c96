// Times TkrEditSeparatedBy on a path row of 100,000 characters and 3,000 items: setting the
// text (which recounts), IndexOfItem of an item the row does not hold, and reading every item.
// With --literal it also times the same search done step by step, one locale comparison per
// character and a walk from position 1 for every item (minutes under Wine).
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>

#include "LiteralSeparatedItems.h"
#include "controls/tkreditseparatedby_class.h"

namespace {

// Items of 33 and 32 characters: 3,000 items and 2,999 separators make 100,000 characters.
String LongRow() {
    String row;
    for (int i = 0; i < 3000; ++i) {
        String item = L"C:\\Libraries\\Component\\" + IntToHex(i, 4);  // 27 characters
        while (item.Length() < (i < 1001 ? 33 : 32)) item += L'x';
        if (i > 0) row += L';';
        row += item;
    }
    return row;
}

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const bool literal = argc > 1 && std::strcmp(argv[1], "--literal") == 0;
    const String row = LongRow();
    const String missing = L"C:\\Libraries\\Component\\FFFFxxxxxx";
    std::printf("row: %d characters\n", row.Length());

    TkrEditSeparatedBy edit(nullptr);
    const double set = Milliseconds([&] { edit.SetText(row); });
    std::printf("items: %d, separators: %d\n", edit.GetItemCount(), edit.GetSeparatorCount());
    std::printf("SetText (recounts):                 %10.3f ms\n", set);

    int found = 0;
    const double first = Milliseconds([&] { found = edit.IndexOfItem(missing); });
    std::printf("IndexOfItem, missing item:          %10.3f ms (result %d)\n", first, found);
    const int repeats = 20;
    const double repeated = Milliseconds([&] {
        for (int i = 0; i < repeats; ++i) found += edit.IndexOfItem(missing);
    });
    std::printf("IndexOfItem, missing, mean of %d:   %10.3f ms\n", repeats, repeated / repeats);

    long long characters = 0;
    const double all = Milliseconds([&] {
        for (int i = 0; i < edit.GetItemCount(); ++i) characters += edit.GetItem(i).Length();
    });
    std::printf("GetItem of every item:              %10.3f ms (%lld characters)\n", all, characters);

    if (literal) {
        const TLiteralSeparatedItems steps(row, L";");
        const double walked = Milliseconds([&] { found = steps.IndexOfItem(missing); });
        std::printf("IndexOfItem step by step:           %10.3f ms (result %d)\n", walked, found);
    }
    return 0;
}
