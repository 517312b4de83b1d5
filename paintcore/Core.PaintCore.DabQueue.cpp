#include "paintcore/Core.PaintCore.DabQueue.h"

#include "engine/ZTK.Executor.h"
#include "paintcore/Core.PaintCore.BandCrew.h"
#include "paintcore/Core.PaintCore.HelperWait.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <mutex>
#include <utility>

namespace {

// A busy spell's first pass and its members share one word, so that a helper reads them
// together: the pass number above, the members in the low bits.
constexpr int QueueMemberBits = 8;

int64_t FloorMod(int64_t a, int64_t b) { return ((a % b) + b) % b; }

}  // namespace

struct TPaintCoreDabQueue::TState {
  // A pass in the ring. Its fields are written by the posting thread before the pass is
  // published, and read by the members, each of which checks in once it has run its blocks
  // (none, for a member that owns no block of it): the slot is taken again only after every
  // member checked in and done ran.
  struct alignas(64) TSlot {
    std::atomic<int32_t> Left{0};
    std::atomic<bool> Busy{false};
    int64_t First = 0, Last = -1;
    TBody Body;
    TDone Done;
  };
  // A member's place in the passes: the next pass it has to run. A cursor behind the busy
  // spell's first pass stands for that pass (the member had no part in the spells between).
  struct alignas(64) TMember {
    std::atomic<uint64_t> Cursor{0};
  };
  // Whether a thread runs the member now: its helper while it stays, or a waiting thread
  // standing in for a helper that is away. Apart from the cursors, so that a waiting thread
  // looking for members whose helper is away does not pull the lines helpers write.
  struct alignas(64) THeld {
    std::atomic<bool> Held{false};
  };

  TState(std::function<void()> onBusy, std::function<void()> onIdle)
      : OnBusy(std::move(onBusy)), OnIdle(std::move(onIdle)) {}

  // Passes published; helpers look at it for new work.
  alignas(64) std::atomic<uint64_t> Posted{0};
  // The busy spell the passes in flight belong to: its first pass and its members.
  std::atomic<uint64_t> Spell{0};
  std::atomic<uint64_t> Epoch{0};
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
  // The posting thread's own: busy spells begun and the members of the last one.
  uint64_t Spells = 0;
  int32_t SpellMembers = 0;
  std::array<TSlot, Capacity> Slots;
  std::array<TMember, MostMembers> Members;
  std::array<THeld, MostMembers> Holders;

  bool Settled() const {
    return InFlight.load(std::memory_order_acquire) == 0 && Idles.load(std::memory_order_acquire) == Spells;
  }

  bool TryHold(int32_t member) {
    std::atomic<bool>& held = Holders[std::size_t(member)].Held;
    bool free = false;
    return !held.load(std::memory_order_relaxed) &&
           held.compare_exchange_strong(free, true, std::memory_order_acquire, std::memory_order_relaxed);
  }

  void Release(int32_t member) { Holders[std::size_t(member)].Held.store(false, std::memory_order_release); }

  // The passes published that the member has still to run, [first, end), and the members of
  // their spell. A spell read newer than the count begins at or past it: nothing to run.
  struct TPending {
    uint64_t First, End;
    int32_t Members;
  };
  TPending Pending(int32_t member) const {
    const uint64_t end = Posted.load(std::memory_order_seq_cst);
    const uint64_t spell = Spell.load(std::memory_order_relaxed);
    const auto members = int32_t(spell & ((uint64_t(1) << QueueMemberBits) - 1));
    if (member >= members) return {end, end, members};
    const uint64_t first =
        std::max(Members[std::size_t(member)].Cursor.load(std::memory_order_relaxed), spell >> QueueMemberBits);
    return {std::min(first, end), end, members};
  }

  // Runs what the member holds of the passes published; false when there was nothing.
  bool RunPending(int32_t member) {
    const TPending pending = Pending(member);
    for (uint64_t pass = pending.First; pass < pending.End; ++pass) {
      RunPart(member, pending.Members, pass);
      Members[std::size_t(member)].Cursor.store(pass + 1, std::memory_order_relaxed);
    }
    return pending.First < pending.End;
  }

