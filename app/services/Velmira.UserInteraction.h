#pragma once
// The user-interaction service: one nested block count per member of TInteraction. When a
// count leaves or returns to zero, every registered blockable object of that member is told,
// on the main thread.
//
// Each call changes its counts and hands the members that crossed zero to the main thread in
// one step, all under one lock, so blocks and unblocks from several threads are applied in the
// order their counts changed: the objects are blocked exactly while their count is above zero.
// The main thread waits for that lock while serving the calls other threads hand it, so a
// worker holding the lock and waiting for the main thread cannot deadlock it.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// The four counters. A decrement below zero is a caller's fault: it is logged and the count
// stays at zero, so that a later block still blocks.
class TBlockCount {
public:
  // Answered by Dec when the count was already zero.
  static constexpr int32_t Invalid = -1;

  TBlockCount() = default;
  void Reset();
  int32_t Get(TInteraction interaction) const;
  // The new value.
  int32_t Inc(TInteraction interaction);
  // The new value, or Invalid (logging "Invalid count for %s") when it would drop below zero.
  int32_t Dec(TInteraction interaction);

private:
  std::array<std::atomic<int32_t>, InteractionCount> FValues{};
};

class TUserInteraction : public IUserInteraction {
public:
  using Inject = TInject<TContainer>;

  explicit TUserInteraction(std::shared_ptr<TContainer> container);

  // A set holding a value outside the enumeration raises ENotImplementedError ("Unsupported
  // interaction %s to block") before any count changes.
  void Block(TInteractions interactions) override;
  void Block(TInteractions interactions, const TBlockExceptions& exceptions) override;
  void Unblock(TInteractions interactions) override;
  bool IsBlocked(TInteraction interaction) override;
  using IUserInteraction::IsBlocked;

  const TBlockCount& BlockCount() const { return FBlockCount; }

private:
  // Change the counts and note the members whose objects are to be told, in telling order.
  void CountBlock(TInteraction interaction, std::vector<TInteraction>& reached);
  void CountUnblock(TInteraction interaction, std::vector<TInteraction>& reached);
  static void TellMembers(const std::vector<TInteraction>& members, const std::function<void(TInteraction)>& tell);
  void BlockMember(TInteraction interaction, const TBlockExceptions& exceptions);
  void UnblockMember(TInteraction interaction);
  std::unique_lock<std::recursive_mutex> LockTransition();

  std::shared_ptr<TContainer> FContainer;
  TBlockCount FBlockCount;
  std::recursive_mutex FTransition;
};

// Registers the user-interaction service as the process's one IUserInteraction.
void RegisterUserInteractionTypes();
