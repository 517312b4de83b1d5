#pragma once
// The program's messenger: delivers each message synchronously, on the sending thread, to
// the listeners subscribed to its exact class, in the order they subscribed.
//
// Any thread may send, subscribe and unsubscribe. A delivery calls the listeners that were
// subscribed when it began and are still subscribed when their turn comes; once Unsubscribe
// has returned, the listener is never called again, so its owner may be destroyed.

#include "core/contracts/Velmira.Interfaces.Messenger.h"

#include <memory>

class TMessenger : public IMessenger {
public:
  TMessenger();
  ~TMessenger() override;

  int32_t SubscribeToMessage(TMessageClass messageClass, TMessageListener listener) override;
  // Removes the subscription at once whatever `immediate` says: deliveries under way skip it.
  // Called from outside the listener while another thread runs it, waits until that call
  // returns (on the main thread running the calls handed to it meanwhile, so a listener
  // waiting for the main thread cannot deadlock it). Called from inside the listener itself
  // it returns at once.
  void Unsubscribe(TMessageClass messageClass, int32_t id, bool immediate) override;
  // A null message raises EArgumentNilError and delivers nothing.
  void SendMessage(const void* sender, std::unique_ptr<TMessageBase> message) override;
  void SendMessage(const void* sender, const TMessageBase& message) override;

private:
  struct Private;
  void Deliver(const void* sender, const TMessageBase& message, bool dispose);
  std::unique_ptr<Private> d;
};

// Registers the messenger as the process's one IMessenger.
void RegisterMessengerTypes();
