/*
 * Checks that an event starts unset, stays set through repeated waits until it is reset, and
 * releases two waiting threads.
 */
#include "core/base/Core.SyncObjects.h"

#include <gtest/gtest.h>

#include <thread>

TEST(SyncEvent, StartsUnsignalledAndTimesOut) {
  TEvent event;
  EXPECT_FALSE(event.IsSet());
  EXPECT_EQ(event.WaitFor(0), TWaitResult::wrTimeout);
  EXPECT_EQ(event.WaitFor(5), TWaitResult::wrTimeout);
}

TEST(SyncEvent, StaysSetUntilReset) {
  TEvent event;
  event.SetEvent();
  EXPECT_EQ(event.WaitFor(0), TWaitResult::wrSignaled);
  EXPECT_EQ(event.WaitFor(WaitInfinite), TWaitResult::wrSignaled);
  event.ResetEvent();
  EXPECT_EQ(event.WaitFor(0), TWaitResult::wrTimeout);
}

TEST(SyncEvent, ReleasesEveryWaiter) {
  TEvent event;
  TWaitResult first = TWaitResult::wrTimeout, second = TWaitResult::wrTimeout;
  std::thread a([&] { first = event.WaitFor(WaitInfinite); });
  std::thread b([&] { second = event.WaitFor(60000); });
  // The threads may not be waiting yet; a late one still returns at once because the event stays
  // set.
  event.SetEvent();
  // first and second may be read only after the joins.
  a.join();
  b.join();
  EXPECT_EQ(first, TWaitResult::wrSignaled);
  EXPECT_EQ(second, TWaitResult::wrSignaled);
}
