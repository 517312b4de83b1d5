#include "paintcore/renderer/Core.PaintCore.DabQueue.h"

#include "engine/base/ZTK.Executor.h"
#include "paintcore/renderer/Core.PaintCore.BandCrew.h"
#include "paintcore/renderer/Core.PaintCore.HelperWait.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <mutex>
#include <utility>

namespace {

int64_t FloorMod(int64_t a, int64_t b) { return ((a % b) + b) % b; }

}  // namespace

struct TPaintCoreDabQueue::TState {
  // A pass in the ring. Its fields are written by the posting thread before the pass is
  // published to its lanes, and read by the threads that run them, each of which checks in
  // once it has run the lane's blocks: the slot is taken again only after every lane of the
  // pass checked in and done ran.
  struct alignas(64) TSlot {
    std::atomic<int32_t> Left{0};
    std::atomic<bool> Busy{false};
    int64_t First = 0, Last = -1;
    // The post's members: its runners are 0 .. Members.
    int32_t Members = 0;
    TBody Body;
    TDone Done;
  };
  // The passes that cover a lane, in posted order: [Head, Tail) are still to run. The posting
  // thread appends; the thread that holds the lane runs and removes. A lane never holds more
  // than Capacity passes, since each is in flight until the lane ran it. What the posting
  // thread writes and what the runners write lie on lines of their own: an append then only
  // claims lines that the runners read, and waits for no runner's write to come back first.
  struct alignas(64) TLane {
    std::atomic<uint64_t> Tail{0};
    std::array<uint64_t, Capacity> Passes{};
    alignas(64) std::atomic<uint64_t> Head{0};
    std::atomic<bool> Held{false};
  };
  // Whether a thread runs as the member now: its helper, or the posting thread as the last.
  struct alignas(64) THeld {
    std::atomic<bool> Held{false};
  };

  TState(std::function<void()> onBusy, std::function<void()> onIdle)
      : OnBusy(std::move(onBusy)), OnIdle(std::move(onIdle)) {}

  // Helpers serve while it stays.
  alignas(64) std::atomic<uint64_t> Epoch{0};
  // The members whose helper was called and has not left, one bit each.
  std::atomic<uint64_t> Called{0};
  alignas(64) std::atomic<int32_t> InFlight{0};
  // onIdle calls returned, so that a post's onBusy never overtakes the last spell's onIdle.
  std::atomic<uint64_t> Idles{0};
  // Read before every body: on a line that changes only when a body raised.
  alignas(64) std::atomic<bool> Failed{false};
  alignas(64) std::mutex ErrorLock;
  std::exception_ptr Error;
  const std::function<void()> OnBusy, OnIdle;
  // The posting thread's own: passes posted, busy spells begun, the members of the last and
  // the lane it ran last while it waited.
  uint64_t Posted = 0;
  uint64_t Spells = 0;
  int32_t SpellMembers = 0;
  int32_t PostingLane = 0;
  // Each lane's Tail, which only the posting thread changes: an append need not read the
  // lane's line first.
  std::array<uint64_t, Lanes> Tails{};
  std::array<TSlot, Capacity> Slots;
  std::array<TLane, Lanes> LaneQueues;
  std::array<THeld, MostMembers + 1> Holders;

  bool Settled() const {
    return InFlight.load(std::memory_order_acquire) == 0 && Idles.load(std::memory_order_acquire) == Spells;
  }

  bool TryHold(std::atomic<bool>& held) {
    bool free = false;
    return !held.load(std::memory_order_relaxed) &&
           held.compare_exchange_strong(free, true, std::memory_order_acquire, std::memory_order_relaxed);
  }

  static bool Pending(const TLane& lane) {
    return lane.Head.load(std::memory_order_relaxed) != lane.Tail.load(std::memory_order_acquire);
  }

  // Runs, as member, the passes of the lanes that have some and no other thread holds,
  // beginning at lane first, until it ran budget passes; the passes it ran. Leaves first at
  // the lane it ran last, to begin there next time: the rows of a lane stay in one
  // processor's cache while the stroke dwells on them. A helper of an earlier spell with more
  // members leaves the passes of a smaller one to the others.
  int32_t RunLanes(int32_t member, int32_t& first, int32_t budget) {
    int32_t ran = 0;
    for (int32_t i = 0; i < Lanes && ran < budget; ++i) {
      const int32_t index = (first + i) % Lanes;
      TLane& lane = LaneQueues[std::size_t(index)];
      if (!Pending(lane) || !TryHold(lane.Held)) continue;
      for (uint64_t head = lane.Head.load(std::memory_order_relaxed);
           ran < budget && head != lane.Tail.load(std::memory_order_acquire); ++head) {
        TSlot& slot = Slots[lane.Passes[head % Capacity] % Capacity];
        if (member > slot.Members) break;
        RunPart(member, index, slot);
        lane.Head.store(head + 1, std::memory_order_release);
        if (slot.Left.fetch_sub(1, std::memory_order_acq_rel) == 1) Complete(slot);
        ++ran;
        first = index;
      }
      // A pass appended after the last look is seen by the next look of any thread.
      lane.Held.store(false, std::memory_order_release);
    }
    return ran;
  }

