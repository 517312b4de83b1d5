#include "paintcore/renderer/Core.PaintCore.BandCrew.h"

#include "engine/base/ZTK.Executor.h"
#include "paintcore/renderer/Core.PaintCore.HelperWait.h"

#pragma push_macro("emit")
#undef emit
#include <oneapi/tbb/global_control.h>
#pragma pop_macro("emit")

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>

namespace {

// The members a crew numbers: the calling thread and the helpers, one bit each.
constexpr int32_t CrewMostMembers = 64;

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

}  // namespace

struct TPaintCoreBandCrew::TState {
  // The pass's number, raised once its ranges are open; helpers look at it for new work.
  alignas(64) std::atomic<uint64_t> Pass{0};
  std::atomic<uint64_t> Epoch{0};
  // The numbers of the helpers that stay, one bit each; bit 0 is the calling thread's.
  std::atomic<uint64_t> Members{1};
  // Set while a range is not to be taken: between passes every one is set, and a pass clears
  // those of its ranges, so that a helper that looks late takes nothing of a pass gone.
  std::array<std::atomic<uint8_t>, MaxRanges> Taken;
  alignas(64) std::atomic<int64_t> Done{0};
  std::atomic<bool> Failed{false};
  // Helpers called and not yet gone.
  std::atomic<int32_t> Launched{0};
  // How the pass shares its ranges, read before a range is taken (a late look may mix two
  // passes' values: it only chooses which range to try).
  std::atomic<int64_t> Ranges{0};
  std::atomic<int64_t> FirstOwner{0};
  std::atomic<int32_t> Owners{1};
  // The pass, written before its ranges are opened and read by those that took one of them;
  // the pass ends only when they are done.
  const TBody* Body = nullptr;
  int64_t Count = 0, Grain = 1, Phase = 0;
  std::mutex ErrorLock;
  std::exception_ptr Error;

  TState() {
    for (std::atomic<uint8_t>& taken : Taken) taken.store(1, std::memory_order_relaxed);
  }

  bool Take(int64_t range) {
    return Taken[std::size_t(range)].load(std::memory_order_relaxed) == 0 &&
           Taken[std::size_t(range)].exchange(1, std::memory_order_acquire) == 0;
  }

  void RunRange(int32_t member, int64_t range) {
    if (!Failed.load(std::memory_order_relaxed)) {
      try {
        const int64_t begin = std::max<int64_t>(0, range * Grain - Phase);
        (*Body)(member, begin, std::min(Count, (range + 1) * Grain - Phase));
      } catch (...) {
        const std::lock_guard lock(ErrorLock);
        if (!Error) Error = std::current_exception();
        Failed.store(true, std::memory_order_relaxed);
      }
    }
    Done.fetch_add(1, std::memory_order_release);
  }

  // Runs the member's own ranges of the pass in hand, then those no one has begun, from the
  // last, where their owners come to them last.
  void RunRanges(int32_t member) {
    const int64_t ranges = Ranges.load(std::memory_order_relaxed);
    const int32_t owners = Owners.load(std::memory_order_relaxed);
    const int64_t own = ((member - FirstOwner.load(std::memory_order_relaxed)) % owners + owners) % owners;
    for (int64_t range = own; range < ranges; range += owners)
      if (Take(range)) RunRange(member, range);
    for (int64_t range = ranges - 1; range >= 0; --range)
      if (Take(range)) RunRange(member, range);
  }

  // The lowest free member number above 0, taken; 0 when none is free.
  int32_t Join() {
    uint64_t members = Members.load(std::memory_order_relaxed);
    for (;;) {
      if (~members == 0) return 0;
      const auto member = int32_t(__builtin_ctzll(~members));
      if (Members.compare_exchange_weak(members, members | uint64_t(1) << member, std::memory_order_relaxed))
        return member;
    }
  }

  void Help(uint64_t epoch) {
    const int32_t member = Join();
    using PaintCoreHelperWait::TClock;
    TClock::time_point idleSince = TClock::now();
    uint64_t seen = 0;
    while (member > 0 && Epoch.load(std::memory_order_relaxed) == epoch) {
      const uint64_t pass = Pass.load(std::memory_order_acquire);
      if (pass != seen) {
        // A member numbered past the pass's owners has no place in it: it leaves, and the
        // next pass calls another.
        if (member >= Owners.load(std::memory_order_relaxed)) break;
        seen = pass;
        RunRanges(member);
        idleSince = TClock::now();
        continue;
      }
      if (!PaintCoreHelperWait::IdleLook(idleSince)) break;
    }
    if (member > 0) Members.fetch_and(~(uint64_t(1) << member), std::memory_order_relaxed);
    Launched.fetch_sub(1, std::memory_order_release);
  }
};

TPaintCoreBandCrew::TPaintCoreBandCrew() : FState(std::make_shared<TState>()) {}

TPaintCoreBandCrew::~TPaintCoreBandCrew() { Disband(); }

int32_t TPaintCoreBandCrew::Threads() {
  const std::size_t limit = tbb::global_control::active_value(tbb::global_control::max_allowed_parallelism);
  return int32_t(std::max<std::size_t>(1, std::min<std::size_t>(limit, TZTKThreadPool::Instance().WorkerCount())));
}

void TPaintCoreBandCrew::Run(int64_t count, int64_t grain, int64_t origin, int32_t members, const TBody& body) {
  if (count <= 0) return;
  grain = std::max<int64_t>(1, grain);
  // Over MaxRanges: twice the grain, and so on, so that the cuts left stay where they were.
  while (FloorDiv(origin + count - 1, grain) - FloorDiv(origin, grain) + 1 > MaxRanges) grain *= 2;
  const int64_t block = FloorDiv(origin, grain);
  const int64_t phase = origin - block * grain;
  const int64_t ranges = (phase + count + grain - 1) / grain;
  const int32_t owners = std::clamp<int32_t>(members, 1, CrewMostMembers);
  if (owners == 1 || ranges == 1) {
    for (int64_t range = 0; range < ranges; ++range)
      body(0, std::max<int64_t>(0, range * grain - phase), std::min(count, (range + 1) * grain - phase));
    return;
  }
  TState& state = *FState;
  state.Body = &body;
  state.Count = count;
  state.Grain = grain;
  state.Phase = phase;
  state.Error = nullptr;
  state.Failed.store(false, std::memory_order_relaxed);
  state.Done.store(0, std::memory_order_relaxed);
  state.Ranges.store(ranges, std::memory_order_relaxed);
  state.Owners.store(owners, std::memory_order_relaxed);
  state.FirstOwner.store(((block % owners) + owners) % owners, std::memory_order_relaxed);
  for (int64_t range = 0; range < ranges; ++range) state.Taken[std::size_t(range)].store(0, std::memory_order_release);
  state.Pass.fetch_add(1, std::memory_order_release);
  Launch(owners - 1);
  state.RunRanges(0);
  // Only ranges that run are left: a short wait, unless a helper lost its processor.
  for (int32_t looks = 0; state.Done.load(std::memory_order_acquire) < ranges; ++looks) {
    if (looks < PaintCoreHelperWait::EagerLooks) PaintCoreHelperWait::Relax();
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
