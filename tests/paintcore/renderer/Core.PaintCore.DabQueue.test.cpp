#include "paintcore/renderer/Core.PaintCore.DabQueue.h"

#include "engine/base/ZTK.Executor.h"

#include <gtest/gtest.h>

#pragma push_macro("emit")
#undef emit
#include <oneapi/tbb/global_control.h>
#pragma pop_macro("emit")

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <numeric>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

int64_t FloorMod(int64_t a, int64_t b) { return ((a % b) + b) % b; }

// Waits until ready() holds, for at most 10 s; whether it holds.
template <class F>
bool WaitUntil(F ready) {
  const auto start = std::chrono::steady_clock::now();
  while (!ready() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
    std::this_thread::sleep_for(std::chrono::microseconds(20));
  return ready();
}

// Many passes over random block ranges, as a stroke's dabs come, with the members changing
// between strokes: every block sees the passes that cover it, each once and in their order;
// no member runs two blocks at once; done runs once per pass, after
// its bodies; onBusy and onIdle alternate, each busy spell holding the passes posted in it.
TEST(PaintCoreDabQueueStress, EveryBlockSeesItsPassesInOrder) {
  struct TCase {
    int32_t Members, Passes;
    int64_t Low, High, Span;
  };
  const TCase cases[] = {{2, 300, -5, 5, 4},   {3, 200, -40, 40, 30}, {5, 200, 0, 3, 2},
                         {8, 300, -100, 20, 60}, {7, 100, 1000, 1010, 9}, {4, 50, -3, -1, 0},
                         {3, 60, -200, 0, 150}};
  enum class TEvent { Busy, Done, Idle };
  struct TRecord {
    TEvent Event;
    int32_t Pass;
  };
  std::mutex eventsLock;
  std::vector<TRecord> events;
  int32_t posting = 0;
  TPaintCoreDabQueue queue(
      [&] {
        const std::lock_guard lock(eventsLock);
        events.push_back({TEvent::Busy, posting});
      },
      [&] {
        const std::lock_guard lock(eventsLock);
        events.push_back({TEvent::Idle, -1});
      });
  std::mt19937 random(19);
  for (int round = 0; round < 2; ++round) {
    for (const TCase& c : cases) {
      SCOPED_TRACE(testing::Message() << c.Members << " members over " << c.Low << " .. " << c.High << ", round "
                                      << round);
      const int64_t base = c.Low;
      std::vector<std::vector<int32_t>> logs(std::size_t(c.High + c.Span - base + 1));
      std::vector<std::vector<int32_t>> expected(logs.size());
      const auto bodies = std::make_unique<std::atomic<int32_t>[]>(std::size_t(c.Passes));
      const auto dones = std::make_unique<std::atomic<int32_t>[]>(std::size_t(c.Passes));
      const auto busy = std::make_unique<std::atomic<int32_t>[]>(std::size_t(c.Members + 1));
      std::atomic<bool> overlapped{false}, misplaced{false}, early{false};
      events.clear();
      for (int32_t pass = 0; pass < c.Passes; ++pass) {
        const int64_t first = std::uniform_int_distribution<int64_t>(c.Low, c.High)(random);
        const int64_t last = first + std::uniform_int_distribution<int64_t>(-1, c.Span)(random);
        for (int64_t block = first; block <= last; ++block) expected[std::size_t(block - base)].push_back(pass);
        posting = pass;
        queue.Post(
            first, last, c.Members,
            [&, pass](int32_t member, int64_t block) {
              if (member < 0 || member > c.Members) {
                misplaced = true;
                return;
              }
              if (busy[std::size_t(member)].fetch_add(1) != 0) overlapped = true;
              logs[std::size_t(block - base)].push_back(pass);
              bodies[std::size_t(pass)].fetch_add(1);
              busy[std::size_t(member)].fetch_sub(1);
            },
            [&, pass, count = last - first + 1] {
              if (bodies[std::size_t(pass)].load() != count) early = true;
              dones[std::size_t(pass)].fetch_add(1);
              const std::lock_guard lock(eventsLock);
              events.push_back({TEvent::Done, pass});
            });
        if (random() % 64 == 0) queue.Settle();
      }
      queue.Settle();
      EXPECT_EQ(queue.InFlight(), 0);
      EXPECT_FALSE(misplaced);
      EXPECT_FALSE(overlapped);
      EXPECT_FALSE(early);
      EXPECT_EQ(logs, expected);
      for (int32_t pass = 0; pass < c.Passes; ++pass) EXPECT_EQ(dones[std::size_t(pass)].load(), 1) << pass;
      // Busy (first pass), the dones of passes posted from it on, idle; again.
      int32_t spellFirst = -1, nextPass = 0;
      for (const TRecord& record : events) {
        if (record.Event == TEvent::Busy) {
          EXPECT_EQ(spellFirst, -1);
          EXPECT_EQ(record.Pass, nextPass);
          spellFirst = record.Pass;
        } else if (record.Event == TEvent::Done) {
          EXPECT_GE(spellFirst, 0);
          EXPECT_GE(record.Pass, spellFirst);
          nextPass = std::max(nextPass, record.Pass + 1);
        } else {
          EXPECT_GE(spellFirst, 0);
          spellFirst = -1;
        }
      }
      EXPECT_EQ(spellFirst, -1);
      EXPECT_EQ(nextPass, c.Passes);
    }
    // A stroke's end sends the helpers away; the next post calls them again.
    queue.Disband();
  }
}

// A pool whose one worker is kept busy starts no helper: the waiting threads run every
// member's blocks themselves, in a post that finds the ring full and in settling.
TEST(PaintCoreDabQueueStress, WaitingThreadsRunTheBlocksWithoutHelpers) {
  const tbb::global_control alone(tbb::global_control::max_allowed_parallelism, 1);
  EXPECT_EQ(TPaintCoreDabQueue::Members(), 0);
  // The pool still runs tasks posted to it on one worker: this one holds it. The thread
  // sanitizer's build starts its helpers as threads of their own, and cannot see oneTBB's
  // own synchronisation: there the helpers run, and the test checks the same outcome.
  std::atomic<int32_t> sitter{3};
#ifndef __SANITIZE_THREAD__
  sitter = 0;
  ZTKThreadPool().enqueue([&sitter] {
    sitter = 1;
    while (sitter.load() == 1) std::this_thread::yield();
    sitter = 3;
  });
  while (sitter.load() != 1) std::this_thread::yield();
#endif
  int32_t busySpells = 0, idleSpells = 0;
  std::atomic<int32_t> dones{0};
  std::vector<std::vector<int32_t>> logs(12);
  TPaintCoreDabQueue queue([&] { ++busySpells; }, [&] { ++idleSpells; });
  const int32_t passes = 3 * TPaintCoreDabQueue::Capacity;
  for (int32_t pass = 0; pass < passes; ++pass)
    queue.Post(
        0, 11, 4, [&, pass](int32_t, int64_t block) { logs[std::size_t(block)].push_back(pass); }, [&] { ++dones; });
  queue.Settle();
  std::vector<int32_t> every(static_cast<std::size_t>(passes));
  std::iota(every.begin(), every.end(), 0);
  EXPECT_EQ(logs, std::vector<std::vector<int32_t>>(12, every));
  EXPECT_EQ(dones.load(), passes);
  EXPECT_GE(busySpells, 1);
  EXPECT_EQ(busySpells, idleSpells);
  if (sitter.load() == 1) sitter = 2;
  while (sitter.load() != 3) std::this_thread::yield();
}

// A body that raises: its lane runs no other body until the error is reported,
// every pass posted still completes with its done, the error is reported once (by the post
// that finds it, which then posts nothing, or by settling), and the queue then runs whole.
TEST(PaintCoreDabQueueStress, AnErrorIsReportedOnceAndTheQueueGoesOn) {
  struct TCase {
    int32_t Pass;
    int64_t Block;
  };
  const TCase cases[] = {{0, 0}, {0, 13}, {5, -3}, {40, 7}};
  constexpr int32_t members = 4;
  TPaintCoreDabQueue queue([] {}, [] {});
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "pass " << c.Pass << ", block " << c.Block);
    const int64_t lane = FloorMod(c.Block, TPaintCoreDabQueue::Lanes);
    std::atomic<int32_t> dones{0}, afterError{0};
    std::atomic<bool> raised{false};
    int32_t posted = 0, reports = 0;
    const auto body = [&](int32_t pass) {
      return [&, pass](int32_t, int64_t block) {
        if (FloorMod(block, TPaintCoreDabQueue::Lanes) == lane && raised.load()) afterError.fetch_add(1);
        if (pass == c.Pass && block == c.Block) {
          raised = true;
          throw std::runtime_error("dab");
        }
      };
    };
    for (int32_t pass = 0; pass < 100 && reports == 0; ++pass) {
      try {
        queue.Post(-3, 16, members, body(pass), [&] { dones.fetch_add(1); });
        ++posted;
      } catch (const std::runtime_error&) {
        ++reports;
      }
    }
    try {
      queue.Settle();
    } catch (const std::runtime_error&) {
      ++reports;
    }
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(dones.load(), posted);
    EXPECT_EQ(afterError.load(), 0);
    EXPECT_NO_THROW(queue.Settle());
    std::vector<std::atomic<int32_t>> runs(20);
    for (int32_t pass = 0; pass < 3; ++pass)
      queue.Post(-3, 16, members, [&](int32_t, int64_t block) { runs[std::size_t(block + 3)].fetch_add(1); }, [] {});
    queue.Settle();
    for (const std::atomic<int32_t>& r : runs) EXPECT_EQ(r.load(), 3);
  }
}

