/*
 * Checks the answers on whether enough memory is available and whether an image size is supported.
 * The memory tests mostly use fake figures, which make free memory and disk exact numbers and
 * record each reservation asked for. A check compares the requirement with the figure of the
 * chosen kind, also needs enough free disk, and asks for a reservation when physical memory falls
 * short. Log capture covers the refusals, and one test replaces the fake with the real memory
 * manager.
 */
#include "app/services/Velmira.Check.h"

#include "tests/app/services/LogLines.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

class TFakeFigures : public ICheckMemoryFigures {
public:
  // Disk starts at 1 TiB, so tests that are not about the disk do not fail because of it. Memory
  // starts at 0 and has to be set by the test.
  int64_t Physical = 0, Virtual = 0, Disk = int64_t(1) << 40;
  std::vector<int64_t> Reserved;
  int64_t AvailableFreeMemory(TZTKMemoryManagerMemory memory) override {
    // Any kind other than Physical gets the virtual figure.
    return memory == TZTKMemoryManagerMemory::Physical ? Physical : Virtual;
  }
  int64_t FreeDisk() override { return Disk; }
  // Keeps the requests in order and leaves the figures as they are, so a reservation does not
  // change a later answer.
  void ReserveMemory(int64_t bytes) override { Reserved.push_back(bytes); }
};

constexpr int64_t MiBytes = int64_t(1) << 20;

struct TMemoryCase {
  const char* Name;
  TCheckMemory Memory;
  int64_t Required;
  int64_t Disk;
  bool Ok;
  std::vector<int64_t> Reserved;
};

class CheckMemory : public testing::TestWithParam<TMemoryCase> {};

TEST_P(CheckMemory, AnswersAndReserves) {
  auto figures = std::make_shared<TFakeFigures>();
  // The two figures differ so that reading the wrong one shows: a physical requirement of 1000 MiB
  // must fail, but would pass against 3000 MiB.
  figures->Physical = 1000 * MiBytes;
  figures->Virtual = 3000 * MiBytes;
  figures->Disk = GetParam().Disk;
  TCheck check(figures);
  EXPECT_EQ(check.IsMemoryOk(GetParam().Memory, GetParam().Required), GetParam().Ok);
  EXPECT_EQ(figures->Reserved, GetParam().Reserved);
}

// The requirement must be strictly below what is available: 3000 MiB less one byte passes and 3000
// MiB fails. The free disk limit is inclusive, so exactly 15 MiB passes, and it applies to both
// kinds of memory. Only a physical shortfall is reserved: 12345 bytes too many reserve 12345,
// while an exact match is refused with nothing to reserve.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckMemory,
    testing::Values(TMemoryCase{"VirtualBelow", TCheckMemory::Virtual, 3000 * MiBytes - 1, 100 * MiBytes, true, {}},
                    TMemoryCase{"VirtualAtAvailable", TCheckMemory::Virtual, 3000 * MiBytes, 100 * MiBytes, false, {}},
                    TMemoryCase{"PhysicalBelow", TCheckMemory::Physical, 10, 100 * MiBytes, true, {}},
                    TMemoryCase{"PhysicalAtAvailable", TCheckMemory::Physical, 1000 * MiBytes, 100 * MiBytes,
                                false, {}},
                    TMemoryCase{"PhysicalAboveReservesTheShortfall", TCheckMemory::Physical, 1000 * MiBytes + 12345,
                                100 * MiBytes, false, {12345}},
                    TMemoryCase{"DiskAtTheMinimum", TCheckMemory::Virtual, 1, 15 * MiBytes, true, {}},
                    TMemoryCase{"DiskBelowTheMinimum", TCheckMemory::Virtual, 1, 15 * MiBytes - 1, false, {}},
                    TMemoryCase{"DiskBelowTheMinimumPhysical", TCheckMemory::Physical, 1, 0, false, {}}),
    [](const testing::TestParamInfo<TMemoryCase>& info) { return std::string(info.param.Name); });

TEST(Check, AFailedMemoryCheckIsLogged) {
  TLogLines log;
  auto figures = std::make_shared<TFakeFigures>();
  figures->Virtual = 100;
  TCheck check(figures);
  EXPECT_FALSE(check.IsMemoryOk(TCheckMemory::Virtual, 200));
  EXPECT_TRUE(log.Contains(QStringLiteral("{TCheck} Not enough memory available: 200 > 100")));
}

TEST(Check, AHugeShortfallDoesNotOverflow) {
  auto figures = std::make_shared<TFakeFigures>();
  // The shortfall would be the largest int64_t minus -10, which is 10 more than the type can hold.
  // The reservation must stop at the largest value instead of wrapping to a negative one.
  figures->Physical = -10;
  TCheck check(figures);
  EXPECT_FALSE(check.IsMemoryOk(TCheckMemory::Physical, std::numeric_limits<int64_t>::max()));
  // Stops the test here if nothing was reserved, since the next line reads element 0.
  ASSERT_EQ(figures->Reserved.size(), 1u);
  EXPECT_EQ(figures->Reserved[0], std::numeric_limits<int64_t>::max());
}

struct TSizeCase {
  int32_t Width, Height;
  bool Ok;
};

class CheckSize : public testing::TestWithParam<TSizeCase> {};

TEST_P(CheckSize, AcceptsOneTo25000) {
  TCheck check(std::make_shared<TFakeFigures>());
  EXPECT_EQ(check.IsSizeOk(GetParam().Width, GetParam().Height), GetParam().Ok);
}

// Both limits are inclusive and apply to each side separately: 25001 x 1 is refused although it
// has far fewer pixels than the accepted 25000 x 25000.
INSTANTIATE_TEST_SUITE_P(Cases, CheckSize,
                         testing::Values(TSizeCase{25000, 25000, true}, TSizeCase{1, 1, true}, TSizeCase{0, 10, false},
                                         TSizeCase{10, 0, false}, TSizeCase{25001, 1, false},
                                         TSizeCase{1, 25001, false}, TSizeCase{-5, 10, false}));

TEST(Check, AnUnsupportedSizeIsLogged) {
  TLogLines log;
  TCheck check(std::make_shared<TFakeFigures>());
  check.IsSizeOk(25001, 1);
  EXPECT_TRUE(log.Contains(QStringLiteral("{TCheck} Unsupported size: 25001x1")));
}

// Over the real memory manager: a budget with nothing in use is all available RAM.
TEST(Check, ReadsTheEnginesMemoryManager) {
  auto manager = std::make_shared<TZTKMemoryManager>();
  manager->SetMaxMemoryByte(64 * MiBytes);
  TCheck check(manager);
  // The comparison is as strict here as with the fake: one byte under the 64 MiB budget passes,
  // the whole budget does not.
  EXPECT_TRUE(check.IsMemoryOk(TCheckMemory::Physical, 64 * MiBytes - 1));
  EXPECT_FALSE(check.IsMemoryOk(TCheckMemory::Physical, 64 * MiBytes));
}

} // namespace
