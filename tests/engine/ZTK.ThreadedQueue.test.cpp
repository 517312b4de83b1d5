/*
 * Exercises the queue from one thread and then from several, along with the timed mutex and the
 * timeout arithmetic. The single-threaded cases fill a queue and compare what comes out with what
 * went in, using the returned wait result to tell an item, a timeout and a closed queue apart. The
 * threaded cases start consumers, wait until the queue reports them as blocked, and only then
 * enqueue or close, so that the wake-up path is the one under test. Results written by a consumer
 * thread are read after its join, which orders the accesses without a lock.
 */
#include "engine/ZTK.ThreadedQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <thread>
#include <vector>

namespace {

using enum TWaitResult;
using namespace std::chrono_literals;

// Empties the queue without ever blocking for an item: timeout 0 turns an empty queue into
// wrTimeout, which ends the loop, and so does wrAbandoned from a closed one.
std::vector<int> Drain(TZTKThreadedQueue<int>& queue) {
  std::vector<int> items;
  int item = 0;
  while (queue.Dequeue(item, 0) == wrSignaled) {
    items.push_back(item);
  }
  return items;
}

// Returns once count consumers are blocked in Dequeue.
void WaitForConsumers(const TZTKThreadedQueue<int>& queue, int32_t count) {
  // Polls without a time limit, so a consumer that returns before it is counted would keep the
  // test here.
  while (queue.Waiting() < count) {
    std::this_thread::yield();
  }
}

}  // namespace

TEST(ZTKThreadedQueue, ItemsComeOutInTheOrderTheyWentIn) {
  TZTKThreadedQueue<int> queue;
  EXPECT_EQ(queue.Enqueue(1, WaitInfinite), wrSignaled);
  EXPECT_EQ(queue.Enqueue(std::vector<int>{2, 3}, WaitInfinite), wrSignaled);
  EXPECT_EQ(queue.Count(), 3);
  EXPECT_EQ(Drain(queue), (std::vector<int>{1, 2, 3}));
}

TEST(ZTKThreadedQueue, EnqueueOfAnEmptyArrayAppendsNothing) {
  TZTKThreadedQueue<int> queue;
  EXPECT_EQ(queue.Enqueue(std::vector<int>{}, WaitInfinite), wrSignaled);
  EXPECT_EQ(queue.Count(), 0);
}

TEST(ZTKThreadedQueue, DequeueWithTimeout0OnAnEmptyQueueTimesOutAtOnce) {
  TZTKThreadedQueue<int> queue;
  // The 7 is a marker: a timed-out Dequeue must leave the caller's variable as it was.
  int item = 7;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(queue.Dequeue(item, 0), wrTimeout);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  EXPECT_EQ(item, 7);
}

TEST(ZTKThreadedQueue, DequeueWaitsOutItsTimeout) {
  TZTKThreadedQueue<int> queue;
  int item = 0;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(queue.Dequeue(item, 30), wrTimeout);
  // Only a lower bound is checked, since the scheduler may resume the thread any time after the 30
  // ms.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 30ms);
}

TEST(ZTKThreadedQueue, AClosedQueueTakesAndHandsOutNothing) {
  // A move-only item type shows who owns an item: the queue has to move it, and a refused item
  // must not be moved from.
  TZTKThreadedQueue<std::unique_ptr<int>> queue;
  queue.Enqueue(std::make_unique<int>(1), WaitInfinite);
  queue.Close();
  EXPECT_TRUE(queue.Closed());
  EXPECT_EQ(queue.Count(), 0);
  auto kept = std::make_unique<int>(2);
  // std::move is only a cast, so kept is emptied only if Enqueue really takes the pointer. A
  // closed queue answers before doing that.
  EXPECT_EQ(queue.Enqueue(std::move(kept), WaitInfinite), wrAbandoned);
  ASSERT_NE(kept, nullptr);  // still the caller's
  std::unique_ptr<int> item;
  // Even with an infinite timeout a closed queue has to answer at once; waiting here would hang
  // the test.
  EXPECT_EQ(queue.Dequeue(item, WaitInfinite), wrAbandoned);
  EXPECT_EQ(queue.Extract(WaitInfinite), nullptr);
}

TEST(ZTKThreadedQueueThreads, CloseReleasesABlockedConsumer) {
  TZTKThreadedQueue<int> queue;
  // Starts at a value the test does not expect, so the final check passes only if the consumer
  // stored its result.
  TWaitResult result = wrSignaled;
  std::thread consumer([&] {
    int item = 0;
    result = queue.Dequeue(item, WaitInfinite);
  });
  // Without this wait Close could run first, and the consumer would meet a queue already closed
  // instead of being released from its wait.
  WaitForConsumers(queue, 1);
  queue.Close();
  consumer.join();
  EXPECT_EQ(result, wrAbandoned);
}

