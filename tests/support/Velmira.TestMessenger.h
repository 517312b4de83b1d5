#pragma once
// A messenger for tests until the application's one can be linked below the application
// layer: delivers synchronously to the subscribers of a class and records every message class
// it was sent.

#include "core/contracts/Velmira.Interfaces.Messenger.h"

#include <map>
#include <utility>
#include <vector>

class TTestMessenger : public IMessenger {
public:
  int32_t SubscribeToMessage(TMessageClass messageClass, TMessageListener listener) override;
  void Unsubscribe(TMessageClass messageClass, int32_t id, bool immediate) override;
  void SendMessage(const void* sender, std::unique_ptr<TMessageBase> message) override;
  void SendMessage(const void* sender, const TMessageBase& message) override;

  // The class of every message sent, in order.
  const std::vector<TMessageClass>& Sent() const { return FSent; }

private:
  std::map<TMessageClass, std::vector<std::pair<int32_t, TMessageListener>>> FListeners;
  std::vector<TMessageClass> FSent;
  int32_t FNextId = 1;
};
