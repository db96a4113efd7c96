#include <gtest/gtest.h>

#include "lib/TLwTypedList.h"

namespace {

struct stEntry {
    int Value;
};

}  // namespace

TEST(TLwTypedList, IsTheListItViewsWithItsItemsTyped) {
    stEntry a{1}, b{2}, c{3};
    TLwList list;
    list.Add(&a);
    TLwTypedList<stEntry> view(list);
    EXPECT_EQ(view.Add(&b), 0);
    view.Add(&c);

    // One list: what goes in through either side is seen through the other.
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(view.Count(), 3);
    EXPECT_EQ(view.ItemByPos(0), &a);
    EXPECT_EQ(list.ItemByPos(2), &c);
    EXPECT_EQ(view.ItemByPos(3), nullptr);
    EXPECT_EQ(view.ItemByPos(-1), nullptr);
    // The list's status codes and cursor rule.
    EXPECT_EQ(view.Delete(3), -1);
    EXPECT_EQ(view.Delete(0), 0);
    EXPECT_EQ(list.CursorIndex(), 0);
    EXPECT_EQ(view.ItemByPos(0)->Value, 2);
    EXPECT_EQ(view.Clear(), 0);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.CursorIndex(), -1);
}
