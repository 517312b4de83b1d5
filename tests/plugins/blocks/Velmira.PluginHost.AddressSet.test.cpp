#include "plugins/blocks/Velmira.PluginHost.AddressSet.h"

#include "plugins/blocks/Velmira.PluginHost.RecordStore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Addresses as the handle tables make them: records of one size side by side in a store.
struct TAddressSetRecords {
  explicit TAddressSetRecords(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
      Items.push_back(Store.Allocate(136, 8));
  }
  const void* operator[](std::size_t i) const { return Items[i]; }
  TPluginRecordStore Store;
  std::vector<const void*> Items;
};

}  // namespace

TEST(PluginAddressSet, FindsWhatWasInsertedThroughEveryGrowthAndNothingElse) {
  TPluginAddressSet set;
  const TAddressSetRecords records(5000);
  const TAddressSetRecords strangers(500);
  EXPECT_FALSE(set.Contains(records[0])) << "an empty set";
  EXPECT_FALSE(set.Contains(nullptr));
  for (std::size_t i = 0; i < 5000; ++i) {
    set.Insert(records[i]);
    // Every table size from the first to the last is searched once it is published.
    if ((i & (i + 1)) == 0 || i == 4999) {
      for (std::size_t j = 0; j <= i; ++j)
        ASSERT_TRUE(set.Contains(records[j])) << j << " after " << i;
    }
  }
  EXPECT_EQ(set.Count(), 5000u);
  for (std::size_t i = 0; i < 500; ++i)
    EXPECT_FALSE(set.Contains(strangers[i]));
  // Addresses inside a record, as a plug-in may pass, are not the record.
  EXPECT_FALSE(set.Contains(static_cast<const char*>(records[7]) + 8));
  set.Insert(nullptr);
  set.Insert(records[3]);
  EXPECT_EQ(set.Count(), 5000u) << "null and repeats are not counted";
  EXPECT_FALSE(set.Contains(nullptr));
}

TEST(PluginAddressSet, ClearForgetsEverythingAndTheSetServesAgain) {
  TPluginAddressSet set;
  const TAddressSetRecords records(300);
  for (std::size_t i = 0; i < 300; ++i)
    set.Insert(records[i]);
  set.Clear();
  EXPECT_EQ(set.Count(), 0u);
  for (std::size_t i = 0; i < 300; ++i)
    EXPECT_FALSE(set.Contains(records[i]));
  set.Insert(records[299]);
  EXPECT_TRUE(set.Contains(records[299]));
  EXPECT_FALSE(set.Contains(records[0]));
}

TEST(PluginAddressSet, SearchesBesideTheWriterFindEveryAddressInsertedBeforeThey) {
  TPluginAddressSet set;
  const TAddressSetRecords records(20000);
  // The first hundred are in before the readers start; the rest arrive while they search,
  // through several growths of the table.
  for (std::size_t i = 0; i < 100; ++i)
    set.Insert(records[i]);
  std::atomic<std::size_t> published{100};
  std::atomic<int32_t> missed{0};
  std::atomic<bool> done{false};
  std::vector<std::thread> readers;
  for (int t = 0; t < 4; ++t)
    readers.emplace_back([&] {
      while (!done.load(std::memory_order_acquire)) {
        const std::size_t known = published.load(std::memory_order_acquire);
        for (std::size_t i = 0; i < known; i += 37) {
          if (!set.Contains(records[i]))
            ++missed;
        }
      }
    });
  for (std::size_t i = 100; i < 20000; ++i) {
    set.Insert(records[i]);
    published.store(i + 1, std::memory_order_release);
  }
  done.store(true, std::memory_order_release);
  for (std::thread& reader : readers)
    reader.join();
  EXPECT_EQ(missed.load(), 0);
  EXPECT_EQ(set.Count(), 20000u);
}