TEST(ZTKThreadedQueueThreads, ABlockedConsumerGetsTheNextItem) {
  TZTKThreadedQueue<int> queue;
  int item = 0;
  TWaitResult result = wrTimeout;
  // The long but finite timeout turns a lost wake-up into a wrTimeout failure instead of an
  // endless join.
  std::thread consumer([&] { result = queue.Dequeue(item, 60000); });
  WaitForConsumers(queue, 1);
  queue.Enqueue(42, WaitInfinite);
  consumer.join();
  EXPECT_EQ(result, wrSignaled);
  EXPECT_EQ(item, 42);
}

TEST(ZTKThreadedQueue, DequeueAllTakesEverythingInOrderAndTimesOutWhenEmpty) {
  TZTKThreadedQueue<int> queue;
  // The 9 shows both outcomes: a timeout leaves the deque alone, while a success replaces its
  // contents, giving {1, 2, 3} and not {9, 1, 2, 3}.
  std::deque<int> items{9};
  EXPECT_EQ(queue.DequeueAll(items, 0), wrTimeout);
  EXPECT_EQ(items, std::deque<int>{9});
  queue.Enqueue(std::vector<int>{1, 2, 3}, WaitInfinite);
  EXPECT_EQ(queue.DequeueAll(items, 0), wrSignaled);
  EXPECT_EQ(items, (std::deque<int>{1, 2, 3}));
  EXPECT_EQ(queue.Count(), 0);
  // Close discards this 4, so the DequeueAll after it reports wrAbandoned although an item had
  // been queued.
  queue.Enqueue(4, WaitInfinite);
  queue.Close();
  EXPECT_EQ(queue.DequeueAll(items, WaitInfinite), wrAbandoned);
}

TEST(ZTKThreadedQueueThreads, DequeueAllWaitsForTheFirstItem) {
  TZTKThreadedQueue<int> queue;
  std::deque<int> items;
  std::thread consumer([&] { EXPECT_EQ(queue.DequeueAll(items, WaitInfinite), wrSignaled); });
  WaitForConsumers(queue, 1);
  queue.Enqueue(5, WaitInfinite);
  consumer.join();
  EXPECT_EQ(items, std::deque<int>{5});
}

TEST(ZTKThreadedQueueThreads, AnArrayWakesEveryWaitingConsumer) {
  TZTKThreadedQueue<int> queue;
  std::vector<int> got(2, 0);
  std::vector<std::thread> consumers;
  for (int i = 0; i < 2; ++i) {
    // i is captured by value because the loop changes it while threads start; each consumer then
    // writes its own element, so the two never touch the same int.
    consumers.emplace_back([&, i] { queue.Dequeue(got[i], WaitInfinite); });
  }
  WaitForConsumers(queue, 2);
  // One call brings two items, so it must wake both consumers. Waking one would leave the other
  // asleep and its join waiting forever.
  queue.Enqueue(std::vector<int>{5, 6}, WaitInfinite);
  for (std::thread& consumer : consumers) {
    consumer.join();
  }
  // Which consumer gets which item is not fixed, so the sum is compared: 5 + 6 or 6 + 5.
  EXPECT_EQ(got[0] + got[1], 11);
}

TEST(ZTKThreadedQueueThreads, ALockHeldElsewhereTimesOutAndIsTakenOnceFree) {
  TZTKTimedMutex mutex;
  std::atomic<bool> held{false};
  std::atomic<bool> release{false};
  std::thread holder([&] {
    mutex.lock();
    held = true;
    while (!release) {
      std::this_thread::yield();
    }
    mutex.unlock();
  });
  // The tries below mean something only once the holder owns the mutex.
  while (!held) {
    std::this_thread::yield();
  }
  EXPECT_FALSE(mutex.try_lock());
  EXPECT_FALSE(mutex.try_lock_for(5ms));
  release = true;
  // The holder may not have seen release yet, so this try can start while the mutex is still
  // locked and has to succeed when the unlock comes.
  EXPECT_TRUE(mutex.try_lock_for(60s));
  mutex.unlock();
  holder.join();
}

// Threads contending for the mutex, by waiting and by timed tries, each get it to themselves
// and none is left asleep: every increment of a plain counter counts.
TEST(ZTKThreadedQueueThreads, ContendingThreadsTakeTheMutexInTurn) {
  TZTKTimedMutex mutex;
  constexpr int Threads = 4, Rounds = 20000;
  // Deliberately not atomic: the mutex alone protects it, and a lost update would leave the total
  // below 4 * 20000 = 80000.
  int counter = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < Threads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < Rounds; ++i) {
        // Threads 0 and 2 block in lock while 1 and 3 use timed tries, so both kinds of waiter
        // compete for the same mutex.
        if (t % 2 == 0) {
          mutex.lock();
        } else {
          while (!mutex.try_lock_for(60s)) {
          }
        }
        ++counter;
        mutex.unlock();
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(counter, Threads * Rounds);
}