  void RunPart(int32_t member, int32_t lane, TSlot& slot) {
    for (int64_t block = slot.First + FloorMod(lane - slot.First, Lanes); block <= slot.Last; block += Lanes) {
      if (Failed.load(std::memory_order_relaxed)) break;
      try {
        slot.Body(member, block);
      } catch (...) {
        const std::lock_guard lock(ErrorLock);
        if (!Error) Error = std::current_exception();
        Failed.store(true, std::memory_order_release);
      }
    }
  }

  void Complete(TSlot& slot) noexcept {
    slot.Done();
    slot.Body = nullptr;
    slot.Done = nullptr;
    slot.Busy.store(false, std::memory_order_release);
    if (InFlight.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      OnIdle();
      Idles.fetch_add(1, std::memory_order_release);
    }
  }

  // Waits on the posting thread until ready() holds, meanwhile running lanes as the member
  // after the helpers, one pass between two looks.
  template <typename TReady>
  void WaitFor(const TReady& ready) {
    const int32_t member = SpellMembers;
    std::atomic<bool>& held = Holders[std::size_t(member)].Held;
    for (int32_t looks = 0; !ready(); ++looks) {
      if (TryHold(held)) {
        const int32_t ran = RunLanes(member, PostingLane, 1);
        held.store(false, std::memory_order_release);
        if (ran > 0) continue;
      }
      if (looks < PaintCoreHelperWait::EagerLooks) PaintCoreHelperWait::Relax();
      else std::this_thread::yield();
    }
  }

  // Raises the error a body raised, once the passes in flight have completed.
  void Report() {
    if (!Failed.load(std::memory_order_acquire)) return;
    WaitFor([this] { return Settled(); });
    std::exception_ptr error;
    {
      const std::lock_guard lock(ErrorLock);
      error = std::exchange(Error, nullptr);
      Failed.store(false, std::memory_order_relaxed);
    }
    std::rethrow_exception(error);
  }

  // Runs the member while it stays: until the queue disbands or no pass came for a while.
  void Serve(int32_t member, uint64_t epoch) {
    using PaintCoreHelperWait::TClock;
    std::atomic<bool>& held = Holders[std::size_t(member)].Held;
    // Helpers begin their looks at lanes apart, so that they seldom reach for the same one.
    int32_t first = member * (Lanes / 8) % Lanes;
    TClock::time_point idleSince = TClock::now();
    while (Epoch.load(std::memory_order_relaxed) == epoch) {
      if (TryHold(held)) {
        const int32_t ran = RunLanes(member, first, Capacity * Lanes);
        held.store(false, std::memory_order_release);
        if (ran > 0) {
          idleSince = TClock::now();
          continue;
        }
      }
      if (!PaintCoreHelperWait::IdleLook(idleSince)) break;
    }
  }

  void Help(int32_t member, uint64_t epoch) {
    const uint64_t bit = uint64_t(1) << member;
    for (;;) {
      Serve(member, epoch);
      Called.fetch_and(~bit, std::memory_order_seq_cst);
      // A pass counted in flight before the helper left saw it still called and called no
      // other: the helper stays for it, unless another was called since. Both sides order
      // their two steps (the count and the look at Called, Called and the look at the count)
      // sequentially consistently, so one of them sees the other's first step.
      if (InFlight.load(std::memory_order_seq_cst) == 0) return;
      if ((Called.fetch_or(bit, std::memory_order_seq_cst) & bit) != 0) return;
      epoch = Epoch.load(std::memory_order_relaxed);
    }
  }
};

TPaintCoreDabQueue::TPaintCoreDabQueue(std::function<void()> onBusy, std::function<void()> onIdle)
    : FState(std::make_shared<TState>(std::move(onBusy), std::move(onIdle))) {}

TPaintCoreDabQueue::~TPaintCoreDabQueue() { Disband(); }

