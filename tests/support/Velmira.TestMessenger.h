#pragma once
// The tests' messenger: delivers synchronously to the subscribers of a class and records what
// it was asked — the class of every message sent, every subscription and unsubscription, and
// the start-up status texts with their flags.

#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

class TTestMessenger : public IMessenger {
public:
  using TUnsubscription = std::tuple<TMessageClass, int32_t, bool>;

  int32_t SubscribeToMessage(TMessageClass messageClass, TMessageListener listener) override {
    Subscribed.push_back(messageClass);
    FListeners[messageClass].emplace_back(FNextId, std::move(listener));
    return FNextId++;
  }

  void Unsubscribe(TMessageClass messageClass, int32_t id, bool immediate) override {
    Unsubscribed.emplace_back(messageClass, id, immediate);
    std::erase_if(FListeners[messageClass], [id](const auto& entry) { return entry.first == id; });
  }

  void SendMessage(const void* sender, std::unique_ptr<TMessageBase> message) override {
    SendMessage(sender, *message);
  }

  void SendMessage(const void* sender, const TMessageBase& message) override {
    const TMessageClass messageClass = typeid(message);
    FSent.push_back(messageClass);
    if (const auto* status = dynamic_cast<const TStartupShutdownStatusChangedMessage*>(&message))
      Statuses.append(status->ValueA() + (status->ValueB() ? QStringLiteral(" (true)") : QStringLiteral(" (false)")));
    // A copy: a listener may subscribe or unsubscribe while it runs.
    const auto listeners = FListeners[messageClass];
    for (const auto& [id, listener] : listeners)
      listener(sender, message);
  }

  // The class of every message sent, in order.
  const std::vector<TMessageClass>& Sent() const { return FSent; }

  std::vector<TMessageClass> Subscribed;
  std::vector<TUnsubscription> Unsubscribed;
  QStringList Statuses;  // each text with its flag: "Loading Fonts (true)"

private:
  std::map<TMessageClass, std::vector<std::pair<int32_t, TMessageListener>>> FListeners;
  std::vector<TMessageClass> FSent;
  int32_t FNextId = 1;
};