  void RunPart(int32_t member, int32_t members, uint64_t pass) {
    TSlot& slot = Slots[pass % Capacity];
    for (int64_t block = slot.First + FloorMod(member - slot.First, members); block <= slot.Last; block += members) {
      if (Failed.load(std::memory_order_relaxed)) break;
      try {
        slot.Body(member, block);
      } catch (...) {
        const std::lock_guard lock(ErrorLock);
        if (!Error) Error = std::current_exception();
        Failed.store(true, std::memory_order_release);
      }
    }
    if (slot.Left.fetch_sub(1, std::memory_order_acq_rel) == 1) Complete(slot);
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

  // Waits until ready() holds, meanwhile running the work of the members whose helper is away.
  template <typename TReady>
  void WaitFor(const TReady& ready) {
    for (int32_t looks = 0; !ready(); ++looks) {
      const int32_t members = SpellMembers;
      for (int32_t member = 0; member < members; ++member) {
        if (Holders[std::size_t(member)].Held.load(std::memory_order_relaxed)) continue;
        const TPending pending = Pending(member);
        if (pending.First < pending.End && TryHold(member)) {
          RunPending(member);
          Release(member);
        }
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
    TClock::time_point idleSince = TClock::now();
    bool held = false;
    while (Epoch.load(std::memory_order_relaxed) == epoch) {
      if (!held) held = TryHold(member);
      if (held && RunPending(member)) {
        idleSince = TClock::now();
        continue;
      }
      if (!PaintCoreHelperWait::IdleLook(idleSince)) break;
    }
    if (held) Release(member);
  }

  void Help(int32_t member, uint64_t epoch) {
    const uint64_t bit = uint64_t(1) << member;
    for (;;) {
      Serve(member, epoch);
      Called.fetch_and(~bit, std::memory_order_seq_cst);
      // A pass published as the helper left saw it still called and called no other: the
      // helper stays for it, unless another was called since.
      const TPending pending = Pending(member);
      if (pending.First >= pending.End || (Called.fetch_or(bit, std::memory_order_seq_cst) & bit) != 0) return;
      epoch = Epoch.load(std::memory_order_relaxed);
    }
  }
};

TPaintCoreDabQueue::TPaintCoreDabQueue(std::function<void()> onBusy, std::function<void()> onIdle)
    : FState(std::make_shared<TState>(std::move(onBusy), std::move(onIdle))) {}

TPaintCoreDabQueue::~TPaintCoreDabQueue() { Disband(); }

int32_t TPaintCoreDabQueue::Members() {
  const int32_t helpers = std::min(TPaintCoreBandCrew::Threads() - 1, MostMembers);
  return helpers < 2 ? 0 : helpers;
}

void TPaintCoreDabQueue::Post(int64_t first, int64_t last, int32_t members, TBody body, TDone done) {
  TState& state = *FState;
  state.Report();
  members = std::clamp<int32_t>(members, 1, MostMembers);
  // Members change only between busy spells.
  if (members != state.SpellMembers) state.WaitFor([&state] { return state.Settled(); });
  const uint64_t pass = state.Posted.load(std::memory_order_relaxed);
  TState::TSlot& slot = state.Slots[pass % Capacity];
  state.WaitFor([&slot] { return !slot.Busy.load(std::memory_order_acquire); });
  if (state.InFlight.fetch_add(1, std::memory_order_acq_rel) == 0) {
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
    state.Spell.store(pass << QueueMemberBits | uint64_t(members), std::memory_order_relaxed);
  }
  slot.First = first;
  slot.Last = last;
  slot.Body = std::move(body);
  slot.Done = std::move(done);
  slot.Left.store(members, std::memory_order_relaxed);
  slot.Busy.store(true, std::memory_order_relaxed);
  state.Posted.store(pass + 1, std::memory_order_seq_cst);
  Launch(members);
}

void TPaintCoreDabQueue::Settle() {
  TState& state = *FState;
  state.WaitFor([&state] { return state.Settled(); });
  state.Report();
}

int32_t TPaintCoreDabQueue::InFlight() const { return FState->InFlight.load(std::memory_order_acquire); }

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