// A pass whose body raised may complete on the helpers before the posting thread settles:
// the queue is not settled until that error is reported, once.
TEST(PaintCoreDabQueueStress, AnErrorOfACompletedPassWaitsForItsReport) {
  if (TPaintCoreDabQueue::Members() == 0) GTEST_SKIP() << "the pool gives no helper";
  TPaintCoreDabQueue queue([] {}, [] {});
  EXPECT_TRUE(queue.Settled());
  queue.Post(0, 3, 2, [](int32_t, int64_t block) { if (block == 2) throw std::runtime_error("dab"); }, [] {});
  // Nothing here runs the pass but the helpers.
  WaitUntil([&queue] { return queue.InFlight() == 0; });
  ASSERT_EQ(queue.InFlight(), 0);
  EXPECT_FALSE(queue.Settled());
  EXPECT_THROW(queue.Settle(), std::runtime_error);
  EXPECT_TRUE(queue.Settled());
  EXPECT_NO_THROW(queue.Settle());
}

// Helpers leave once no pass came for a while. A pass posted as they leave, which the posting
// thread does not wait for, is still run by a helper: either the post sees a helper gone and
// calls another, or the leaving helper sees the pass counted and stays.
TEST(PaintCoreDabQueueStress, APassPostedAsTheHelpersLeaveIsStillRun) {
  if (TPaintCoreDabQueue::Members() == 0) GTEST_SKIP() << "the pool gives no helper";
  TPaintCoreDabQueue queue([] {}, [] {});
  std::mt19937 random(7);
  int32_t stranded = 0;
  for (int32_t pass = 0; pass < 300 && stranded == 0; ++pass) {
    std::atomic<bool> ran{false};
    queue.Post(0, 0, 2, [&](int32_t, int64_t) { ran = true; }, [] {});
    // Nothing here runs the pass but a helper.
    if (!WaitUntil([&ran] { return ran.load(); })) ++stranded;
    queue.Settle();
    // About as long as a helper waits for work before it leaves.
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int32_t>(900, 1300)(random)));
  }
  EXPECT_EQ(stranded, 0);
}

