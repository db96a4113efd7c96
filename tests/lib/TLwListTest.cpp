#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "ListProbe.h"

namespace {

// Rows don't depend on each other: each one starts from a list freshly built from its own text, so
// rows can be added or reordered freely.
struct ItemCase {
    const char* name;
    // A letter is an item, 0 is a null item and the brackets mark the item the cursor is on.
    // "ab[c]de" is thus five items with the cursor at index 2, and the empty text is a list
    // without items, whose cursor index is -1.
    const char* before;
    // A plain function pointer, so the lambdas can't capture anything and have to carry their
    // arguments as constants in their bodies.
    int (*operation)(TLwList&);
    int result;  // a status code, a count, or for operations that return an item its letter
    const char* after;
};

// Widens the letter to int so that calls returning an item can share the result field with codes
// and counts. A null item reads as '0', which is 48 and not the status 0: ItemByPos(3) on "[a]bc"
// has to give '0', while a successful Delete gives 0.
int Of(const void* item) { return Letter(item); }

// The rows pin down where the cursor goes. Inserting before it leaves it on its item ("ab[c]de"
// becomes "axb[c]de"), but inserting exactly at it puts it on the new item ("ab[x]cde"). Deleting
// its item moves it to the next one, or to the previous one if there is no next. Exchange keeps
// its position rather than its item: swapping 1 and 2 in "ab[c]de" gives "ac[b]de". A refused call
// returns a negative code and leaves the text unchanged; RemoveNulls returns 1 when it found
// nothing to remove.
const ItemCase ItemCases[] = {
    // A new list.
    {"Count of a new list", "", [](TLwList& l) { return l.Count(); }, 0, ""},
    {"IsEmpty of a new list", "", [](TLwList& l) { return int(l.IsEmpty()); }, 1, ""},
    {"CursorIndex of a new list", "", [](TLwList& l) { return l.CursorIndex(); }, -1, ""},
    {"ItemByPos of a new list", "", [](TLwList& l) { return Of(l.ItemByPos(0)); }, '0', ""},
    {"PeekFirst of a new list", "", [](TLwList& l) { return Of(l.PeekFirst()); }, '0', ""},
    {"PeekLast of a new list", "", [](TLwList& l) { return Of(l.PeekLast()); }, '0', ""},
    {"PopFirst of a new list", "", [](TLwList& l) { return Of(l.PopFirst()); }, '0', ""},
    {"PopLast of a new list", "", [](TLwList& l) { return Of(l.PopLast()); }, '0', ""},
    {"DeleteFirst of a new list", "", [](TLwList& l) { return l.DeleteFirst(); }, -1, ""},
    {"DeleteLast of a new list", "", [](TLwList& l) { return l.DeleteLast(); }, -1, ""},
    {"Insert into a new list", "", [](TLwList& l) { return l.Insert(0, Item('x')); }, -1, ""},
    {"Delete from a new list", "", [](TLwList& l) { return l.Delete(0); }, -1, ""},
    {"SetItem in a new list", "", [](TLwList& l) { return l.SetItem(0, Item('x')); }, -1, ""},
    {"IndexOf in a new list", "", [](TLwList& l) { return l.IndexOf(Item('x')); }, -1, ""},
    {"Exchange in a new list", "", [](TLwList& l) { return l.Exchange(0, 0); }, -1, ""},
    {"RemoveNulls of a new list", "", [](TLwList& l) { return l.RemoveNulls(); }, 1, ""},
    {"first Add sets the cursor", "", [](TLwList& l) { return l.Add(Item('a')); }, 0, "[a]"},
    {"first AddFirst sets the cursor", "", [](TLwList& l) { return l.AddFirst(Item('a')); }, 0, "[a]"},
    {"first AddEmpty sets the cursor", "", [](TLwList& l) { return l.AddEmpty(); }, 0, "[0]"},
    {"Clear", "ab[c]de", [](TLwList& l) { return l.Clear(); }, 0, ""},

    // Appending and reading.
    {"Add keeps the cursor at 0", "[a]bc", [](TLwList& l) { return l.Add(Item('d')); }, 0, "[a]bcd"},
    {"Add keeps the cursor on the last", "ab[c]", [](TLwList& l) { return l.Add(Item('d')); }, 0, "ab[c]d"},
    {"AddEmpty appends none", "a[b]", [](TLwList& l) { return l.AddEmpty(); }, 0, "a[b]0"},
    {"ItemByPos 0", "[a]bc", [](TLwList& l) { return Of(l.ItemByPos(0)); }, 'a', "[a]bc"},
    {"ItemByPos 2", "[a]bc", [](TLwList& l) { return Of(l.ItemByPos(2)); }, 'c', "[a]bc"},
    {"ItemByPos Count", "[a]bc", [](TLwList& l) { return Of(l.ItemByPos(3)); }, '0', "[a]bc"},
    {"ItemByPos -1", "[a]bc", [](TLwList& l) { return Of(l.ItemByPos(-1)); }, '0', "[a]bc"},
    {"ItemByPos walks back from the cursor", "abc[d]e", [](TLwList& l) { return Of(l.ItemByPos(1)); }, 'b', "abc[d]e"},
    {"ItemByPos walks on from the cursor", "abc[d]e", [](TLwList& l) { return Of(l.ItemByPos(4)); }, 'e', "abc[d]e"},
    {"NodeAt a valid index", "a[b]c", [](TLwList& l) { return Of(l.NodeAt(2)->Data); }, 'c', "a[b]c"},
    {"NodeAt Count is none", "a[b]c", [](TLwList& l) { return int(l.NodeAt(3) == nullptr); }, 1, "a[b]c"},
    {"PeekFirst", "ab[c]", [](TLwList& l) { return Of(l.PeekFirst()); }, 'a', "ab[c]"},
    {"PeekLast", "[a]bc", [](TLwList& l) { return Of(l.PeekLast()); }, 'c', "[a]bc"},
    {"CursorIndex", "ab[c]d", [](TLwList& l) { return l.CursorIndex(); }, 2, "ab[c]d"},
    {"SetItem", "ab[c]", [](TLwList& l) { return l.SetItem(1, Item('x')); }, 0, "ax[c]"},
    {"SetItem at the cursor", "ab[c]", [](TLwList& l) { return l.SetItem(2, Item('x')); }, 0, "ab[x]"},
    {"SetItem at Count", "ab[c]", [](TLwList& l) { return l.SetItem(3, Item('x')); }, -1, "ab[c]"},

    // Putting items in front and before an index.
    {"AddFirst with the cursor at 0 names the new node", "[a]bc", [](TLwList& l) { return l.AddFirst(Item('x')); }, 0, "[x]abc"},
    {"AddFirst with the cursor at 2", "ab[c]", [](TLwList& l) { return l.AddFirst(Item('x')); }, 0, "xab[c]"},
    {"Insert at Count", "[a]bc", [](TLwList& l) { return l.Insert(3, Item('x')); }, -1, "[a]bc"},
    {"Insert at -1", "[a]bc", [](TLwList& l) { return l.Insert(-1, Item('x')); }, -1, "[a]bc"},
    {"Insert at 0", "[a]bc", [](TLwList& l) { return l.Insert(0, Item('x')); }, 0, "[x]abc"},
    {"Insert before the cursor", "ab[c]de", [](TLwList& l) { return l.Insert(1, Item('x')); }, 0, "axb[c]de"},
    {"Insert at the cursor", "ab[c]de", [](TLwList& l) { return l.Insert(2, Item('x')); }, 0, "ab[x]cde"},
    {"Insert after the cursor", "ab[c]de", [](TLwList& l) { return l.Insert(4, Item('x')); }, 0, "ab[c]dxe"},

    // Deleting.
    {"Delete before the cursor", "ab[c]de", [](TLwList& l) { return l.Delete(0); }, 0, "b[c]de"},
    {"Delete at the cursor", "ab[c]de", [](TLwList& l) { return l.Delete(2); }, 0, "ab[d]e"},
    {"Delete after the cursor", "ab[c]de", [](TLwList& l) { return l.Delete(4); }, 0, "ab[c]d"},
    {"Delete at Count", "ab[c]de", [](TLwList& l) { return l.Delete(5); }, -1, "ab[c]de"},
    {"Delete at -1", "ab[c]de", [](TLwList& l) { return l.Delete(-1); }, -1, "ab[c]de"},
    {"Delete the last at the cursor", "ab[c]", [](TLwList& l) { return l.Delete(2); }, 0, "a[b]"},
    {"Delete the only item", "[a]", [](TLwList& l) { return l.Delete(0); }, 0, ""},
    {"DeleteLast at the cursor", "ab[c]", [](TLwList& l) { return l.DeleteLast(); }, 0, "a[b]"},
    {"DeleteLast away from the cursor", "[a]bc", [](TLwList& l) { return l.DeleteLast(); }, 0, "[a]b"},
    {"PopLast of one item", "[a]", [](TLwList& l) { return Of(l.PopLast()); }, 'a', ""},
    {"PopLast at the cursor", "a[b]", [](TLwList& l) { return Of(l.PopLast()); }, 'b', "[a]"},
    {"DeleteFirst at the cursor", "[a]bc", [](TLwList& l) { return l.DeleteFirst(); }, 0, "[b]c"},
    {"DeleteFirst before the cursor", "ab[c]", [](TLwList& l) { return l.DeleteFirst(); }, 0, "b[c]"},
    {"PopFirst at the cursor", "[a]bc", [](TLwList& l) { return Of(l.PopFirst()); }, 'a', "[b]c"},
    {"PopFirst of one item", "[a]", [](TLwList& l) { return Of(l.PopFirst()); }, 'a', ""},

    // Searching: the cursor's own item answers first.
    {"IndexOf with the cursor on the later copy", "apb[p]", [](TLwList& l) { return l.IndexOf(Item('p')); }, 3, "apb[p]"},
    {"IndexOf with the cursor at 0", "[a]pbp", [](TLwList& l) { return l.IndexOf(Item('p')); }, 1, "[a]pbp"},
    {"IndexOf of a missing item", "a[b]c", [](TLwList& l) { return l.IndexOf(Item('z')); }, -1, "a[b]c"},
    {"IndexOf of none", "[a]b0", [](TLwList& l) { return l.IndexOf(nullptr); }, 2, "[a]b0"},
    {"IndexOf of none without one", "[a]b", [](TLwList& l) { return l.IndexOf(nullptr); }, -1, "[a]b"},

    // Exchanging nodes.
    {"Exchange of equal indexes", "ab[c]de", [](TLwList& l) { return l.Exchange(1, 1); }, -2, "ab[c]de"},
    {"Exchange with an index at Count", "ab[c]de", [](TLwList& l) { return l.Exchange(0, 5); }, -1, "ab[c]de"},
    {"Exchange validates before equality", "ab[c]de", [](TLwList& l) { return l.Exchange(5, 5); }, -1, "ab[c]de"},
    {"Exchange through the cursor", "ab[c]de", [](TLwList& l) { return l.Exchange(1, 2); }, 0, "ac[b]de"},
    {"Exchange first and last", "ab[c]de", [](TLwList& l) { return l.Exchange(4, 0); }, 0, "eb[c]da"},
    {"Exchange adjacent at the head", "[a]bc", [](TLwList& l) { return l.Exchange(0, 1); }, 0, "[b]ac"},
    {"Exchange adjacent at the tail", "[a]bc", [](TLwList& l) { return l.Exchange(2, 1); }, 0, "[a]cb"},

    // Removing none items by Delete's rule, position by position.
    {"RemoveNulls with the cursor on the last", "a0b0[c]", [](TLwList& l) { return l.RemoveNulls(); }, 0, "ab[c]"},
    {"RemoveNulls with the cursor on a none", "a0b[0]c", [](TLwList& l) { return l.RemoveNulls(); }, 0, "ab[c]"},
    {"RemoveNulls with the cursor on the first none", "[0]ab", [](TLwList& l) { return l.RemoveNulls(); }, 0, "[a]b"},
    {"RemoveNulls with a none at the end", "a[0]", [](TLwList& l) { return l.RemoveNulls(); }, 0, "[a]"},
    {"RemoveNulls without nones", "[a]b", [](TLwList& l) { return l.RemoveNulls(); }, 1, "[a]b"},
    {"RemoveNulls of only nones", "[0]0", [](TLwList& l) { return l.RemoveNulls(); }, 0, ""},

    // Counting links.
    {"SuccessorCount of the first", "[a]bcd", [](TLwList& l) { return l.SuccessorCount(l.NodeAt(0)); }, 3, "[a]bcd"},
    {"SuccessorCount of the last", "[a]bcd", [](TLwList& l) { return l.SuccessorCount(l.NodeAt(3)); }, 0, "[a]bcd"},
    {"SuccessorCount of none", "[a]bcd", [](TLwList& l) { return l.SuccessorCount(nullptr); }, 0, "[a]bcd"},
    {"StepsTo the third", "[a]bcd", [](TLwList& l) { return l.StepsTo(l.NodeAt(0), l.NodeAt(2)); }, 2, "[a]bcd"},
    {"StepsTo from the second", "[a]bcd", [](TLwList& l) { return l.StepsTo(l.NodeAt(1), l.NodeAt(3)); }, 2, "[a]bcd"},
    {"StepsTo the start itself", "[a]bcd", [](TLwList& l) { return l.StepsTo(l.NodeAt(0), l.NodeAt(0)); }, 4, "[a]bcd"},
    {"StepsTo a node of another list", "[a]bcd",
     [](TLwList& l) {
         // The target is never met here, so the walk runs off the end: from a over b, c and d and
         // past the last node makes 4 steps, the whole count. The row before gets 4 as well,
         // because the start isn't compared before the first step is taken. The second list has to
         // live until StepsTo has returned, since its node is the argument.
         TLwList other;
         other.Add(Item('z'));
         return l.StepsTo(l.NodeAt(0), other.NodeAt(0));
     },
     4, "[a]bcd"},
    {"StepsTo from none", "[a]bcd", [](TLwList& l) { return l.StepsTo(nullptr, l.NodeAt(2)); }, 0, "[a]bcd"},
};

// Runs each row in three stages: build and verify the starting list, compare the returned value,
// then compare the list that is left.
TEST(TLwList, SingleItemOperationsKeepLinksAndCursor) {
    for (const ItemCase& c : ItemCases) {
        // Adds the row's name to the failure messages below, which would otherwise all point at
        // the same line of the loop.
        SCOPED_TRACE(c.name);
        auto list = MakeList(c.before);
        // A fatal check, unlike the two after it: if the starting list isn't what the row says,
        // its result proves nothing, and the whole test stops here.
        ASSERT_EQ(Describe(*list), c.before);
        // The operation changes the list in place, so this has to come before the description is
        // compared with the expected text.
        EXPECT_EQ(c.operation(*list), c.result);
        EXPECT_EQ(Describe(*list), c.after);
    }
}

// Formats the expected line through the C library because the look of %p, above all for null,
// depends on the platform. The format used below needs at most 19 fixed characters, 11 for the
// index and about 18 for a 64-bit pointer, so 64 is enough; snprintf would cut a longer text short
// instead of overrunning the buffer.
std::string Printed(const char* format, int index, const void* item) {
    char text[64];
    std::snprintf(text, sizeof text, format, index, item);
    return text;
}

TEST(TLwList, DumpListWritesTheHeadingAndEveryItem) {
    const std::string heading = "- pointers to objects in the list ----------\n";
    // The empty list has to print the heading alone; the other has a null in the middle, which
    // must get a line of its own and not end the dump.
    struct Case { const char* name; const char* list; } cases[] = {{"empty", ""}, {"three", "a0[c]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto list = MakeList(c.list);
        std::string expected = heading;
        // Built before the capture starts, from the same list object, since the addresses must be
        // those that DumpList will print. For "a0[c]" this adds three lines, with indexes 0 to 2.
        for (int i = 0; i < list->Count(); ++i) expected += Printed("List->ItemByPos(%i):%p\n", i, list->ItemByPos(i));
        // Capturing has to be closed by GetCapturedStdout before another capture starts. The
        // result is therefore stored first and checked only after the output has been fetched, so
        // no failure message ends up in the captured text.
        testing::internal::CaptureStdout();
        const int result = list->DumpList();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
        EXPECT_EQ(result, 0);
        // Dumping must leave items and cursor as they were.
        EXPECT_EQ(Describe(*list), c.list);
    }
}

// Every operation, with indexes at, inside and just outside the ends, on two lists and
// on the lists they return: after each step the links, the count and the cursor agree.
TEST(TLwList, RandomStepsKeepLinksAndCursor) {
    std::mt19937 random(20240611);
    auto index = [&](const TLwList& l) { return std::uniform_int_distribution<int>(-1, l.Count())(random); };
    auto item = [&] { return Item("abcdefgh0"[std::uniform_int_distribution<int>(0, 8)(random)]); };
    TLwList lists[2];
    for (int step = 0; step < 4000; ++step) {
        TLwList& list = lists[step % 2];
        TLwList& other = lists[1 - step % 2];
        std::unique_ptr<TLwList> made;
        const int operation = std::uniform_int_distribution<int>(0, 36)(random);
        // The list grows more than it shrinks until it holds a few items.
        if (list.Count() < 6 && operation % 3 == 0) {
            list.Add(item());
            continue;
        }
        switch (operation) {
        case 0: list.Add(item()); break;
        case 1: list.AddEmpty(); break;
        case 2: list.AddFirst(item()); break;
        case 3: list.Insert(index(list), item()); break;
        case 4: list.Delete(index(list)); break;
        case 5: list.DeleteFirst(); break;
        case 6: list.DeleteLast(); break;
        case 7: list.PopFirst(); break;
        case 8: list.PopLast(); break;
        case 9: list.SetItem(index(list), item()); break;
        case 10: list.Exchange(index(list), index(list)); break;
        case 11: list.RemoveNulls(); break;
        case 12: list.AppendList(other); break;
        case 13: list.PrependList(other); break;
        case 14: if (step % 7 == 0) list.TakeOver(other); break;
        case 15: list.InsertList(index(list), other); break;
        case 16: list.MoveFrom(index(list), other, index(other), index(other)); break;
        case 17: if (list.Count() < 40) list.AppendCopy(other); break;
        case 18: made = list.CutRange(index(list), index(list)); break;
        case 19: made = list.CopyItem(index(list)); break;
        case 20: made = list.CopyRange(index(list), index(list)); break;
        case 21: made = list.Clone(); break;
        case 22: list.Move(index(list), index(list)); break;
        case 23: list.MoveRange(index(list), index(list), index(list)); break;
        case 24: list.SwapRanges(index(list), index(list), index(list), index(list)); break;
        case 25: list.Reverse(); break;
        case 26: list.DeleteRange(index(list), index(list)); break;
        case 27: list.DeleteCount(index(list), index(list)); break;
        case 28: list.DeleteCountClipped(index(list), index(list)); break;
        case 29: list.DeleteThrough(index(list)); break;
        case 30: list.TruncateAt(index(list)); break;
        case 31: list.Resize(index(list) + 2); break;
        case 32: (void)list.IndexOf(item()); break;
        case 33: if (step % 11 == 0) list.Clear(); break;
        default: list.Add(item()); break;
        }
        for (const TLwList* probe : {&list, &other, made.get()}) {
            if (probe && Describe(*probe).find('!') != std::string::npos) {
                FAIL() << "step " << step << " operation " << operation << ": " << Describe(*probe);
            }
        }
    }
}

}  // namespace