int32_t TPaintCoreDabQueue::Members() {
  const int32_t helpers = std::min(TPaintCoreBandCrew::Threads() - 1, MostMembers);
  return std::max(helpers, 0);
}

void TPaintCoreDabQueue::Post(int64_t first, int64_t last, int32_t members, TBody body, TDone done) {
  TState& state = *FState;
  state.Report();
  members = std::clamp<int32_t>(members, 1, MostMembers);
  // Members change only between busy spells.
  if (members != state.SpellMembers) state.WaitFor([&state] { return state.Settled(); });
  const uint64_t pass = state.Posted;
  TState::TSlot& slot = state.Slots[pass % Capacity];
  state.WaitFor([&slot] { return !slot.Busy.load(std::memory_order_acquire); });
  // Counted before the lanes see the pass and before Launch looks at the helpers called (see
  // Help).
  if (state.InFlight.fetch_add(1, std::memory_order_seq_cst) == 0) {
    // The last spell's onIdle (the lock's release) may still be on its way.
    state.WaitFor([&state] { return state.Idles.load(std::memory_order_acquire) == state.Spells; });
    try {
      state.OnBusy();
    } catch (...) {
      state.InFlight.fetch_sub(1, std::memory_order_relaxed);
      throw;
    }
    ++state.Spells;
    state.SpellMembers = members;
  }
  const int64_t lanes = std::clamp<int64_t>(last - first + 1, 0, Lanes);
  slot.First = first;
  slot.Last = last;
  slot.Members = members;
  slot.Body = std::move(body);
  slot.Done = std::move(done);
  slot.Left.store(int32_t(lanes), std::memory_order_relaxed);
  slot.Busy.store(true, std::memory_order_relaxed);
  if (lanes == 0) return state.Complete(slot);
  state.Posted = pass + 1;
  for (int64_t block = first; block < first + lanes; ++block) {
    const auto index = std::size_t(FloorMod(block, Lanes));
    TState::TLane& lane = state.LaneQueues[index];
    const uint64_t tail = state.Tails[index]++;
    lane.Passes[tail % Capacity] = pass;
    lane.Tail.store(tail + 1, std::memory_order_release);
  }
  Launch(members);
}

int32_t TPaintCoreDabQueue::Reserve() {
  TState& state = *FState;
  const auto index = static_cast<int32_t>(state.Posted % Capacity);
  const TState::TSlot& slot = state.Slots[std::size_t(index)];
  state.WaitFor([&slot] { return !slot.Busy.load(std::memory_order_acquire); });
  return index;
}

void TPaintCoreDabQueue::Settle() {
  TState& state = *FState;
  state.WaitFor([&state] { return state.Settled(); });
  state.Report();
}

int32_t TPaintCoreDabQueue::InFlight() const { return FState->InFlight.load(std::memory_order_acquire); }

bool TPaintCoreDabQueue::Settled() const {
  // An error is set before its pass completes, so a settled queue shows it.
  return FState->Settled() && !FState->Failed.load(std::memory_order_acquire);
}

void TPaintCoreDabQueue::Disband() noexcept {
  try {
    Settle();
  } catch (...) {
  }
  FState->Epoch.fetch_add(1, std::memory_order_relaxed);
  for (std::thread& thread : FThreads)
    if (thread.joinable()) thread.join();
  FThreads.clear();
}

void TPaintCoreDabQueue::Launch(int32_t members) {
  TState& state = *FState;
  const uint64_t wanted = members == 64 ? ~uint64_t(0) : (uint64_t(1) << members) - 1;
  uint64_t away = wanted & ~state.Called.load(std::memory_order_seq_cst);
  if (away == 0) return;
  const uint64_t epoch = state.Epoch.load(std::memory_order_relaxed);
#ifdef VELMIRA_STD_THREAD_LOOPS
  if (FThreads.size() < std::size_t(members)) FThreads.resize(std::size_t(members));
#endif
  for (; away != 0; away &= away - 1) {
    const auto member = int32_t(__builtin_ctzll(away));
    const uint64_t bit = uint64_t(1) << member;
    if ((state.Called.fetch_or(bit, std::memory_order_seq_cst) & bit) != 0) continue;
#ifdef VELMIRA_STD_THREAD_LOOPS
    // The member's last thread has left, or is about to.
    std::thread& thread = FThreads[std::size_t(member)];
    if (thread.joinable()) thread.join();
    thread = std::thread([s = FState, member, epoch] { s->Help(member, epoch); });
#else
    ZTKThreadPool().enqueue([s = FState, member, epoch] { s->Help(member, epoch); });
#endif
  }
}