// With Capacity passes in flight a post waits until the oldest has completed, and so does a
// reserve of the slot the next post takes: each in the ring's order.
TEST(PaintCoreDabQueueStress, APostWaitsWhileTheRingIsFull) {
  std::atomic<bool> open{false};
  TPaintCoreDabQueue queue([] {}, [] {});
  for (int32_t pass = 0; pass < TPaintCoreDabQueue::Capacity; ++pass) {
    EXPECT_EQ(queue.Reserve(), pass);
    queue.Post(
        0, 7, 4,
        [&, pass](int32_t, int64_t block) {
          while (pass == 0 && block == 0 && !open.load()) std::this_thread::yield();
        },
        [] {});
  }
  EXPECT_EQ(queue.InFlight(), TPaintCoreDabQueue::Capacity);
  bool openWhenReserved = false, openWhenPosted = false;
  int32_t reserved = -1;
  std::thread poster([&] {
    reserved = queue.Reserve();
    openWhenReserved = open.load();
    queue.Post(0, 7, 4, [](int32_t, int64_t) {}, [] {});
    openWhenPosted = open.load();
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  open = true;
  poster.join();
  EXPECT_EQ(reserved, 0);
  EXPECT_TRUE(openWhenReserved);
  EXPECT_TRUE(openWhenPosted);
  queue.Settle();
  EXPECT_EQ(queue.InFlight(), 0);
  EXPECT_EQ(queue.Reserve(), 1);
}

}  // namespace
