/*
 * Lets a test check which messages were sent, and how often, without any listener running; both
 * ways of sending end in the same tally.
 */
#pragma once
// A messenger that counts the messages of each class it is sent and delivers nothing.

#include "core/contracts/Velmira.Interfaces.Messenger.h"

#include <map>
#include <typeindex>

class TCountingMessenger : public IMessenger {
public:
  int32_t SubscribeToMessage(TMessageClass, TMessageListener) override { return 1; }
  void Unsubscribe(TMessageClass, int32_t, bool) override {}
  void SendMessage(const void* sender, std::unique_ptr<TMessageBase> message) override { SendMessage(sender, *message); }
  // typeid looks at the object behind the reference, so a message is filed under its concrete
  // class; Count<TMessage> therefore doesn't include derived classes.
  void SendMessage(const void*, const TMessageBase& message) override { ++FCounts[typeid(message)]; }

  template <class TMessage>
  int Count() const {
    auto it = FCounts.find(typeid(TMessage));
    return it == FCounts.end() ? 0 : it->second;
  }
  int Total() const {
    int total = 0;
    for (const auto& [type, count] : FCounts)
      total += count;
    return total;
  }

private:
  std::map<std::type_index, int> FCounts;
};
