#pragma once
// Plays a recording item by item on a thread of its own while the caller waits: each item
// goes to the first executor that accepts its class; the user may pause, resume and cancel
// from another thread. Status and progress are announced through the messenger.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Events.h"
#include "files/recording/Velmira.Events.Player.Executor.h"
#include "files/recording/Velmira.Events.Player.ExecutorCache.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

class TEventsPlayer : public IEventsPlayer {
public:
  // The executors are resolved from the container at the start of every playback.
  TEventsPlayer(TContainer& container, std::shared_ptr<IMessenger> messenger);

  bool Play(TEvents* events, int32_t historyCount) override;
  bool Pause() override;
  bool Resume() override;
  bool Cancel() override;
  TEventsPlayerStatus GetStatus() const override { return FStatus.load(); }
  TEventsPlayerStatistics GetStatistics() const override;

private:
  std::unique_lock<std::recursive_mutex> LockMessageOrder();
  // Finished is kept against every change that is not forced, so that a cancelled playback
  // is seen as Canceled and then Finished.
  void SetStatus(TEventsPlayerStatus status, bool force);
  // Moves from one of the expected states only; True when it did.
  bool ChangeStatus(std::initializer_list<TEventsPlayerStatus> from, TEventsPlayerStatus to);
  void PlayLoop(TEvents& events);
  bool ExecuteItem(const std::shared_ptr<TEventsItem>& item);
  void Send(const TMessageBase& message);

  std::atomic<TEventsPlayerStatus> FStatus{TEventsPlayerStatus::Idle};
  mutable std::mutex FStatusLock;
  // Held from a status change until its message is sent, so that listeners see the changes
  // in the order they happened; recursive, as a listener may change the status again.
  std::recursive_mutex FStatusMessageOrder;
  std::condition_variable FStatusChanged;
  TEventsPlayerStatistics FStatistics;
  TEventsPlayerExecutor FExecutor;
  TEventsPlayerExecutorCache FExecutorCache;
  std::shared_ptr<IMessenger> FMessenger;
};
