// The pixels lock between a painter and the threads that read layers: readers share it, a
// writer has it alone, and whoever finds it taken waits until it is left. Built and run under
// ThreadSanitizer too.

#include "engine/ZTK.PixelsLock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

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
