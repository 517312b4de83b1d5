#pragma once
// The engine's pool of one worker per logical processor and the one primitive every parallel
// loop of the engine runs on: a count of positions cut into ranges of a fixed size, each
// range run by one worker. With VELMIRA_STD_THREAD_LOOPS the ranges run on plain std::thread
// workers instead of oneTBB, cut the same way, so that the thread sanitizer sees every
// thread the loops use.

// Qt defines emit as a macro, and oneTBB names a function emit.
#pragma push_macro("emit")
#undef emit
#include <oneapi/tbb/task_arena.h>
#pragma pop_macro("emit")

#include <cstdint>
#include <functional>

class TZTKThreadPool {
public:
  // The one pool of the process, made on first use.
  static TZTKThreadPool& Instance();
  tbb::task_arena& Pool() { return FPool; }
  // The number of threads that run loops: the logical processors.
  int WorkerCount() const { return FPool.max_concurrency(); }

private:
  TZTKThreadPool();
  tbb::task_arena FPool;
};

// The pool's task arena.
tbb::task_arena& ZTKThreadPool();

// Runs body(begin, end) for every range [k * grain, min(count, (k + 1) * grain)) of
// 0 .. count - 1 on the pool, each range on one thread, the calling thread among them, and
// returns when all have run. Isolated: a thread that waits for the loop runs no outer task
// that might need a lock its caller holds. The first exception a range raises reaches the
// caller once the loop has ended; ranges not yet started then do not run.
void ZTKRunRanges(int64_t count, int64_t grain, const std::function<void(int64_t begin, int64_t end)>& body);

// Runs proc such that a thread waiting inside it for pool work runs only that work, never an
// outer task that could be waiting for what proc holds.
void ZTKIsolate(const std::function<void()>& proc);
