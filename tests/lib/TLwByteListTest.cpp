// TLwByte, TLwByteList and TLwBoolList: the bit conversions, the value searches and runs, and
// the ownership of the items (each test list is checked after every operation, and the heap
// blocks counted around the operations that drop items).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lib/TLwBoolList.h"
#include "lib/TLwByte.h"
#include "lib/TLwByteList.h"
#include "LiveAllocations.h"

namespace {

std::unique_ptr<TLwByte> Byte(unsigned char value) { return std::make_unique<TLwByte>(value); }

// Every value becomes a new object that passes to the list, in the order of the vector, so
// Bytes({7, 5}) reads "7,5" in Values.
std::unique_ptr<TLwByteList> Bytes(const std::vector<unsigned char>& values) {
    auto list = std::make_unique<TLwByteList>();
    for (unsigned char value : values) list->Add(Byte(value));
    return list;
}

// "7,5,7"; the empty list "".
std::string Values(const TLwByteList& list) {
    std::string text;
    for (int i = 0; i < list.Count(); ++i) {
        if (i) text += ",";
        // The unsigned char is promoted to int here, so 7 is written as the digit "7" and not as
        // the character with code 7.
        text += std::to_string(list.Get(i)->Value());
    }
    return text;
}

// One digit per cell: "10100101".
std::string Bits(const TLwBoolList& list) {
    std::string text;
    // The raw content of the cell is written, not its truth value. A cell holding 7 appears as
    // "7", which lets a test tell it from a 1.
    for (int i = 0; i < list.Count(); ++i) text += std::to_string(*list.Get(i));
    return text;
}

std::unique_ptr<TLwBoolList> BoolsOf(const std::string& bits) {
    auto list = std::make_unique<TLwBoolList>();
    // A '1' adds a true cell and any other character a false one, each at the end, so the text and
    // the list have the same order.
    for (char bit : bits) bit == '1' ? list->AddTrue() : list->AddFalse();
    return list;
}

}  // namespace

TEST(TLwByte, ValueComparisonsAndClone) {
    TLwByte byte(200);
    const unsigned char lower = 7;
    EXPECT_EQ(byte.Value(), 200);
    EXPECT_EQ(*byte.ValuePtr(), 200);
    // The comparison has to be unsigned. Read as a signed char, 200 would be -56, and the result
    // would be -1.
    EXPECT_EQ(byte.CompareValue(lower), 1);
    EXPECT_EQ(TLwByte(lower).Compare(byte), -1);  // unsigned: 7 < 200
    EXPECT_EQ(byte.Compare(*byte.Clone()), 0);
    EXPECT_EQ(byte.SetValue(lower), 0);
    EXPECT_EQ(byte.Value(), 7);
    EXPECT_EQ(byte.Reset(), 0);
    EXPECT_EQ(byte.Value(), 0);
}

TEST(TLwByte, ToBoolListGivesEightBitsMostSignificantFirst) {
    // 0xA5 reads the same from both ends, so it cannot show a reversed order. The values 1, 0x80
    // and 2 can: reversed, 1 would give "10000000". ToInteger must then turn the eight cells back
    // into the byte, which ties the two conversions to one bit order.
    const struct {
        unsigned char Value;
        const char* Bits;
    } cases[] = {{0xA5, "10100101"}, {0, "00000000"}, {1, "00000001"}, {0x80, "10000000"}, {2, "00000010"},
                 {255, "11111111"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Bits);
        const auto bits = TLwByte(c.Value).ToBoolList();
        EXPECT_EQ(Bits(*bits), c.Bits);
        EXPECT_EQ(bits->ToInteger(), c.Value);
    }
}

TEST(TLwBoolList, ToIntegerReadsBinaryDigits) {
    // The first cell is the highest digit, and the result keeps the low 32 bits. Thirty-three ones
    // leave 4294967295, and a one followed by 32 zeros is 2 to the power of 32, of which nothing
    // remains. The empty list gives 0, and leading zeros change nothing.
    const struct {
        std::string Bits;
        std::uint32_t Value;
    } cases[] = {{"", 0},         {"1", 1},          {"10", 2}, {"01", 1}, {"11111111", 255},
                 {std::string(33, '1'), 4294967295u}, {"1" + std::string(32, '0'), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Bits);
        EXPECT_EQ(BoolsOf(c.Bits)->ToInteger(), c.Value);
    }
}

