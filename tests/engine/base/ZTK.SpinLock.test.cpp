/*
 * Checks that TZTKSpinLock excludes others, the holder's own thread included, that its guard lets
 * go on each way out of a scope, and that waiting for the lock doesn't take it. TryLock serves as
 * the probe: it fails while the lock is held, and when it succeeds the test has to unlock again.
 */
#include "engine/base/ZTK.SpinLock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

TEST(ZTKSpinLock, TryLockFailsWhileHeldAndSucceedsAfterUnlock) {
  TZTKSpinLock lock;
  ASSERT_TRUE(lock.TryLock());
  EXPECT_FALSE(lock.TryLock());  // not re-entrant, even for the same thread
  lock.Unlock();
  EXPECT_TRUE(lock.TryLock());
  lock.Unlock();
}

TEST(ZTKSpinLock, GuardReleasesOnScopeExit) {
  TZTKSpinLock lock;
  {
    TZTKSpinLockGuard guard(lock);
    EXPECT_FALSE(lock.TryLock());
  }
  EXPECT_TRUE(lock.TryLock());
  lock.Unlock();
}

TEST(ZTKSpinLock, GuardReleasesWhenAnExceptionLeavesTheScope) {
  TZTKSpinLock lock;
  try {
    TZTKSpinLockGuard guard(lock);
    throw 1;
  } catch (int) {
  }
  EXPECT_TRUE(lock.TryLock());
  lock.Unlock();
}

TEST(ZTKSpinLockThreads, ProtectsANonAtomicCounterAcrossThreads) {
  TZTKSpinLock lock;
  long counter = 0;
  constexpr int Threads = 8, Rounds = 5000;
  {
    std::vector<std::jthread> threads;
    for (int t = 0; t < Threads; ++t) {
      threads.emplace_back([&] {
        for (int i = 0; i < Rounds; ++i) {
          TZTKSpinLockGuard guard(lock);
          // The counter is a plain long, so without the guard increments would be lost and the
          // total would fall short of 8 * 5000 = 40000.
          ++counter;
        }
      });
    }
  }
  EXPECT_EQ(counter, long(Threads) * Rounds);
}

TEST(ZTKSpinLockThreads, WaitWhileLockedReturnsOnceTheHolderLeavesWithoutTakingTheLock) {
  TZTKSpinLock lock;
  lock.WaitWhileLocked();  // free: returns at once
  lock.Lock();
  std::atomic<bool> released{false};
  std::thread holder([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Set before Unlock, so whoever sees the lock free also sees the flag set.
    released = true;
    lock.Unlock();
  });
  lock.WaitWhileLocked();
  EXPECT_TRUE(released);
  EXPECT_TRUE(lock.TryLock());
  lock.Unlock();
  holder.join();
}
