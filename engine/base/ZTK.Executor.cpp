#include "engine/base/ZTK.Executor.h"

#pragma push_macro("emit")
#undef emit
#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/partitioner.h>
#pragma pop_macro("emit")

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

int64_t RangeCount(int64_t count, int64_t grain) {
  return count <= 0 ? 0 : (count + grain - 1) / grain;
}

#ifdef VELMIRA_STD_THREAD_LOOPS

// Ranges are taken in order from a shared counter by the calling thread and as many helper
// threads as the pool has workers besides it.
void RunOnThreads(int64_t count, int64_t grain, const std::function<void(int64_t, int64_t)>& body) {
  const int64_t ranges = RangeCount(count, grain);
  std::atomic<int64_t> next{0};
  std::mutex errorLock;
  std::exception_ptr error;
  const auto work = [&] {
    for (int64_t r = next.fetch_add(1); r < ranges; r = next.fetch_add(1)) {
      try {
        body(r * grain, std::min(count, (r + 1) * grain));
      } catch (...) {
        next.store(ranges);
        const std::lock_guard lock(errorLock);
        if (!error) {
          error = std::current_exception();
        }
      }
    }
  };
  const int64_t helpers = std::min<int64_t>(TZTKThreadPool::Instance().WorkerCount() - 1, ranges - 1);
  std::vector<std::thread> threads;
  for (int64_t i = 0; i < helpers; ++i) {
    threads.emplace_back(work);
  }
  work();
  for (std::thread& thread : threads) {
    thread.join();
  }
  if (error) {
    std::rethrow_exception(error);
  }
}

#endif

}  // namespace

TZTKThreadPool::TZTKThreadPool() : FPool(int(std::max(1u, std::thread::hardware_concurrency()))) {}

TZTKThreadPool& TZTKThreadPool::Instance() {
  static TZTKThreadPool pool;
  return pool;
}

tbb::task_arena& ZTKThreadPool() {
  return TZTKThreadPool::Instance().Pool();
}

void ZTKRunRanges(int64_t count, int64_t grain, const std::function<void(int64_t, int64_t)>& body) {
  grain = std::max<int64_t>(1, grain);
#ifdef VELMIRA_STD_THREAD_LOOPS
  RunOnThreads(count, grain, body);
#else
  const int64_t ranges = RangeCount(count, grain);
  const auto run = [&](const tbb::blocked_range<int64_t>& part) {
    for (int64_t r = part.begin(); r < part.end(); ++r) {
      body(r * grain, std::min(count, (r + 1) * grain));
    }
  };
  // A thread's outermost loop hands each range to the worker that ran it the last time, so
  // that a loop over the same tiles again finds their records in that worker's cache instead
  // of fetching each one from the processor that last locked it. A partitioner keeps that
  // record for one loop at a time, hence one per thread, and none for loops nested in it.
  thread_local tbb::affinity_partitioner affinity;
  thread_local bool affinityInUse = false;
  const auto loop = [&] {
    tbb::this_task_arena::isolate([&] {
      if (affinityInUse) {
        tbb::parallel_for(tbb::blocked_range<int64_t>(0, ranges, 1), run, tbb::simple_partitioner());
        return;
      }
      affinityInUse = true;
      const struct TRelease {
        ~TRelease() { affinityInUse = false; }
      } release;
      tbb::parallel_for(tbb::blocked_range<int64_t>(0, ranges, 1), run, affinity);
    });
  };
  // Every arena draws on the one set of oneTBB's worker threads; the pool's arena only fixes
  // how many run at once. A caller whose arena runs as many needs no other, whose entry costs
  // more than a short loop.
  if (tbb::this_task_arena::max_concurrency() == TZTKThreadPool::Instance().WorkerCount()) {
    loop();
  } else {
    ZTKThreadPool().execute(loop);
  }
#endif
}

void ZTKIsolate(const std::function<void()>& proc) {
#ifdef VELMIRA_STD_THREAD_LOOPS
  proc();
#else
  // A thread outside oneTBB has no outer tasks, and is not made to join it.
  if (tbb::this_task_arena::current_thread_index() == tbb::task_arena::not_initialized) {
    proc();
  } else {
    tbb::this_task_arena::isolate(proc);
  }
#endif
}
