#pragma once
// What the playback tests share: a thread-safe messenger that keeps the player's status and
// progress messages, executors that count what they were asked, and a player over a container
// holding them.

#include "core/contracts/Velmira.Interfaces.Events.h"
#include "files/events/Core.Events.h"
#include "files/recording/Velmira.Events.Player.h"
#include "tests/support/Velmira.Events.TestCommandItems.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

class TPlayerMessages : public IMessenger {
public:
  int32_t SubscribeToMessage(TMessageClass messageClass, TMessageListener listener) override {
    std::lock_guard lock(FLock);
    FListeners.emplace_back(messageClass, std::move(listener));
    return int32_t(FListeners.size());
  }
  void Unsubscribe(TMessageClass, int32_t, bool) override {}
  void SendMessage(const void* sender, std::unique_ptr<TMessageBase> message) override { SendMessage(sender, *message); }
  void SendMessage(const void* sender, const TMessageBase& message) override {
    std::vector<TMessageListener> listeners;
    {
      std::lock_guard lock(FLock);
      if (const auto* status = dynamic_cast<const TEventsPlayerStatusChangedMessage*>(&message))
        FStatuses.push_back(status->Value());
      if (const auto* progress = dynamic_cast<const TEventsPlayerProgressMessage*>(&message))
        FProgress.emplace_back(progress->ValueA(), progress->ValueB());
      for (const auto& [messageClass, listener] : FListeners)
        if (messageClass == TMessageClass(typeid(message)))
          listeners.push_back(listener);
    }
    for (const auto& listener : listeners)
      listener(sender, message);
  }

  std::vector<TEventsPlayerStatus> Statuses() const {
    std::lock_guard lock(FLock);
    return FStatuses;
  }
  std::vector<std::pair<int32_t, int32_t>> Progress() const {
    std::lock_guard lock(FLock);
    return FProgress;
  }

private:
  mutable std::mutex FLock;
  std::vector<std::pair<TMessageClass, TMessageListener>> FListeners;
  std::vector<TEventsPlayerStatus> FStatuses;
  std::vector<std::pair<int32_t, int32_t>> FProgress;
};

// Accepts the items of one class and counts what it was asked; a test may act in Execute.
template <class TItem>
class TCountingExecutor : public IEventsExecutor {
public:
  TEventsExecutorOptions GetOptions() override { return {}; }
  bool CanExecute(TEventsItem& item) override {
    ++Asked;
    return dynamic_cast<TItem*>(&item) != nullptr;
  }
  bool Execute(const std::shared_ptr<TEventsItem>& item) override {
    ++Executed;
    if (OnExecute)
      OnExecute(*item);
    return true;
  }

  std::atomic<int32_t> Asked{0};
  std::atomic<int32_t> Executed{0};
  std::function<void(TEventsItem&)> OnExecute;
};

class EventsPlayerTest : public ::testing::Test {
protected:
  void SetUp() override { RegisterTestCommandItems(); }

  template <class T>
  std::shared_ptr<T> AddExecutor() {
    auto executor = std::make_shared<T>();
    Container.RegisterInstance<IEventsExecutor>(executor, QString::number(++FExecutors));
    return executor;
  }

  template <class T>
  void AddItems(int32_t count) {
    for (int32_t i = 0; i < count; ++i)
      Events.Add(NewEventsItem<T>());
  }

  // The player, once every executor is registered.
  TEventsPlayer& Player() {
    if (!FPlayer) {
      Container.Build();
      FPlayer = std::make_unique<TEventsPlayer>(Container, Messages);
    }
    return *FPlayer;
  }

  TContainer Container;
  std::shared_ptr<TPlayerMessages> Messages = std::make_shared<TPlayerMessages>();
  TEvents Events;

private:
  int32_t FExecutors = 0;
  std::unique_ptr<TEventsPlayer> FPlayer;
};
