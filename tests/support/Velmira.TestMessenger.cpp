/*
 * Keeps listeners per message class and calls them on the sender's thread, in order of
 * subscription, before the send returns.
 */
#include "tests/support/Velmira.TestMessenger.h"

#include <algorithm>

int32_t TTestMessenger::SubscribeToMessage(TMessageClass messageClass, TMessageListener listener) {
  FListeners[messageClass].emplace_back(FNextId, std::move(listener));
  return FNextId++;
}

void TTestMessenger::Unsubscribe(TMessageClass messageClass, int32_t id, bool) {
  auto& list = FListeners[messageClass];
  std::erase_if(list, [id](const auto& entry) { return entry.first == id; });
}

void TTestMessenger::SendMessage(const void* sender, std::unique_ptr<TMessageBase> message) {
  // The message stays owned here until every listener has returned, so a listener must not keep
  // its address.
  SendMessage(sender, *message);
}

void TTestMessenger::SendMessage(const void* sender, const TMessageBase& message) {
  // Gives the message's actual derived class, which is the key listeners subscribed under.
  const TMessageClass messageClass = typeid(message);
  FSent.push_back(messageClass);
  // A copy: a listener may subscribe or unsubscribe while it runs.
  const auto listeners = FListeners[messageClass];
  for (const auto& [id, listener] : listeners) {
    listener(sender, message);
  }
}
