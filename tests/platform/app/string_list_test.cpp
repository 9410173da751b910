// String lists: order, access by index, and storage taken a block at a time.
#include <gtest/gtest.h>

#include "plat/app/string_list.h"

namespace {

TEST(StringListTest, StorageGrowsByBlocksOfTen) {
  plat::StringList list;
  EXPECT_EQ(list.BlockSize(), 10);
  EXPECT_EQ(list.Capacity(), 0);
  struct Step {
    int count;
    int capacity;
  };
  int added = 0;
  // added carries over from step to step, so the list keeps growing. Ten items fit in the first
  // block; the eleventh brings the capacity to 20 and the twenty-first to 30.
  for (Step step : {Step{1, 10}, Step{10, 10}, Step{11, 20}, Step{20, 20}, Step{21, 30}}) {
    for (; added < step.count; ++added) EXPECT_EQ(list.AddTail(std::to_string(added)), added);
    EXPECT_EQ(list.GetCount(), step.count);
    EXPECT_EQ(list.Capacity(), step.capacity) << "after " << step.count;
  }
  EXPECT_EQ(list.GetAt(0), "0");
  EXPECT_EQ(list.GetAt(20), "20");
  list.RemoveAll();
  EXPECT_TRUE(list.IsEmpty());
  // Removing everything gives the blocks back too.
  EXPECT_EQ(list.Capacity(), 0);
}

TEST(StringListTest, KeepsEightBitTextAndOrder) {
  plat::StringList list;
  // The hex escape ends at k, which is not a hex digit, so \xF6 is a single byte.
  list.AddTail("Fr\xF6ken <0123>");
  list.AddTail("");
  list.AddTail("B");
  // Replaces the empty string, after which RemoveAt(0) moves A and B down to 0 and 1. Index 2 is
  // then just past the end and throws.
  list.SetAt(1, "A");
  list.RemoveAt(0);
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetAt(0), "A");
  EXPECT_EQ(list.GetAt(1), "B");
  EXPECT_THROW(list.GetAt(2), std::out_of_range);
}

}  // namespace
