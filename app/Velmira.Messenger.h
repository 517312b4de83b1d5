#pragma once
// The program's messenger: delivers each message synchronously, on the sending
// thread, to the subscribers of its class.

#include "core/contracts/Velmira.Interfaces.Messenger.h"

#include <memory>

class TMessenger : public IMessenger {
public:
  TMessenger();
  ~TMessenger() override;

  int32_t SubscribeToMessage(TMessageClass messageClass, TMessageListener listener) override;
  void Unsubscribe(TMessageClass messageClass, int32_t id, bool immediate) override;
  void SendMessage(const void* sender, std::unique_ptr<TMessageBase> message) override;
  void SendMessage(const void* sender, const TMessageBase& message) override;

private:
  struct Private;
  void Deliver(const void* sender, const TMessageBase& message, bool dispose);
  std::unique_ptr<Private> d;
};

// Registers the messenger as the process's one IMessenger.
void RegisterMessengerTypes();
