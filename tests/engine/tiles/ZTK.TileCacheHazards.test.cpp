/*
 * Checks the records through which a thread keeps others from freeing what it still uses. A thread
 * gets its record from Mine, announces an address in it and later clears it; WaitUntilFree on that
 * address must hold until then, while another address passes at once. Records must return when
 * their thread ends, and threads alive together must not share one.
 */
#include "engine/tiles/ZTK.TileCacheHazards.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

TEST(ZTKTileHazardThreads, AFreeWaitsWhileAnotherThreadAnnouncesTheRecord) {
  int record = 0;
  int other = 0;
  std::atomic<bool> announced{false};
  std::atomic<bool> release{false};
  std::thread reader([&] {
    TZTKTileHazard* hazard = TZTKTileHazard::Mine();
    ASSERT_NE(hazard, nullptr);
    hazard->Announce(TZTKTileHazard::Tile, &record);
    announced = true;
    while (!release) {
      std::this_thread::yield();
    }
    hazard->Clear();
  });
  while (!announced) {
    std::this_thread::yield();
  }
  TZTKTileHazard::WaitUntilFree(&other);  // another record: no wait
  std::atomic<bool> freed{false};
  std::thread freer([&] {
    TZTKTileHazard::WaitUntilFree(&record);
    freed = true;
  });
  // Gives the freer time to return wrongly; release must stay unset until freed has been checked,
  // or the wait could end rightly.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(freed);
  release = true;
  freer.join();
  reader.join();
  EXPECT_TRUE(freed);
}

TEST(ZTKTileHazardThreads, AnEndedThreadGivesItsRecordBack) {
  // Far more threads than records, one after the other: each finds one free.
  for (int i = 0; i < 1000; ++i) {
    std::thread([] {
      TZTKTileHazard* hazard = TZTKTileHazard::Mine();
      ASSERT_NE(hazard, nullptr);
      EXPECT_EQ(TZTKTileHazard::Mine(), hazard);
    }).join();
  }
}

TEST(ZTKTileHazardThreads, ThreadsAtOnceHaveRecordsOfTheirOwn) {
  constexpr int Threads = 16;
  std::vector<TZTKTileHazard*> mine(Threads);
  std::atomic<int> ready{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < Threads; ++i) {
    threads.emplace_back([&, i] {
      mine[std::size_t(i)] = TZTKTileHazard::Mine();
      ++ready;
      // Keeps all 16 threads alive until each has its record: one ending early would give its
      // record back, and a later thread could rightly get the same address.
      while (ready < Threads) {
        std::this_thread::yield();
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  for (int i = 0; i < Threads; ++i) {
    ASSERT_NE(mine[std::size_t(i)], nullptr);
    for (int j = 0; j < i; ++j) {
      EXPECT_NE(mine[std::size_t(i)], mine[std::size_t(j)]);
    }
  }
}

}  // namespace
