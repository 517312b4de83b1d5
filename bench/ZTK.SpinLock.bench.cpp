// The engine spin lock against std::mutex around the same tiny critical section, with
// 1, 2, 4 and 8 threads contending for one lock.

#include "engine/base/ZTK.SpinLock.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <mutex>

namespace {

TZTKSpinLock SpinLock;
std::mutex Mutex;
// Shared, so that every critical section touches the same cache line, as a tile's does.
uint64_t Counter = 0;

void BM_SpinLock(benchmark::State& state) {
  for (auto _ : state) {
    TZTKSpinLockGuard guard(SpinLock);
    benchmark::DoNotOptimize(++Counter);
  }
}

void BM_Mutex(benchmark::State& state) {
  for (auto _ : state) {
    std::lock_guard guard(Mutex);
    benchmark::DoNotOptimize(++Counter);
  }
}

}  // namespace

BENCHMARK(BM_SpinLock)->ThreadRange(1, 8)->UseRealTime();
BENCHMARK(BM_Mutex)->ThreadRange(1, 8)->UseRealTime();
