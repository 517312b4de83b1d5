/*
 * Checks the store that keeps a block of bytes per filter name: which sizes it takes, that a read
 * or lookup must name the exact stored size, and that the total follows every replacement and
 * removal.
 */
#include "plugins/Velmira.PluginHost.FilterData.h"

#include <gtest/gtest.h>

TEST(PluginHostFilterData, SizesFromOneTo8192) {
  TPluginHostFilterData store;
  // The order of the cases matters: the second "a" replaces the first, so 8192 bytes remain and
  // not 8193. The refused names must leave nothing behind.
  struct TCase {
    const char* name;
    uint32_t size;
    bool added;
  } const cases[] = {{"a", 1, true},     {"a", 8192, true}, {"b", 8193, false},
                     {"b", 0, false},    {"", 16, false},   {"c", 0xFFFFFFFFu, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " " << c.size);
    EXPECT_EQ(store.Add(c.name, c.size), c.added);
  }
  EXPECT_EQ(store.Size("a"), 8192u);
  EXPECT_EQ(store.Size("b"), 0u);
  EXPECT_EQ(store.Size(""), 0u);
  EXPECT_EQ(store.TotalSize(), 8192u);
  EXPECT_NE(store.Get("a", 8192), nullptr);
  EXPECT_EQ(store.Get("a", 1), nullptr);
  EXPECT_EQ(store.Get("z", 8192), nullptr);
  EXPECT_EQ(store.Get("a", 0), nullptr);
}

TEST(PluginHostFilterData, WriteReplacesAndReadCopiesExactSizes) {
  TPluginHostFilterData store;
  const uint8_t bytes[4] = {1, 2, 3, 4};
  EXPECT_TRUE(store.Write("f", bytes, 4));
  EXPECT_TRUE(store.Write("g", bytes, 2));
  uint8_t back[4] = {};
  EXPECT_TRUE(store.Read("f", back, 4));
  EXPECT_EQ(back[3], 4);
  // Replaces the four bytes of "f" with the three starting at value 2. The total then is 3 + 2 =
  // 5, and the refused null write below must not change it.
  EXPECT_TRUE(store.Write("f", bytes + 1, 3));
  EXPECT_FALSE(store.Read("f", back, 4));
  EXPECT_TRUE(store.Read("f", back, 3));
  EXPECT_EQ(back[0], 2);
  EXPECT_FALSE(store.Write("f", nullptr, 3));
  EXPECT_FALSE(store.Read("f", nullptr, 3));
  EXPECT_EQ(store.TotalSize(), 5u);
}

TEST(PluginHostFilterData, RemoveDropsOnlyThatBlock) {
  TPluginHostFilterData store;
  const uint8_t bytes[2] = {1, 2};
  ASSERT_TRUE(store.Write("f", bytes, 2));
  ASSERT_TRUE(store.Write("g", bytes, 1));
  EXPECT_TRUE(store.Remove("f"));
  EXPECT_FALSE(store.Remove("f"));
  EXPECT_FALSE(store.Remove(""));
  EXPECT_EQ(store.Size("f"), 0u);
  EXPECT_EQ(store.Get("f", 2), nullptr);
  EXPECT_EQ(store.Size("g"), 1u);
  EXPECT_EQ(store.TotalSize(), 1u);
}