TEST(TLwBoolList, AddsAtBothEndsClonesAsZeroOrOneAndClears) {
    TLwBoolList list;
    EXPECT_TRUE(list.IsEmpty());
    // The list grows as "1", "10", "010" and "1010", so the two later calls put their cells in
    // front of the earlier ones.
    EXPECT_EQ(list.AddTrue(), 0);
    EXPECT_EQ(list.AddFalse(), 0);
    EXPECT_EQ(list.AddFirstFalse(), 0);
    EXPECT_EQ(list.AddFirstTrue(), 0);
    EXPECT_EQ(Bits(list), "1010");
    // The four cells have the indexes 0 to 3. The count itself and a negative index give null, so
    // a caller can test the pointer instead of the range.
    EXPECT_EQ(list.Get(4), nullptr);
    EXPECT_EQ(list.Get(-1), nullptr);
    *list.Get(1) = 7;  // a cell holding neither 0 nor 1
    // The clone rebuilds its cells from their truth values, so the 7 arrives as 1. Written out
    // directly, the original would read "1710".
    EXPECT_EQ(Bits(*list.Clone()), "1110");
    EXPECT_EQ(list.Clear(), 0);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.IsEmpty());
}

TEST(TLwByteList, EditsByIndexAndByValue) {
    // Result is what the operation returns and After the list it leaves. Both are checked, because
    // an operation that returns -1 must also leave the list as it was.
    struct TEditCase {
        const char* Name;
        std::vector<unsigned char> Before;
        std::function<int(TLwByteList&)> Edit;
        int Result;
        const char* After;
    };
    // The searches receive these objects, which are not in any list. They can match only by value,
    // not by address.
    const TLwByte one(1), three(3), five(5), nine(9);
    // Ranges include both ends: DeleteRange(1, 2) on 1,2,3,4 leaves 1,4. SwapRanges(0, 1, 3, 4)
    // exchanges 1,2 with 4,5 and leaves the 3 between them. For CollapseRuns a single item is not
    // a run, so 1,2,1 gives -1, while 5,5,5 keeps one 5.
    const TEditCase cases[] = {
        {"IndexOf finds the first", {4, 9, 7, 9}, [&](TLwByteList& l) { return l.IndexOf(nine); }, 1, "4,9,7,9"},
        {"IndexOf of a missing value", {4, 9, 7, 9}, [&](TLwByteList& l) { return l.IndexOf(three); }, -1, "4,9,7,9"},
        {"RemoveAll with adjacent items", {7, 5, 5, 7, 5}, [&](TLwByteList& l) { return l.RemoveAll(five); }, 0, "7,7"},
        {"RemoveAll of a missing value", {2, 3}, [&](TLwByteList& l) { return l.RemoveAll(one); }, -1, "2,3"},
        {"RemoveAll of every item", {5, 5}, [&](TLwByteList& l) { return l.RemoveAll(five); }, 0, ""},
        {"CollapseRuns of one run", {5, 5, 5}, [&](TLwByteList& l) { return l.CollapseRuns(five); }, 0, "5"},
        {"CollapseRuns keeps separate items", {7, 5, 5, 7, 5}, [&](TLwByteList& l) { return l.CollapseRuns(five); }, 0,
         "7,5,7,5"},
        {"CollapseRuns of several runs", {1, 1, 2, 1, 1, 1, 3}, [&](TLwByteList& l) { return l.CollapseRuns(one); }, 0,
         "1,2,1,3"},
        {"CollapseRuns without a run", {1, 2, 1}, [&](TLwByteList& l) { return l.CollapseRuns(one); }, -1, "1,2,1"},
        {"Delete", {1, 2, 3}, [](TLwByteList& l) { return l.Delete(1); }, 0, "1,3"},
        {"Delete at the count", {1, 2, 3}, [](TLwByteList& l) { return l.Delete(3); }, -1, "1,2,3"},
        {"Delete below 0", {1, 2, 3}, [](TLwByteList& l) { return l.Delete(-1); }, -1, "1,2,3"},
        {"DeleteRange", {1, 2, 3, 4}, [](TLwByteList& l) { return l.DeleteRange(1, 2); }, 0, "1,4"},
        {"DeleteRange of one item", {1, 2, 3}, [](TLwByteList& l) { return l.DeleteRange(2, 2); }, 0, "1,2"},
        {"DeleteRange ending before it starts", {1, 2, 3}, [](TLwByteList& l) { return l.DeleteRange(2, 1); }, -1,
         "1,2,3"},
        {"DeleteRange past the end", {1, 2, 3}, [](TLwByteList& l) { return l.DeleteRange(1, 3); }, -1, "1,2,3"},
        {"Insert", {1, 3}, [](TLwByteList& l) { return l.Insert(1, Byte(2)); }, 0, "1,2,3"},
        {"AddFirst", {2}, [](TLwByteList& l) { return l.AddFirst(Byte(1)); }, 0, "1,2"},
        {"Exchange", {1, 2, 3}, [](TLwByteList& l) { return l.Exchange(0, 2); }, 0, "3,2,1"},
        {"SwapRanges", {1, 2, 3, 4, 5}, [](TLwByteList& l) { return l.SwapRanges(0, 1, 3, 4); }, 0, "4,5,3,1,2"},
        {"Clear", {1, 2}, [](TLwByteList& l) { return l.Clear(); }, 0, ""},
    };
    for (const TEditCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto list = Bytes(c.Before);
        EXPECT_EQ(c.Edit(*list), c.Result);
        EXPECT_EQ(Values(*list), c.After);
    }
}

