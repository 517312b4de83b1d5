#include "core/Velmira.MessageSubscriptions.h"

void SubscribeMessages(TMessageSubscriptions& list, IMessenger& messenger, const TMessageListener& listener,
                       std::initializer_list<TMessageClass> messageClasses) {
  for (const TMessageClass& messageClass : messageClasses)
    list.emplace_back(messageClass, 0);
  // Pairs subscribed by an earlier call keep their subscription: subscribing them again
  // would lose the first identifier and leave that subscription alive for good.
  for (auto& [messageClass, id] : list)
    if (id == 0)
      id = messenger.SubscribeToMessage(messageClass, listener);
}

void UnsubscribeMessages(const TMessageSubscriptions& list, IMessenger& messenger) {
  for (const auto& [messageClass, id] : list)
    messenger.Unsubscribe(messageClass, id, false);
}