// Producers that find no consumer waiting wake nobody, yet a consumer that waits is woken:
// everything arrives, each producer's items in their order.
TEST(ZTKThreadedQueueThreads, ManyProducersReachOneConsumerInOrder) {
  TZTKThreadedQueue<int> queue;
  constexpr int Producers = 4, PerProducer = 5000;
  std::vector<std::thread> producers;
  for (int p = 0; p < Producers; ++p) {
    producers.emplace_back([&queue, p] {
      for (int i = 0; i < PerProducer; ++i) {
        // The value encodes its producer: item 7 of producer 2 is 2 * 5000 + 7 = 10007, and 10007
        // / 5000 gives 2 back.
        EXPECT_EQ(queue.Enqueue(p * PerProducer + i, WaitInfinite), wrSignaled);
        // The pauses give the consumer a chance to empty the queue and wait, so items arrive both
        // with and without a waiter.
        if (i % 1000 == 0) {
          std::this_thread::sleep_for(1ms);
        }
      }
    });
  }
  // -1 lies below producer 0's first item, which is 0.
  std::vector<int> last(Producers, -1);
  int received = 0;
  std::deque<int> batch;
  while (received < Producers * PerProducer) {
    ASSERT_EQ(queue.DequeueAll(batch, 60000), wrSignaled);
    for (const int item : batch) {
      const int producer = item / PerProducer;
      // Strictly greater, so a duplicate fails as well as a swapped pair.
      EXPECT_GT(item, last[size_t(producer)]);
      last[size_t(producer)] = item;
    }
    received += int(batch.size());
  }
  for (std::thread& producer : producers) {
    producer.join();
  }
  EXPECT_EQ(received, Producers * PerProducer);
}

TEST(ZTKThreadedQueue, PeekLeavesTheHeadAndAnswersTheDefaultWhenEmpty) {
  TZTKThreadedQueue<int> queue;
  // The infinite timeout does not make Peek wait for an item: an empty queue yields int's default,
  // 0, at once.
  EXPECT_EQ(queue.Peek(WaitInfinite), 0);
  queue.Enqueue(std::vector<int>{8, 9}, WaitInfinite);
  EXPECT_EQ(queue.Peek(WaitInfinite), 8);
  EXPECT_EQ(queue.Count(), 2);
}

TEST(ZTKThreadedQueue, ExtractTakesTheHeadOnlyWhenTheConditionAcceptsIt) {
  TZTKThreadedQueue<int> queue;
  queue.Enqueue(std::vector<int>{3, 4}, WaitInfinite);
  // The condition is asked about the head alone. The 4 behind the 3 would satisfy it, yet the call
  // returns the default and removes nothing.
  EXPECT_EQ(queue.Extract([](const int& i) { return i == 4; }, WaitInfinite), 0);
  EXPECT_EQ(queue.Count(), 2);
  EXPECT_EQ(queue.Extract([](const int& i) { return i == 3; }, WaitInfinite), 3);
  EXPECT_EQ(queue.Extract(WaitInfinite), 4);
  EXPECT_EQ(queue.Count(), 0);
  EXPECT_EQ(queue.Extract(WaitInfinite), 0);
}

TEST(ZTKThreadedQueue, ClearAndCloseHandEveryDiscardedItemToTheHandlerHeadFirst) {
  TZTKThreadedQueue<int> queue;
  std::vector<int> cleared;
  queue.SetOnClearItem([&](const int& item) { cleared.push_back(item); });
  queue.Enqueue(std::vector<int>{1, 2}, WaitInfinite);
  queue.Clear(WaitInfinite);
  EXPECT_EQ(cleared, (std::vector<int>{1, 2}));
  EXPECT_EQ(queue.Count(), 0);
  queue.Enqueue(std::vector<int>{3, 4}, WaitInfinite);
  queue.Close();
  EXPECT_EQ(cleared, (std::vector<int>{1, 2, 3, 4}));
  // Clearing after Close finds no items, so the handler does not see any of the four again.
  queue.Clear(WaitInfinite);
  EXPECT_EQ(cleared.size(), 4u);
}

TEST(ZTKThreadedQueue, DestroyingTheQueueDiscardsItsItems) {
  // Declared outside the block because the handler runs while the queue is destroyed and still
  // writes to this vector.
  std::vector<int> cleared;
  {
    TZTKThreadedQueue<int> queue;
    queue.SetOnClearItem([&](const int& item) { cleared.push_back(item); });
    queue.Enqueue(9, WaitInfinite);
  }
  EXPECT_EQ(cleared, (std::vector<int>{9}));
}

TEST(ZTKThreadedQueue, RemainingTimeoutNeverGoesBelowZero) {
  EXPECT_EQ(RemainingTimeout(100, 30ms), 70u);
  // 100 - 150 would be -50, which as an unsigned timeout would become a huge wait; the result
  // stops at 0.
  EXPECT_EQ(RemainingTimeout(100, 150ms), 0u);
  EXPECT_EQ(RemainingTimeout(0, 0ms), 0u);
}
