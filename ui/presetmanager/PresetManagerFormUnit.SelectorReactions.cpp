/*
 * Collects reactions under a lock and hands them to the main thread in batches. Posting schedules
 * a single Run for however many entries gather before it starts. Run takes the whole batch and
 * calls the reactions without holding the lock, so they may post or close themselves.
 */
#include "ui/presetmanager/PresetManagerFormUnit.SelectorReactions.h"

#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"

#include <exception>

namespace {
constexpr int NoList = -1;
}

// The constructor is private, which rules out make_shared; shared ownership is required because
// Append uses weak_from_this.
std::shared_ptr<TSelectorReactions> TSelectorReactions::Create() {
  return std::shared_ptr<TSelectorReactions>(new TSelectorReactions());
}

void TSelectorReactions::Post(TReaction reaction, TOrder order) {
  Append({std::move(reaction), order, NoList, QUuid()});
}

void TSelectorReactions::PostRebuild(int list, TReaction reaction, const QUuid& scope) {
  Append({std::move(reaction), TOrder::Plain, list, scope});
}

void TSelectorReactions::Append(TEntry entry) {
  bool schedule = false;
  {
    std::lock_guard lock(FLock);
    if (FClosed)
      return;
    if (entry.List != NoList) {
      // Searched from newest to oldest: with rebuild 2, Barrier pending, another rebuild 2 stops
      // at the barrier and is appended.
      for (auto it = FPending.rbegin(); it != FPending.rend(); ++it) {
        if (it->Order == TOrder::Barrier)
          break;
        if (it->List == entry.List && it->Scope == entry.Scope)
          return;
      }
    }
    FPending.push_back(std::move(entry));
    schedule = !FScheduled;
    FScheduled = true;
  }
  if (schedule) {
    // Only a weak link: a frame that went takes its pending reactions with it.
    TMainThread::Queue([weak = weak_from_this()] {
      if (const auto reactions = weak.lock())
        reactions->Run();
    });
  }
}

void TSelectorReactions::Close() {
  std::lock_guard lock(FLock);
  FClosed = true;
  FPending.clear();
}

void TSelectorReactions::Run() {
  std::vector<TEntry> batch;
  {
    std::lock_guard lock(FLock);
    batch.swap(FPending);
    // Cleared with the swap, so a post made during the batch schedules its own Run.
    FScheduled = false;
  }
  for (TEntry& entry : batch) {
    {
      // A reaction may close the frame's queue (its owner freed the frame meanwhile).
      std::lock_guard lock(FLock);
      if (FClosed)
        return;
    }
    try {
      entry.Reaction();
    } catch (const std::exception& e) {
      TLog<TSelectorReactions>::Error(e, "Library change not followed");
    }
  }
}

std::size_t TSelectorReactions::PendingCount() const {
  std::lock_guard lock(FLock);
  return FPending.size();
}
