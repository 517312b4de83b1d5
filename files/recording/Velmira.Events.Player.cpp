/*
 * Moves a playback through its states and runs its items in order. Play starts a thread for
 * PlayLoop and joins it, while Pause, Resume and Cancel only change the status, which the loop
 * looks at between items. Every change takes the message order first and FStatusLock second, and
 * releases FStatusLock before it sends, so a listener may ask for statistics or change the status
 * again.
 */
#include "files/recording/Velmira.Events.Player.h"

#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "files/events/Core.Events.h"

#include <algorithm>
#include <chrono>
#include <thread>

TEventsPlayer::TEventsPlayer(TContainer& container, std::shared_ptr<IMessenger> messenger)
    : FExecutor(container), FMessenger(std::move(messenger)) {}

void TEventsPlayer::Send(const TMessageBase& message) {
  if (FMessenger)
    FMessenger->SendMessage(this, message);
}

// Takes the message order; the main thread keeps serving calls handed to it while it waits,
// as a listener on the player's thread may be waiting for the main thread.
std::unique_lock<std::recursive_mutex> TEventsPlayer::LockMessageOrder() {
  std::unique_lock order(FStatusMessageOrder, std::defer_lock);
  if (!TMainThread::IsMainThread()) {
    order.lock();
    return order;
  }
  // The main thread polls instead of blocking, and sleeps only when CheckSynchronize answers
  // false.
  while (!order.try_lock())
    if (!TMainThread::CheckSynchronize())
      std::this_thread::sleep_for(std::chrono::microseconds(50));
  return order;
}

void TEventsPlayer::SetStatus(TEventsPlayerStatus status, bool force) {
  const auto order = LockMessageOrder();
  bool changed = false;
  {
    std::lock_guard lock(FStatusLock);
    if (force || FStatus != TEventsPlayerStatus::Finished) {
      // The exchange yields the former status, so setting the same one again sends no message.
      changed = FStatus.exchange(status) != status;
    }
  }
  // Wakes a loop waiting in a pause; without this a cancel during a pause would go unnoticed.
  FStatusChanged.notify_all();
  if (changed)
    Send(TEventsPlayerStatusChangedMessage(status));
}

bool TEventsPlayer::ChangeStatus(std::initializer_list<TEventsPlayerStatus> from, TEventsPlayerStatus to) {
  const auto order = LockMessageOrder();
  {
    std::lock_guard lock(FStatusLock);
    if (std::find(from.begin(), from.end(), FStatus.load()) == from.end())
      return false;
    FStatus = to;
  }
  FStatusChanged.notify_all();
  Send(TEventsPlayerStatusChangedMessage(to));
  return true;
}

bool TEventsPlayer::Play(TEvents* events, int32_t) {
  using S = TEventsPlayerStatus;
  // The check and the change are one step, so two callers cannot both start.
  if (!events || !ChangeStatus({S::Idle, S::Finished, S::Error}, S::Playing))
    return false;
  {
    std::lock_guard lock(FStatusLock);
    FStatistics = {};
  }
  std::thread thread([this, events] {
    try {
      PlayLoop(*events);
      SetStatus(S::Finished, false);
    } catch (const std::exception& e) {
      // An exception that left the thread function would end the process, so it becomes the Error
      // status here.
      TLog<TEventsPlayer>::Error(e, "Playback failed");
      SetStatus(S::Error, false);
    }
  });
  // The thread uses the caller's events through a plain pointer, which holds good because Play
  // does not return before the thread has ended.
  thread.join();
  // A cancelled run answers True as well, since its Canceled status has been replaced by Finished.
  return GetStatus() == S::Finished;
}

bool TEventsPlayer::Pause() { return ChangeStatus({TEventsPlayerStatus::Playing}, TEventsPlayerStatus::Paused); }

bool TEventsPlayer::Resume() { return ChangeStatus({TEventsPlayerStatus::Paused}, TEventsPlayerStatus::Playing); }

bool TEventsPlayer::Cancel() {
  return ChangeStatus({TEventsPlayerStatus::Playing, TEventsPlayerStatus::Paused}, TEventsPlayerStatus::Canceled);
}

TEventsPlayerStatistics TEventsPlayer::GetStatistics() const {
  std::lock_guard lock(FStatusLock);
  return FStatistics;
}

bool TEventsPlayer::ExecuteItem(const std::shared_ptr<TEventsItem>& item) {
  // A cached executor is not asked CanExecute again, so its answer must depend on the item's class
  // alone.
  std::shared_ptr<IEventsExecutor> executor = FExecutorCache.Get(*item);
  if (!executor) {
    // The first candidate in the container's order wins. A class that none accepts is not stored,
    // so its next item is offered to all of them again.
    for (const std::shared_ptr<IEventsExecutor>& candidate : FExecutor.GetAll())
      if (candidate->CanExecute(*item)) {
        executor = candidate;
        FExecutorCache.Add(*item, executor);
        break;
      }
  }
  if (!executor)
    return false;
  return executor->Execute(item);
}

void TEventsPlayer::PlayLoop(TEvents& events) {
  using S = TEventsPlayerStatus;
  const auto start = std::chrono::steady_clock::now();
  // Drops what an earlier playback resolved, so this one asks the container anew.
  FExecutor.Clear();
  FExecutorCache.Clear();
  // The list loses each item that was played, so the loop walks a copy.
  const std::vector<std::shared_ptr<TEventsItem>> items = events.AllItems();
  const int32_t total = int32_t(items.size());
  int32_t played = 0;
  const auto finish = [&] {
    FExecutor.Clear();
    FExecutorCache.Clear();
    std::lock_guard lock(FStatusLock);
    // Statistics are filled in only here; until then GetStatistics gives the values reset by Play.
    FStatistics = {std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start),
                   total, played};
  };
  try {
    for (int32_t p = 0; p < total; ++p) {
      {
        std::unique_lock lock(FStatusLock);
        // The status is tested under the lock its writers hold, so a resume or cancel cannot slip
        // in between the test and the wait. A pause lets the current item finish first.
        FStatusChanged.wait(lock, [this] { return FStatus != S::Paused; });
        const S status = FStatus;
        if (status == S::Canceled || status == S::Finished || status == S::Error)
          break;
      }
      // A refused item stays in the list and is not counted as played, yet progress moves on: with
      // 5 items and 1 refused, progress reaches 5 of 5 and the statistics give 5 and 4.
      if (ExecuteItem(items[size_t(p)])) {
        // Items are shared: dropping the list's share frees an item unless the executor handed
        // it on (a command's parameter joins the document's recording).
        events.Remove(items[size_t(p)].get());
        ++played;
      }
      Send(TEventsPlayerProgressMessage(total, p + 1));
    }
  } catch (...) {
    // Statistics are stored before the exception goes on to Play's thread, so they are in place
    // when the Error status is announced.
    finish();
    throw;
  }
  finish();
}
