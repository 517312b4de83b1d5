// The pixels lock between a painter and the threads that read layers: readers share it, a
// writer has it alone, and whoever finds it taken waits until it is left. Built and run under
// ThreadSanitizer too, which also sees a plain write a reader could race with.

#include "engine/ZTK.PixelsLock.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>
#include <vector>

namespace {

// Waits until flag is set, yielding: the tests below see a thread blocked by its flag staying
// false, never by a time.
void AwaitPixelsLockFlag(const std::atomic<bool>& flag) {
  while (!flag.load()) std::this_thread::yield();
}

}  // namespace

TEST(ZTKPixelsLockThreads, ReadersShareItAndAWriterWaitsForTheLastOfThem) {
  std::atomic<bool> firstIn{false}, secondIn{false}, leave{false}, written{false};
  std::thread first([&] {
    const auto reading = TZTKPixelsLock::Read();
    firstIn = true;
    AwaitPixelsLockFlag(leave);
  });
  AwaitPixelsLockFlag(firstIn);
  std::thread second([&] {
    const auto reading = TZTKPixelsLock::Read();
    secondIn = true;
  });
  // A second reader gets in beside the first.
  AwaitPixelsLockFlag(secondIn);
  second.join();
  std::thread writer([&] {
    const auto writing = TZTKPixelsLock::Write();
    written = true;
  });
  for (int i = 0; i < 1000; ++i) std::this_thread::yield();
  EXPECT_FALSE(written.load());
  leave = true;
  first.join();
  writer.join();
  EXPECT_TRUE(written.load());
}

TEST(ZTKPixelsLockThreads, AReaderWaitsForTheWriter) {
  std::atomic<bool> read{false};
  std::thread reader;
  {
    const auto writing = TZTKPixelsLock::Write();
    reader = std::thread([&] {
      const auto reading = TZTKPixelsLock::Read();
      read = true;
    });
    for (int i = 0; i < 1000; ++i) std::this_thread::yield();
    EXPECT_FALSE(read.load());
  }
  reader.join();
  EXPECT_TRUE(read.load());
}

TEST(ZTKPixelsLockThreads, AReaderReadsAgainInsideItsReadWhileAWriterWaits) {
  std::atomic<bool> waiting{false}, written{false};
  std::thread writer;
  {
    const auto reading = TZTKPixelsLock::Read();
    writer = std::thread([&] {
      waiting = true;
      const auto writing = TZTKPixelsLock::Write();
      written = true;
    });
    AwaitPixelsLockFlag(waiting);
    for (int i = 0; i < 1000; ++i) std::this_thread::yield();
    // A render that samples a layer takes the lock again: it must not wait for the writer,
    // which waits for it.
    const auto again = TZTKPixelsLock::Read();
    EXPECT_FALSE(written.load());
  }
  writer.join();
  EXPECT_TRUE(written.load());
}

// Plain memory changed under the write lock and read under the read lock, by many threads at
// once: a reader sees every write whole, writers never overlap, and readers that follow one
// another without pause do not keep the writers out (the case would not end).
TEST(ZTKPixelsLockStress, ReadersSeeEveryWriteWholeAndWritersTakeTurns) {
  constexpr int Writers = 2, Readers = 4, Writes = 2000;
  std::array<uint32_t, 64> pixels{};
  uint64_t count = 0;
  std::atomic<int32_t> writing{Writers};
  std::atomic<int64_t> torn{0}, reads{0};
  std::vector<std::thread> threads;
  for (int w = 0; w < Writers; ++w)
    threads.emplace_back([&] {
      for (int i = 0; i < Writes; ++i) {
        const auto hold = TZTKPixelsLock::Write();
        ++count;
        for (uint32_t& pixel : pixels) pixel = uint32_t(count);
      }
      --writing;
    });
  for (int r = 0; r < Readers; ++r)
    threads.emplace_back([&] {
      do {
        const auto hold = TZTKPixelsLock::Read();
        for (const uint32_t pixel : pixels)
          if (pixel != pixels[0]) ++torn;
        ++reads;
      } while (writing.load() > 0);
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(count, uint64_t(Writers) * Writes);
  EXPECT_EQ(torn.load(), 0);
  EXPECT_GT(reads.load(), 0);
}
