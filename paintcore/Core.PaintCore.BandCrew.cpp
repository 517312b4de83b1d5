#include "paintcore/Core.PaintCore.BandCrew.h"

#include "engine/ZTK.Executor.h"

#pragma push_macro("emit")
#undef emit
#include <oneapi/tbb/global_control.h>
#pragma pop_macro("emit")

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>

namespace {

// The claim word of a pass: its number, its count of ranges and the next range to take, so
// that one compare-and-swap takes a range of the pass it was read from and no later one.
constexpr int CrewRangeBits = 16;
constexpr uint64_t CrewRangeMask = (uint64_t(1) << CrewRangeBits) - 1;
constexpr int64_t CrewMaxRanges = int64_t(CrewRangeMask);

uint64_t CrewPassOf(uint64_t claim) { return claim >> (2 * CrewRangeBits); }
int64_t CrewRangesOf(uint64_t claim) { return int64_t((claim >> CrewRangeBits) & CrewRangeMask); }
int64_t CrewNextOf(uint64_t claim) { return int64_t(claim & CrewRangeMask); }

void CrewRelax() noexcept {
#if defined(__x86_64__) || defined(__i386__)
  for (int i = 0; i < 8; ++i) __builtin_ia32_pause();
#endif
}

// A helper looks for work without pause at first, then yields between looks, so that on a
// busy machine it does not keep the stroke's thread from a processor; it leaves when no pass
// came for longer than the gaps between the dabs of one pen event.
constexpr std::chrono::microseconds CrewEagerSpin{50};
constexpr std::chrono::microseconds CrewIdleLimit{1000};
constexpr int32_t CrewEagerLooks = 4096;

}  // namespace

struct TPaintCoreBandCrew::TState {
  // Read by every helper at every look; apart from what the passes write.
  alignas(64) std::atomic<uint64_t> Claim{0};
  std::atomic<uint64_t> Epoch{0};
  alignas(64) std::atomic<int64_t> Done{0};
  std::atomic<bool> Failed{false};
  // Helpers called and not yet gone.
  std::atomic<int32_t> Launched{0};
  // The pass, written before its claim word is published and read by those that took a
  // range of it; the pass ends only when they are done.
  const std::function<void(int64_t, int64_t)>* Body = nullptr;
  int64_t Count = 0, Grain = 1;
  std::mutex ErrorLock;
  std::exception_ptr Error;

  // Takes and runs ranges of the pass in hand; answers whether it ran any.
  bool RunRanges() {
    bool ran = false;
    uint64_t claim = Claim.load(std::memory_order_acquire);
    while (CrewNextOf(claim) < CrewRangesOf(claim)) {
      if (!Claim.compare_exchange_weak(claim, claim + 1, std::memory_order_acq_rel, std::memory_order_acquire))
        continue;
      ran = true;
      const int64_t range = CrewNextOf(claim);
      if (!Failed.load(std::memory_order_relaxed)) {
        try {
          (*Body)(range * Grain, std::min(Count, (range + 1) * Grain));
        } catch (...) {
          const std::lock_guard lock(ErrorLock);
          if (!Error) Error = std::current_exception();
          Failed.store(true, std::memory_order_relaxed);
        }
      }
      Done.fetch_add(1, std::memory_order_release);
      claim = Claim.load(std::memory_order_acquire);
    }
    return ran;
  }

  void Help(uint64_t epoch) {
    using TClock = std::chrono::steady_clock;
    TClock::time_point idleSince = TClock::now();
    while (Epoch.load(std::memory_order_relaxed) == epoch) {
      if (RunRanges()) {
        idleSince = TClock::now();
        continue;
      }
      const TClock::duration idle = TClock::now() - idleSince;
      if (idle > CrewIdleLimit) break;
      if (idle > CrewEagerSpin) std::this_thread::yield();
      else CrewRelax();
    }
    Launched.fetch_sub(1, std::memory_order_release);
  }
};

TPaintCoreBandCrew::TPaintCoreBandCrew() : FState(std::make_shared<TState>()) {}

TPaintCoreBandCrew::~TPaintCoreBandCrew() { Disband(); }

int32_t TPaintCoreBandCrew::Threads() {
  const std::size_t limit = tbb::global_control::active_value(tbb::global_control::max_allowed_parallelism);
  return int32_t(std::max<std::size_t>(1, std::min<std::size_t>(limit, TZTKThreadPool::Instance().WorkerCount())));
}

void TPaintCoreBandCrew::Run(int64_t count, int64_t grain, const std::function<void(int64_t, int64_t)>& body) {
  if (count <= 0) return;
  grain = std::max<int64_t>(1, grain);
  if ((count + grain - 1) / grain > CrewMaxRanges) grain = (count + CrewMaxRanges - 1) / CrewMaxRanges;
  const int64_t ranges = (count + grain - 1) / grain;
  const int64_t helpers = std::min<int64_t>(Threads() - 1, ranges - 1);
  if (helpers <= 0) {
    for (int64_t begin = 0; begin < count; begin += grain) body(begin, std::min(count, begin + grain));
    return;
  }
  TState& state = *FState;
  state.Body = &body;
  state.Count = count;
  state.Grain = grain;
  state.Error = nullptr;
  state.Failed.store(false, std::memory_order_relaxed);
  state.Done.store(0, std::memory_order_relaxed);
  const uint64_t pass = CrewPassOf(state.Claim.load(std::memory_order_relaxed)) + 1;
  state.Claim.store(pass << (2 * CrewRangeBits) | uint64_t(ranges) << CrewRangeBits, std::memory_order_release);
  Launch(int32_t(helpers));
  state.RunRanges();
  // Only ranges that run are left: a short wait, unless a helper lost its processor.
  for (int32_t looks = 0; state.Done.load(std::memory_order_acquire) < ranges; ++looks) {
    if (looks < CrewEagerLooks) CrewRelax();
    else std::this_thread::yield();
  }
  if (state.Failed.load(std::memory_order_relaxed)) {
    const std::lock_guard lock(state.ErrorLock);
    std::rethrow_exception(state.Error);
  }
}

void TPaintCoreBandCrew::Launch(int32_t helpers) {
  TState& state = *FState;
#ifdef VELMIRA_STD_THREAD_LOOPS
  // Threads that left for want of work are joined before others are started.
  if (state.Launched.load(std::memory_order_acquire) < int32_t(FThreads.size())) Disband();
  const uint64_t epoch = state.Epoch.load(std::memory_order_relaxed);
  for (auto n = int32_t(FThreads.size()); n < helpers; ++n) {
    state.Launched.fetch_add(1, std::memory_order_relaxed);
    FThreads.emplace_back([s = FState, epoch] { s->Help(epoch); });
  }
#else
  const uint64_t epoch = state.Epoch.load(std::memory_order_relaxed);
  for (int32_t n = state.Launched.load(std::memory_order_acquire); n < helpers; ++n) {
    state.Launched.fetch_add(1, std::memory_order_relaxed);
    ZTKThreadPool().enqueue([s = FState, epoch] { s->Help(epoch); });
  }
#endif
}

void TPaintCoreBandCrew::Disband() noexcept {
  FState->Epoch.fetch_add(1, std::memory_order_relaxed);
  for (std::thread& thread : FThreads) thread.join();
  FThreads.clear();
}
