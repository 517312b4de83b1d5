#pragma once
// A first-in-first-out queue that blocks its consumers until an item arrives or the queue is
// closed. Every operation gives up after a timeout in milliseconds (WaitInfinite: never);
// once closed, the queue takes and hands out nothing and discards what it held.

#include "core/base/Core.SyncObjects.h"

#include <atomic>
#include <chrono>
#include <concepts>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

// Milliseconds left of timeout after elapsed have passed, never below 0.
uint32_t RemainingTimeout(uint32_t timeout, std::chrono::steady_clock::duration elapsed);

// A mutex that can be waited for with a time limit, built on an atomic flag, a plain mutex and
// a condition variable: the thread sanitizer follows those, but not every timed lock of the
// library. A free mutex is taken with the flag alone, and an unlock wakes a thread only when
// one waits, so that threads contending briefly do not put each other to sleep.
class TZTKTimedMutex {
public:
  void lock();
  bool try_lock();
  bool try_lock_for(std::chrono::milliseconds timeout);
  void unlock();

private:
  // Held, and the threads waiting for it; both sequentially consistent, so that an unlock
  // either sees a waiter counted or the waiter sees the mutex free.
  std::atomic<bool> FHeld{false};
  std::atomic<int32_t> FWaiters{0};
  std::mutex FGuard;
  std::condition_variable FFree;
};

template <class T>
class TZTKThreadedQueue {
public:
  // Called, under the queue's lock, for every item the queue discards.
  using TClearItemEvent = std::function<void(const T& item)>;

  TZTKThreadedQueue() = default;
  ~TZTKThreadedQueue() { Close(); }
  TZTKThreadedQueue(const TZTKThreadedQueue&) = delete;
  TZTKThreadedQueue& operator=(const TZTKThreadedQueue&) = delete;

  // Appends item and wakes one waiting consumer. wrAbandoned when closed and wrTimeout when
  // the lock is not obtained in time; item is then left with the caller.
  TWaitResult Enqueue(T&& item, uint32_t timeout);
  TWaitResult Enqueue(const T& item, uint32_t timeout) requires std::copy_constructible<T> {
    return Enqueue(T(item), timeout);
  }
  // Appends every item in order and wakes every waiting consumer.
  TWaitResult Enqueue(std::vector<T> items, uint32_t timeout);
  // Takes the head item, waiting for one while the queue is open and empty.
  TWaitResult Dequeue(T& item, uint32_t timeout);
  // Takes every item at once, in order, waiting for one as Dequeue does; items is replaced.
  TWaitResult DequeueAll(std::deque<T>& items, uint32_t timeout);
  // The head item, left in place; T{} when closed, empty or the lock is not obtained.
  T Peek(uint32_t timeout) requires std::copy_constructible<T>;
  // Takes the head item when condition accepts it; T{} otherwise, the queue unchanged.
  T Extract(const std::function<bool(const T&)>& condition, uint32_t timeout);
  T Extract(uint32_t timeout);
  // Discards every item; nothing when closed or the lock is not obtained.
  void Clear(uint32_t timeout);
  // Closes the queue for good, discards every item and releases every waiting consumer
  // with wrAbandoned.
  void Close();

  bool Closed() const { return FClosed; }
  int32_t Count() const;
  // The consumers now waiting in Dequeue for an item.
  int32_t Waiting() const { return FWaiting.load(std::memory_order_acquire); }

  void SetOnClearItem(TClearItemEvent handler);

private:
  using TLock = std::unique_lock<TZTKTimedMutex>;

  TLock Acquire(uint32_t timeout) const;
  // Runs append under the lock unless the queue is closed or the lock is not obtained.
  template <class Append>
  TWaitResult Add(uint32_t timeout, const Append& append);
  // Waits for an item while the queue is open and empty, then runs take under the lock.
  template <class Taking>
  TWaitResult Take(uint32_t timeout, const Taking& take);
  // Requires the lock.
  void DiscardAll();

  std::deque<T> FItems;
  std::atomic<bool> FClosed{false};
  TClearItemEvent FOnClearItem;
  mutable TZTKTimedMutex FMutex;
  std::condition_variable_any FChanged;
  std::atomic<int32_t> FWaiting{0};
};

// TZTKThreadedQueue - Implementation
// ==================================

template <class T>
auto TZTKThreadedQueue<T>::Acquire(uint32_t timeout) const -> TLock {
  TLock lock(FMutex, std::defer_lock);
  if (timeout == WaitInfinite) {
    lock.lock();
  } else {
    (void)lock.try_lock_for(std::chrono::milliseconds(timeout));
  }
  return lock;
}