TEST(TLwByteList, FreesTheObjectsThatLeaveIt) {
    // The list, the operation and the list's end together leave no heap block behind: an
    // object that an operation drops without freeing it is still counted after the list's end
    // (which frees only the objects it still holds), one freed twice makes the count fall short.
    struct TDropCase {
        const char* Name;
        // The operation runs on the list 1,5,5,2. DeleteRange(0, 2) thus drops three objects,
        // CollapseRuns one, and the range 2 to 4 is rejected because the last index is 3.
        std::function<int(TLwByteList&)> Drop;
        int Result;
    };
    const TLwByte five(5);
    const TDropCase cases[] = {
        {"Delete", [](TLwByteList& l) { return l.Delete(1); }, 0},
        {"Delete rejected", [](TLwByteList& l) { return l.Delete(4); }, -1},
        {"RemoveAll", [&](TLwByteList& l) { return l.RemoveAll(five); }, 0},
        {"CollapseRuns", [&](TLwByteList& l) { return l.CollapseRuns(five); }, 0},
        {"DeleteRange", [](TLwByteList& l) { return l.DeleteRange(0, 2); }, 0},
        {"DeleteRange of one item", [](TLwByteList& l) { return l.DeleteRange(3, 3); }, 0},
        {"DeleteRange rejected", [](TLwByteList& l) { return l.DeleteRange(2, 4); }, -1},
        {"Clear", [](TLwByteList& l) { return l.Clear(); }, 0},
        {"TakeOver", [](TLwByteList& l) {
             // The second list ends inside this function, after its object 8 has passed to the
             // first. The count comes out even only if the first list freed its four old objects
             // and the second no longer frees the 8.
             TLwByteList other;
             other.Add(Byte(8));
             return l.TakeOver(other);
         }, 0},
        {"TakeOver of itself", [](TLwByteList& l) { return l.TakeOver(l); }, -1},
    };
    for (const TDropCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The count is taken before the list is built and again after the inner block has
        // destroyed it. The difference is stored before the checks, so memory that the checks use
        // themselves does not enter it.
        const long before = LiveAllocations();
        int result = 0;
        {
            const auto list = Bytes({1, 5, 5, 2});
            result = c.Drop(*list);
        }
        const long left = LiveAllocations() - before;
        EXPECT_EQ(result, c.Result);
        EXPECT_EQ(left, 0);
    }
}

TEST(TLwByteList, ARejectedInsertLeavesTheObjectWithTheCaller) {
    const auto list = Bytes({1});
    auto item = Byte(9);
    // The std::move only offers the object. The list takes it after accepting the index, and 5 is
    // beyond a list of one item, so the pointer must still hold its object afterwards.
    EXPECT_EQ(list->Insert(5, std::move(item)), -1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Value(), 9);
    EXPECT_EQ(list->Get(1), nullptr);
}

TEST(TLwByteList, MovesAndClonesWholeLists) {
    const auto list = Bytes({1, 2});
    const auto other = Bytes({3, 4});
    // The objects change lists and are not copied, which leaves the source empty but usable.
    EXPECT_EQ(list->AppendList(*other), 0);
    EXPECT_EQ(Values(*list), "1,2,3,4");
    EXPECT_TRUE(other->IsEmpty());

    const auto copy = list->Clone();
    copy->Get(0)->Reset();
    EXPECT_EQ(Values(*copy), "0,2,3,4");
    EXPECT_EQ(Values(*list), "1,2,3,4");  // new objects, not shared ones

    // TakeOver replaces the content and does not append: the copy held 0,2,3,4 before and holds
    // exactly the other list's items afterwards.
    EXPECT_EQ(copy->TakeOver(*list), 0);
    EXPECT_EQ(Values(*copy), "1,2,3,4");
    EXPECT_EQ(list->Count(), 0);

    // A list never takes itself over or appends itself: its objects stay.
    EXPECT_EQ(copy->TakeOver(*copy), -1);
    EXPECT_EQ(copy->AppendList(*copy), -1);
    EXPECT_EQ(Values(*copy), "1,2,3,4");
}
