/*
 * Runs TLwList's operations on whole lists and on runs of nodes through one table, then checks
 * separately what a clone shares with its original. Each row builds two lists from texts, calls an
 * operation and compares its code and the texts of the lists afterwards. In a text such as a[b]c
 * the letters are the items and the brackets mark the cursor's node; an empty text is an empty
 * list. Operations that look alike often differ in where they leave the cursor, and the rows pin
 * that down.
 */
#include <gtest/gtest.h>

#include "ListProbe.h"

namespace {

using Made = std::unique_ptr<TLwList>;

// A row with a negative result repeats its before texts as its after texts: a refused call must
// change neither the nodes nor the cursor.
struct RangeCase {
    const char* name;
    // Must be written exactly as Describe prints a list, because the test compares the built list
    // with this text before it runs the operation.
    const char* before;
    // Empty where the operation works on one list only. Rows that pass a list to itself leave it
    // empty too, as they hand over l twice.
    const char* otherBefore;
    // A plain function pointer, so the lambdas in the table cannot capture and get the lists and
    // the place for a returned list as arguments. The inner lambdas handed to Keep may capture, as
    // Keep is a template.
    int (*operation)(TLwList& list, TLwList& other, Made& made);
    // Success is 0, also for AppendList of an empty list, which has nothing to do, but Move to the
    // same index gives -2. Negative codes have a meaning only within one operation: for MoveRange
    // -1 is a run that ends at Count, -2 an end before the start, -3 a target at Count and -4 a
    // target inside the run, while DeleteRange gives -1 for an end before the start and -3 for a
    // run past the end.
    int result;
    // Move, SwapRanges and Reverse keep the cursor's index: Move(0, 3) on [a]bcdef leaves it at 0,
    // now on b. MoveRange keeps the cursor's node: (1, 2, 4) on a[b]cde gives ad[b]ce. The
    // exception is a backward move to the cursor's own node: (3, 4, 1) on a[b]cde gives a[d]ebc,
    // with the cursor on the run's first node.
    const char* after;
    // A whole list moved in leaves the other one empty, while AppendCopy leaves it as it was.
    // After MoveFrom the other list's cursor keeps its node unless that node was moved: xy[z]
    // without index 0 is y[z], and x[y]z without 0 to 1 is [z].
    const char* otherAfter;
    // An empty text and nullptr are different answers: for a bad range CutRange returns an empty
    // list, whereas CopyRange returns none. The cursor differs as well. CutRange(1, 3) on ab[c]de
    // gives b[c]d, the cursor going with its node, but CopyRange(1, 3) gives [b]cd, starting at
    // the first.
    const char* made;  // the returned list, or nullptr when none is returned
};

// Runs an operation that returns a list; its int result is 0.
template <typename Operation>
int Keep(Made& made, Operation operation) {
    // The returned list is kept in the caller's variable, so it lives until the test has described
    // it.
    made = operation();
    // This 0 says only that the call came back. Whether the operation refused its arguments shows
    // in made, not in the result.
    return 0;
}

// Indexes count from 0 and both ends of a run belong to it, so DeleteRange(1, 3) on five nodes
// leaves two. MoveRange's target names the node to stand before, counted while the run is still in
// place: (1, 2, 4) on [a]bcde puts b and c before e and gives [a]dbce. A target at Count is
// refused, so neither MoveRange nor InsertList can add at the end. Move's target is the final
// index instead: Move(0, 3) on [a]bcdef gives [b]cdaef, with a at 3.
const RangeCase RangeCases[] = {
    // Whole lists moved in.
    {"AppendList", "a[b]c", "[x]y", [](TLwList& l, TLwList& o, Made&) { return l.AppendList(o); }, 0, "a[b]cxy", "", nullptr},
    {"AppendList onto an empty list takes the cursor", "", "x[y]", [](TLwList& l, TLwList& o, Made&) { return l.AppendList(o); }, 0, "x[y]", "", nullptr},
    {"AppendList of an empty list", "a[b]c", "", [](TLwList& l, TLwList& o, Made&) { return l.AppendList(o); }, 0, "a[b]c", "", nullptr},
    {"AppendList of itself", "a[b]c", "", [](TLwList& l, TLwList&, Made&) { return l.AppendList(l); }, -1, "a[b]c", "", nullptr},
    {"PrependList of an empty list", "a[b]c", "", [](TLwList& l, TLwList& o, Made&) { return l.PrependList(o); }, 0, "a[b]c", "", nullptr},
    {"PrependList keeps the cursor's node", "a[b]c", "[x]y", [](TLwList& l, TLwList& o, Made&) { return l.PrependList(o); }, 0, "xya[b]c", "", nullptr},
    {"PrependList onto an empty list takes the cursor", "", "x[y]", [](TLwList& l, TLwList& o, Made&) { return l.PrependList(o); }, 0, "x[y]", "", nullptr},
    {"PrependList of itself", "a[b]c", "", [](TLwList& l, TLwList&, Made&) { return l.PrependList(l); }, -1, "a[b]c", "", nullptr},
    {"TakeOver", "a[b]c", "x[y]", [](TLwList& l, TLwList& o, Made&) { return l.TakeOver(o); }, 0, "x[y]", "", nullptr},
    {"TakeOver of an empty list", "a[b]c", "", [](TLwList& l, TLwList& o, Made&) { return l.TakeOver(o); }, 0, "", "", nullptr},
    {"TakeOver of itself", "a[b]c", "", [](TLwList& l, TLwList&, Made&) { return l.TakeOver(l); }, -1, "a[b]c", "", nullptr},
    {"InsertList after the cursor", "[a]bc", "[x]y", [](TLwList& l, TLwList& o, Made&) { return l.InsertList(1, o); }, 0, "[a]xybc", "", nullptr},
    {"InsertList at the cursor", "a[b]c", "[x]y", [](TLwList& l, TLwList& o, Made&) { return l.InsertList(1, o); }, 0, "axy[b]c", "", nullptr},
    {"InsertList at 0", "[a]bc", "[x]y", [](TLwList& l, TLwList& o, Made&) { return l.InsertList(0, o); }, 0, "xy[a]bc", "", nullptr},
    {"InsertList at Count", "[a]bc", "[x]y", [](TLwList& l, TLwList& o, Made&) { return l.InsertList(3, o); }, -1, "[a]bc", "[x]y", nullptr},
    {"InsertList into an empty list", "", "[x]y", [](TLwList& l, TLwList& o, Made&) { return l.InsertList(0, o); }, -1, "", "[x]y", nullptr},
    {"InsertList of an empty list", "a[b]c", "", [](TLwList& l, TLwList& o, Made&) { return l.InsertList(1, o); }, 0, "a[b]c", "", nullptr},
    {"InsertList of itself", "a[b]c", "", [](TLwList& l, TLwList&, Made&) { return l.InsertList(1, l); }, -1, "a[b]c", "", nullptr},

    // A run of the other list moved in.
    {"MoveFrom, other's cursor in the run", "[a]bc", "x[y]z", [](TLwList& l, TLwList& o, Made&) { return l.MoveFrom(1, o, 0, 1); }, 0, "[a]xybc", "[z]", nullptr},
    {"MoveFrom, other's cursor after the run", "[a]bc", "xy[z]", [](TLwList& l, TLwList& o, Made&) { return l.MoveFrom(1, o, 0, 0); }, 0, "[a]xbc", "y[z]", nullptr},
    {"MoveFrom, other's cursor before the run", "[a]bc", "[x]yz", [](TLwList& l, TLwList& o, Made&) { return l.MoveFrom(1, o, 1, 2); }, 0, "[a]yzbc", "[x]", nullptr},
    {"MoveFrom, other's run reaching its end", "[a]bc", "x[y]z", [](TLwList& l, TLwList& o, Made&) { return l.MoveFrom(1, o, 1, 2); }, 0, "[a]yzbc", "[x]", nullptr},
    {"MoveFrom the whole other list", "[a]bc", "x[y]z", [](TLwList& l, TLwList& o, Made&) { return l.MoveFrom(2, o, 0, 2); }, 0, "[a]bxyzc", "", nullptr},
    {"MoveFrom before the cursor", "a[b]c", "[x]", [](TLwList& l, TLwList& o, Made&) { return l.MoveFrom(0, o, 0, 0); }, 0, "xa[b]c", "", nullptr},
    {"MoveFrom at the cursor", "a[b]c", "[x]", [](TLwList& l, TLwList& o, Made&) { return l.MoveFrom(1, o, 0, 0); }, 0, "a[x]bc", "", nullptr},
    {"MoveFrom at the cursor at 0", "[a]bc", "[x]", [](TLwList& l, TLwList& o, Made&) { return l.MoveFrom(0, o, 0, 0); }, 0, "x[a]bc", "", nullptr},
    {"MoveFrom, this index not valid", "[a]bc", "[x]y", [](TLwList& l, TLwList& o, Made&) { return l.MoveFrom(3, o, 0, 1); }, -1, "[a]bc", "[x]y", nullptr},
    {"MoveFrom, other's start below 0", "[a]bc", "[x]y", [](TLwList& l, TLwList& o, Made&) { return l.MoveFrom(0, o, -1, 1); }, -2, "[a]bc", "[x]y", nullptr},
    {"MoveFrom, other's end at its Count", "[a]bc", "[x]y", [](TLwList& l, TLwList& o, Made&) { return l.MoveFrom(0, o, 0, 2); }, -2, "[a]bc", "[x]y", nullptr},
    {"MoveFrom, other's run end first", "[a]bc", "[x]y", [](TLwList& l, TLwList& o, Made&) { return l.MoveFrom(0, o, 1, 0); }, -3, "[a]bc", "[x]y", nullptr},
    {"MoveFrom itself", "[a]bc", "", [](TLwList& l, TLwList&, Made&) { return l.MoveFrom(0, l, 1, 2); }, -1, "[a]bc", "", nullptr},

    // Copies.
    {"AppendCopy onto an empty list", "", "x[y]", [](TLwList& l, TLwList& o, Made&) { return l.AppendCopy(o); }, 0, "[x]y", "x[y]", nullptr},
    {"AppendCopy", "a[b]", "[x]y", [](TLwList& l, TLwList& o, Made&) { return l.AppendCopy(o); }, 0, "a[b]xy", "[x]y", nullptr},
    {"AppendCopy of itself doubles it", "a[b]", "", [](TLwList& l, TLwList&, Made&) { return l.AppendCopy(l); }, 0, "a[b]ab", "", nullptr},
    {"CutRange around the cursor", "ab[c]de", "", [](TLwList& l, TLwList&, Made& m) { return Keep(m, [&] { return l.CutRange(1, 3); }); }, 0, "[a]e", "", "b[c]d"},
    {"CutRange after the cursor", "[a]bcd", "", [](TLwList& l, TLwList&, Made& m) { return Keep(m, [&] { return l.CutRange(1, 2); }); }, 0, "[a]d", "", "[b]c"},
    {"CutRange before the cursor", "abc[d]", "", [](TLwList& l, TLwList&, Made& m) { return Keep(m, [&] { return l.CutRange(0, 1); }); }, 0, "c[d]", "", "[a]b"},
    {"CutRange of the whole list", "ab[c]de", "", [](TLwList& l, TLwList&, Made& m) { return Keep(m, [&] { return l.CutRange(0, 4); }); }, 0, "", "", "ab[c]de"},
    {"CutRange end first", "ab[c]de", "", [](TLwList& l, TLwList&, Made& m) { return Keep(m, [&] { return l.CutRange(3, 1); }); }, 0, "ab[c]de", "", ""},
    {"CutRange past the end", "ab[c]de", "", [](TLwList& l, TLwList&, Made& m) { return Keep(m, [&] { return l.CutRange(1, 5); }); }, 0, "ab[c]de", "", ""},
    {"CopyItem", "[a]bc", "", [](TLwList& l, TLwList&, Made& m) { return Keep(m, [&] { return l.CopyItem(1); }); }, 0, "[a]bc", "", "[b]"},
    {"CopyItem at Count", "[a]bc", "", [](TLwList& l, TLwList&, Made& m) { return Keep(m, [&] { return l.CopyItem(3); }); }, 0, "[a]bc", "", ""},
    {"CopyRange", "ab[c]de", "", [](TLwList& l, TLwList&, Made& m) { return Keep(m, [&] { return l.CopyRange(1, 3); }); }, 0, "ab[c]de", "", "[b]cd"},
    {"CopyRange of the last item", "ab[c]de", "", [](TLwList& l, TLwList&, Made& m) { return Keep(m, [&] { return l.CopyRange(4, 4); }); }, 0, "ab[c]de", "", "[e]"},
    {"CopyRange past the end", "ab[c]de", "", [](TLwList& l, TLwList&, Made& m) { return Keep(m, [&] { return l.CopyRange(2, 5); }); }, 0, "ab[c]de", "", nullptr},
    {"CopyRange end first", "ab[c]de", "", [](TLwList& l, TLwList&, Made& m) { return Keep(m, [&] { return l.CopyRange(3, 2); }); }, 0, "ab[c]de", "", nullptr},
    {"CopyRange from -1", "ab[c]de", "", [](TLwList& l, TLwList&, Made& m) { return Keep(m, [&] { return l.CopyRange(-1, 1); }); }, 0, "ab[c]de", "", nullptr},
    {"Clone keeps the cursor's index", "ab[c]", "", [](TLwList& l, TLwList&, Made& m) { return Keep(m, [&] { return l.Clone(); }); }, 0, "ab[c]", "", "ab[c]"},
    {"Clone of an empty list", "", "", [](TLwList& l, TLwList&, Made& m) { return Keep(m, [&] { return l.Clone(); }); }, 0, "", "", ""},

    // Moving one node.
    {"Move forward", "[a]bcdef", "", [](TLwList& l, TLwList&, Made&) { return l.Move(0, 3); }, 0, "[b]cdaef", "", nullptr},
    {"Move backward", "ab[c]def", "", [](TLwList& l, TLwList&, Made&) { return l.Move(3, 0); }, 0, "da[b]cef", "", nullptr},
    {"Move the last to the front", "[a]bcdef", "", [](TLwList& l, TLwList&, Made&) { return l.Move(5, 0); }, 0, "[f]abcde", "", nullptr},
    {"Move the first to the end", "abcde[f]", "", [](TLwList& l, TLwList&, Made&) { return l.Move(0, 5); }, 0, "bcdef[a]", "", nullptr},
    {"Move to the same index", "ab[c]def", "", [](TLwList& l, TLwList&, Made&) { return l.Move(2, 2); }, -2, "ab[c]def", "", nullptr},
    {"Move to Count", "ab[c]def", "", [](TLwList& l, TLwList&, Made&) { return l.Move(0, 6); }, -3, "ab[c]def", "", nullptr},
    {"Move from Count", "ab[c]def", "", [](TLwList& l, TLwList&, Made&) { return l.Move(6, 0); }, -1, "ab[c]def", "", nullptr},

    // Moving a run before a node.
    {"MoveRange forward", "[a]bcde", "", [](TLwList& l, TLwList&, Made&) { return l.MoveRange(1, 2, 4); }, 0, "[a]dbce", "", nullptr},
    {"MoveRange backward", "[a]bcde", "", [](TLwList& l, TLwList&, Made&) { return l.MoveRange(3, 4, 1); }, 0, "[a]debc", "", nullptr},
    {"MoveRange to where it stands", "[a]bcde", "", [](TLwList& l, TLwList&, Made&) { return l.MoveRange(1, 2, 3); }, 0, "[a]bcde", "", nullptr},
    {"MoveRange into itself", "[a]bcde", "", [](TLwList& l, TLwList&, Made&) { return l.MoveRange(1, 3, 2); }, -4, "[a]bcde", "", nullptr},
    {"MoveRange end first", "[a]bcde", "", [](TLwList& l, TLwList&, Made&) { return l.MoveRange(2, 1, 4); }, -2, "[a]bcde", "", nullptr},
    {"MoveRange end at Count", "[a]bcde", "", [](TLwList& l, TLwList&, Made&) { return l.MoveRange(0, 5, 1); }, -1, "[a]bcde", "", nullptr},
    {"MoveRange target at Count", "[a]bcde", "", [](TLwList& l, TLwList&, Made&) { return l.MoveRange(0, 1, 5); }, -3, "[a]bcde", "", nullptr},
    {"MoveRange backward, cursor after the run", "abcde[f]g", "", [](TLwList& l, TLwList&, Made&) { return l.MoveRange(3, 4, 1); }, 0, "adebc[f]g", "", nullptr},
    {"MoveRange forward, cursor in the run", "a[b]cde", "", [](TLwList& l, TLwList&, Made&) { return l.MoveRange(1, 2, 4); }, 0, "ad[b]ce", "", nullptr},
    {"MoveRange forward, cursor between", "abc[d]e", "", [](TLwList& l, TLwList&, Made&) { return l.MoveRange(1, 2, 4); }, 0, "a[d]bce", "", nullptr},
    {"MoveRange forward, cursor on the target", "abcd[e]", "", [](TLwList& l, TLwList&, Made&) { return l.MoveRange(1, 2, 4); }, 0, "adbc[e]", "", nullptr},
    {"MoveRange forward from the head", "[a]bcde", "", [](TLwList& l, TLwList&, Made&) { return l.MoveRange(0, 1, 4); }, 0, "cd[a]be", "", nullptr},
    {"MoveRange backward, cursor in the run", "abc[d]e", "", [](TLwList& l, TLwList&, Made&) { return l.MoveRange(3, 4, 1); }, 0, "a[d]ebc", "", nullptr},
    {"MoveRange backward, cursor between", "ab[c]de", "", [](TLwList& l, TLwList&, Made&) { return l.MoveRange(3, 4, 1); }, 0, "adeb[c]", "", nullptr},
    {"MoveRange backward, cursor on the target", "a[b]cde", "", [](TLwList& l, TLwList&, Made&) { return l.MoveRange(3, 4, 1); }, 0, "a[d]ebc", "", nullptr},

    // Swapping two runs.
    {"SwapRanges", "[a]bcdef", "", [](TLwList& l, TLwList&, Made&) { return l.SwapRanges(0, 0, 2, 3); }, 0, "[c]dbaef", "", nullptr},
    {"SwapRanges, second run first", "[a]bcdef", "", [](TLwList& l, TLwList&, Made&) { return l.SwapRanges(4, 5, 0, 1); }, 0, "[e]fcdab", "", nullptr},
    {"SwapRanges of adjacent runs", "ab[c]def", "", [](TLwList& l, TLwList&, Made&) { return l.SwapRanges(0, 1, 2, 2); }, 0, "ca[b]def", "", nullptr},
    {"SwapRanges, cursor between the runs", "a[b]cdef", "", [](TLwList& l, TLwList&, Made&) { return l.SwapRanges(0, 0, 3, 5); }, 0, "d[e]fbca", "", nullptr},
    {"SwapRanges of overlapping runs", "[a]bcdef", "", [](TLwList& l, TLwList&, Made&) { return l.SwapRanges(0, 2, 1, 3); }, -1, "[a]bcdef", "", nullptr},
    {"SwapRanges, a run end first", "[a]bcdef", "", [](TLwList& l, TLwList&, Made&) { return l.SwapRanges(1, 0, 3, 4); }, -1, "[a]bcdef", "", nullptr},
    {"SwapRanges past the end", "[a]bcdef", "", [](TLwList& l, TLwList&, Made&) { return l.SwapRanges(0, 1, 4, 6); }, -1, "[a]bcdef", "", nullptr},

    // Reversing.
    {"Reverse", "a[b]cde", "", [](TLwList& l, TLwList&, Made&) { return l.Reverse(); }, 0, "e[d]cba", "", nullptr},
    {"Reverse of two", "[a]b", "", [](TLwList& l, TLwList&, Made&) { return l.Reverse(); }, 0, "[b]a", "", nullptr},
    {"Reverse of one", "[a]", "", [](TLwList& l, TLwList&, Made&) { return l.Reverse(); }, 0, "[a]", "", nullptr},
    {"Reverse of an empty list", "", "", [](TLwList& l, TLwList&, Made&) { return l.Reverse(); }, -1, "", "", nullptr},

    // Deleting runs.
    {"DeleteRange around the cursor", "ab[c]de", "", [](TLwList& l, TLwList&, Made&) { return l.DeleteRange(1, 3); }, 0, "a[e]", "", nullptr},
    {"DeleteRange to the end over the cursor", "ab[c]de", "", [](TLwList& l, TLwList&, Made&) { return l.DeleteRange(2, 4); }, 0, "[a]b", "", nullptr},
    {"DeleteRange after the cursor", "[a]bcde", "", [](TLwList& l, TLwList&, Made&) { return l.DeleteRange(1, 3); }, 0, "[a]e", "", nullptr},
    {"DeleteRange before the cursor", "abcd[e]", "", [](TLwList& l, TLwList&, Made&) { return l.DeleteRange(1, 3); }, 0, "a[e]", "", nullptr},
    {"DeleteRange of the whole list", "ab[c]de", "", [](TLwList& l, TLwList&, Made&) { return l.DeleteRange(0, 4); }, 0, "", "", nullptr},
    {"DeleteRange of one node", "ab[c]de", "", [](TLwList& l, TLwList&, Made&) { return l.DeleteRange(2, 2); }, 0, "ab[d]e", "", nullptr},
    {"DeleteRange end first", "ab[c]de", "", [](TLwList& l, TLwList&, Made&) { return l.DeleteRange(3, 1); }, -1, "ab[c]de", "", nullptr},
    {"DeleteRange of one node at Count", "ab[c]de", "", [](TLwList& l, TLwList&, Made&) { return l.DeleteRange(5, 5); }, -2, "ab[c]de", "", nullptr},
    {"DeleteRange past the end", "ab[c]de", "", [](TLwList& l, TLwList&, Made&) { return l.DeleteRange(2, 5); }, -3, "ab[c]de", "", nullptr},
    {"DeleteRange from -1", "ab[c]de", "", [](TLwList& l, TLwList&, Made&) { return l.DeleteRange(-1, 2); }, -3, "ab[c]de", "", nullptr},
    {"DeleteCount before the cursor", "abc[d]e", "", [](TLwList& l, TLwList&, Made&) { return l.DeleteCount(1, 2); }, 0, "a[d]e", "", nullptr},
    {"DeleteCount over the cursor", "a[b]cde", "", [](TLwList& l, TLwList&, Made&) { return l.DeleteCount(1, 2); }, 0, "a[d]e", "", nullptr},
    {"DeleteCount to the end over the cursor", "abc[d]e", "", [](TLwList& l, TLwList&, Made&) { return l.DeleteCount(3, 2); }, 0, "ab[c]", "", nullptr},
    {"DeleteCount of the whole list", "a[b]c", "", [](TLwList& l, TLwList&, Made&) { return l.DeleteCount(0, 3); }, 0, "", "", nullptr},
    {"DeleteCount past the end", "[a]bc", "", [](TLwList& l, TLwList&, Made&) { return l.DeleteCount(1, 3); }, -1, "[a]bc", "", nullptr},
    {"DeleteCount of more than Count keeps the list", "[a]bc", "", [](TLwList& l, TLwList&, Made&) { return l.DeleteCount(0, 4); }, -1, "[a]bc", "", nullptr},
    {"DeleteCount of 0", "[a]bc", "", [](TLwList& l, TLwList&, Made&) { return l.DeleteCount(0, 0); }, -1, "[a]bc", "", nullptr},
    {"DeleteCount from Count", "[a]bc", "", [](TLwList& l, TLwList&, Made&) { return l.DeleteCount(3, 1); }, -1, "[a]bc", "", nullptr},
    {"DeleteCountClipped within the list", "abc[d]e", "", [](TLwList& l, TLwList&, Made&) { return l.DeleteCountClipped(1, 2); }, 0, "a[d]e", "", nullptr},
    {"DeleteCountClipped past the end", "abc[d]e", "", [](TLwList& l, TLwList&, Made&) { return l.DeleteCountClipped(2, 10); }, 0, "a[b]", "", nullptr},
    {"DeleteCountClipped from 0 past the end", "abc[d]e", "", [](TLwList& l, TLwList&, Made&) { return l.DeleteCountClipped(0, 10); }, 0, "", "", nullptr},
    {"DeleteCountClipped of 0", "abc[d]e", "", [](TLwList& l, TLwList&, Made&) { return l.DeleteCountClipped(1, 0); }, -1, "abc[d]e", "", nullptr},
    {"DeleteCountClipped from Count", "abc[d]e", "", [](TLwList& l, TLwList&, Made&) { return l.DeleteCountClipped(5, 1); }, -1, "abc[d]e", "", nullptr},
    {"DeleteThrough the cursor", "a[b]cde", "", [](TLwList& l, TLwList&, Made&) { return l.DeleteThrough(1); }, 0, "[c]de", "", nullptr},
    {"DeleteThrough before the cursor", "abc[d]e", "", [](TLwList& l, TLwList&, Made&) { return l.DeleteThrough(1); }, 0, "c[d]e", "", nullptr},
    {"DeleteThrough the last", "a[b]cde", "", [](TLwList& l, TLwList&, Made&) { return l.DeleteThrough(4); }, 0, "", "", nullptr},
    {"DeleteThrough Count", "a[b]cde", "", [](TLwList& l, TLwList&, Made&) { return l.DeleteThrough(5); }, -1, "a[b]cde", "", nullptr},
    {"TruncateAt 0", "a[b]c", "", [](TLwList& l, TLwList&, Made&) { return l.TruncateAt(0); }, 0, "", "", nullptr},
    {"TruncateAt over the cursor", "abcd[e]", "", [](TLwList& l, TLwList&, Made&) { return l.TruncateAt(2); }, 0, "a[b]", "", nullptr},
    {"TruncateAt after the cursor", "[a]bcde", "", [](TLwList& l, TLwList&, Made&) { return l.TruncateAt(2); }, 0, "[a]b", "", nullptr},
    {"TruncateAt Count", "[a]bcde", "", [](TLwList& l, TLwList&, Made&) { return l.TruncateAt(5); }, -1, "[a]bcde", "", nullptr},
    {"TruncateAt -1", "[a]bcde", "", [](TLwList& l, TLwList&, Made&) { return l.TruncateAt(-1); }, -1, "[a]bcde", "", nullptr},
    {"Resize larger", "[a]bc", "", [](TLwList& l, TLwList&, Made&) { return l.Resize(7); }, 0, "[a]bc0000", "", nullptr},
    {"Resize an empty list", "", "", [](TLwList& l, TLwList&, Made&) { return l.Resize(2); }, 0, "[0]0", "", nullptr},
    {"Resize smaller", "ab[c]", "", [](TLwList& l, TLwList&, Made&) { return l.Resize(1); }, 0, "[a]", "", nullptr},
    {"Resize to Count", "a[b]c", "", [](TLwList& l, TLwList&, Made&) { return l.Resize(3); }, 0, "a[b]c", "", nullptr},
    {"Resize below 0", "a[b]c", "", [](TLwList& l, TLwList&, Made&) { return l.Resize(-1); }, 0, "", "", nullptr},
};

// Limits are treated differently by operations that look alike. DeleteCount refuses a count past
// the end, while DeleteCountClipped deletes what there is: (2, 10) on abc[d]e gives a[b].
// TruncateAt(-1) is refused, but Resize(-1) empties the list and gives 0. Resize(7) on three nodes
// adds four, described as 0.
TEST(TLwList, RangeOperationsGiveTheirCodesAndKeepLinksAndCursor) {
    for (const RangeCase& c : RangeCases) {
        SCOPED_TRACE(c.name);
        auto list = MakeList(c.before);
        auto other = MakeList(c.otherBefore);
        // Checks the notation first: if building and describing did not agree, a failure below
        // would say nothing about the operation. An ASSERT ends the whole test, so the remaining
        // rows do not run.
        ASSERT_EQ(Describe(*list), c.before);
        ASSERT_EQ(Describe(*other), c.otherBefore);
        Made made;
        // Nodes that come in at the cursor's index are treated in two ways: InsertList(1, o) on
        // a[b]c gives axy[b]c, but MoveFrom there puts the cursor on the first moved node, a[x]bc,
        // except at index 0, which gives x[a]bc. On an empty list AppendList takes the other's
        // cursor, x[y], while AppendCopy starts at the first node, [x]y.
        EXPECT_EQ(c.operation(*list, *other, made), c.result);
        // When the cursor's node is deleted, the node after the run takes over: DeleteRange(1, 3)
        // on ab[c]de gives a[e]. If the run reaches the end, DeleteRange goes to the first node,
        // (2, 4) giving [a]b, but DeleteCount and TruncateAt go to the new last one:
        // DeleteCount(3, 2) on abc[d]e gives ab[c]. CutRange goes to the first node even when one
        // follows the run: (1, 3) on ab[c]de leaves [a]e.
        EXPECT_EQ(Describe(*list), c.after);
        EXPECT_EQ(Describe(*other), c.otherAfter);
        // Tests the pointer and not the text: a row with an empty text still demands a returned
        // list.
        if (c.made) {
            ASSERT_TRUE(made) << "no list returned";
            EXPECT_EQ(Describe(*made), c.made);
        } else {
            // The message is built only when the check fails, that is when made is not null, so
            // there is a list to describe.
            EXPECT_FALSE(made) << "returned " << Describe(*made);
        }
    }
}

// A clone has its own nodes over the same items, so adding or removing nodes in one list must not
// show in the other.
TEST(TLwList, CopiesShareItemsButNotNodes) {
    auto list = MakeList("a[b]c");
    auto clone = list->Clone();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(clone->ItemByPos(i), list->ItemByPos(i)) << i;
        EXPECT_NE(clone->NodeAt(i), list->NodeAt(i)) << i;
    }
    // Deleting b from the clone must leave the original's b in place and still readable, and moves
    // only the clone's cursor, on to c.
    clone->Delete(1);
    EXPECT_EQ(Describe(*list), "a[b]c");
    EXPECT_EQ(Describe(*clone), "a[c]");
}

}  // namespace