template <class T>
template <class Append>
TWaitResult TZTKThreadedQueue<T>::Add(uint32_t timeout, const Append& append) {
  if (FClosed) {
    return TWaitResult::wrAbandoned;
  }
  TLock lock = Acquire(timeout);
  if (!lock) {
    return TWaitResult::wrTimeout;
  }
  if (FClosed) {
    return TWaitResult::wrAbandoned;
  }
  append();
  return TWaitResult::wrSignaled;
}

template <class T>
TWaitResult TZTKThreadedQueue<T>::Enqueue(T&& item, uint32_t timeout) {
  return Add(timeout, [&] {
    FItems.push_back(std::move(item));
    // Consumers count themselves under the lock before they wait: none counted, none to wake.
    if (FWaiting.load(std::memory_order_relaxed) > 0) {
      FChanged.notify_one();
    }
  });
}

template <class T>
TWaitResult TZTKThreadedQueue<T>::Enqueue(std::vector<T> items, uint32_t timeout) {
  return Add(timeout, [&] {
    for (T& item : items) {
      FItems.push_back(std::move(item));
    }
    if (FWaiting.load(std::memory_order_relaxed) > 0) {
      FChanged.notify_all();
    }
  });
}

template <class T>
template <class Taking>
TWaitResult TZTKThreadedQueue<T>::Take(uint32_t timeout, const Taking& take) {
  if (FClosed) {
    return TWaitResult::wrAbandoned;
  }
  const auto start = std::chrono::steady_clock::now();
  TLock lock = Acquire(timeout);
  if (!lock) {
    return TWaitResult::wrTimeout;
  }
  const auto ready = [this] { return FClosed || !FItems.empty(); };
  if (!ready()) {
    FWaiting.fetch_add(1, std::memory_order_acq_rel);
    bool arrived = true;
    if (timeout == WaitInfinite) {
      FChanged.wait(lock, ready);
    } else {
      const uint32_t rest = RemainingTimeout(timeout, std::chrono::steady_clock::now() - start);
      arrived = FChanged.wait_for(lock, std::chrono::milliseconds(rest), ready);
    }
    FWaiting.fetch_sub(1, std::memory_order_acq_rel);
    if (!arrived) {
      return TWaitResult::wrTimeout;
    }
  }
  if (FClosed) {
    return TWaitResult::wrAbandoned;
  }
  take();
  return TWaitResult::wrSignaled;
}

template <class T>
TWaitResult TZTKThreadedQueue<T>::Dequeue(T& item, uint32_t timeout) {
  return Take(timeout, [&] {
    item = std::move(FItems.front());
    FItems.pop_front();
  });
}

template <class T>
TWaitResult TZTKThreadedQueue<T>::DequeueAll(std::deque<T>& items, uint32_t timeout) {
  return Take(timeout, [&] {
    items.clear();
    items.swap(FItems);
  });
}

template <class T>
T TZTKThreadedQueue<T>::Peek(uint32_t timeout) requires std::copy_constructible<T> {
  if (FClosed) {
    return T{};
  }
  TLock lock = Acquire(timeout);
  if (!lock || FClosed || FItems.empty()) {
    return T{};
  }
  return FItems.front();
}

template <class T>
T TZTKThreadedQueue<T>::Extract(const std::function<bool(const T&)>& condition, uint32_t timeout) {
  if (FClosed) {
    return T{};
  }
  TLock lock = Acquire(timeout);
  if (!lock || FClosed || FItems.empty() || !condition(FItems.front())) {
    return T{};
  }
  T item = std::move(FItems.front());
  FItems.pop_front();
  return item;
}

template <class T>
T TZTKThreadedQueue<T>::Extract(uint32_t timeout) {
  return Extract([](const T&) { return true; }, timeout);
}

template <class T>
void TZTKThreadedQueue<T>::Clear(uint32_t timeout) {
  if (FClosed) {
    return;
  }
  TLock lock = Acquire(timeout);
  if (lock && !FClosed) {
    DiscardAll();
  }
}

template <class T>
void TZTKThreadedQueue<T>::Close() {
  if (FClosed.exchange(true)) {
    return;
  }
  TLock lock = Acquire(WaitInfinite);
  DiscardAll();
  FChanged.notify_all();
}

template <class T>
int32_t TZTKThreadedQueue<T>::Count() const {
  TLock lock = Acquire(WaitInfinite);
  return int32_t(FItems.size());
}

template <class T>
void TZTKThreadedQueue<T>::SetOnClearItem(TClearItemEvent handler) {
  TLock lock = Acquire(WaitInfinite);
  FOnClearItem = std::move(handler);
}

template <class T>
void TZTKThreadedQueue<T>::DiscardAll() {
  if (!FOnClearItem) {
    FItems.clear();
    return;
  }
  while (!FItems.empty()) {
    T item = std::move(FItems.front());
    FItems.pop_front();
    FOnClearItem(item);
  }
}
