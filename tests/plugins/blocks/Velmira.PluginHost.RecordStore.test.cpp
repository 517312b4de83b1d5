#include "plugins/blocks/Velmira.PluginHost.RecordStore.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <new>
#include <vector>

namespace {

struct TRecordSize {
  std::size_t Size;
  std::size_t Alignment;
};

// The sizes of the records the host issues, and odd ones.
constexpr TRecordSize RecordSizes[] = {{40, 1}, {136, 8}, {280, 8}, {312, 8}, {1, 1}, {24, 16}, {4000, 64}};

std::size_t PageSize() {
  return std::size_t(sysconf(_SC_PAGESIZE));
}

// How many of the pages of [address, address + size) the system holds memory for.
std::size_t ResidentPages(const void* address, std::size_t size) {
  const std::size_t page = PageSize();
  const uintptr_t first = reinterpret_cast<uintptr_t>(address) & ~(page - 1);
  const std::size_t pages = (reinterpret_cast<uintptr_t>(address) + size - first + page - 1) / page;
  std::vector<unsigned char> resident(pages);
  EXPECT_EQ(mincore(reinterpret_cast<void*>(first), pages * page, resident.data()), 0);
  return std::size_t(std::count_if(resident.begin(), resident.end(), [](unsigned char r) { return r & 1; }));
}

}  // namespace

TEST(PluginRecordStore, NoAddressIsGivenTwiceThroughReleasesAndReservations) {
  TPluginRecordStore store;
  // Each record's range, by its first byte.
  std::map<uintptr_t, std::size_t> given;
  std::size_t count = 0;
  // Calls of a few records, and calls that fill more than one reservation.
  for (int call = 0; call < 60; ++call) {
    const std::size_t records = call % 20 == 7 ? TPluginRecordStore::MaxSize() / 400 : std::size_t(call % 5);
    for (std::size_t i = 0; i < records; ++i, ++count) {
      const TRecordSize kind = RecordSizes[(i + std::size_t(call)) % std::size(RecordSizes)];
      auto* record = static_cast<unsigned char*>(store.Allocate(kind.Size, kind.Alignment));
      const auto address = reinterpret_cast<uintptr_t>(record);
      ASSERT_EQ(address % kind.Alignment, 0u) << call << " " << i;
      ASSERT_TRUE(std::all_of(record, record + kind.Size, [](unsigned char b) { return b == 0; })) << call;
      std::memset(record, 0xA5, kind.Size);
      ASSERT_TRUE(given.emplace(address, kind.Size).second) << "given twice in call " << call;
    }
    store.Release();
  }
  // No two records overlap either.
  uintptr_t end = 0;
  for (const auto& [address, size] : given) {
    ASSERT_GE(address, end);
    end = address + size;
  }
  EXPECT_EQ(given.size(), count);
}

TEST(PluginRecordStore, ReleasedRecordsGiveTheirPagesBackAndTheNextRecordsFollowThem) {
  TPluginRecordStore store;
  auto* first = static_cast<unsigned char*>(store.Allocate(280, 8));
  std::memset(first, 1, 280);
  unsigned char* last = first;
  for (int i = 0; i < 99; ++i) {
    last = static_cast<unsigned char*>(store.Allocate(280, 8));
    std::memset(last, 1, 280);
  }
  unsigned char* end = last + 280;
  const std::size_t whole = std::size_t(end - first) / PageSize();
  ASSERT_GT(whole, 2u);
  EXPECT_GE(ResidentPages(first, std::size_t(end - first)), whole);
  store.Release();
  // Only the page the next records begin on is kept.
  EXPECT_LE(ResidentPages(first, std::size_t(end - first)), 1u);
  // Releases without records in between release nothing, and waste no address space.
  store.Release();
  store.Release();
  EXPECT_EQ(store.Allocate(40, 1), end);
}

TEST(PluginRecordStore, ARecordLargerThanAReservationIsRefused) {
  TPluginRecordStore store;
  EXPECT_THROW(store.Allocate(TPluginRecordStore::MaxSize() + 1, 8), std::bad_alloc);
  void* largest = store.Allocate(TPluginRecordStore::MaxSize(), 8);
  void* next = store.Allocate(8, 8);
  EXPECT_NE(largest, nullptr);
  EXPECT_TRUE(next < largest || next >= static_cast<std::byte*>(largest) + TPluginRecordStore::MaxSize());
}
