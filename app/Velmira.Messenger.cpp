#include "app/Velmira.Messenger.h"

#include "core/Core.Logging.h"
#include "core/Core.TypeName.h"
#include "core/Core.TypesRegistry.h"

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

namespace {

struct TSubscription {
  int32_t Id;
  TMessageListener Listener;
  std::atomic<bool> Active{true};
};

using TSubscriptionList = std::vector<std::shared_ptr<TSubscription>>;

} // namespace

struct TMessenger::Private {
  std::mutex Lock;
  std::map<TMessageClass, TSubscriptionList> Subscribers;
  int32_t LastId = 0;
};

TMessenger::TMessenger() : d(std::make_unique<Private>()) {}

TMessenger::~TMessenger() = default;

int32_t TMessenger::SubscribeToMessage(TMessageClass messageClass, TMessageListener listener) {
  std::lock_guard lock(d->Lock);
  auto subscription = std::make_shared<TSubscription>();
  subscription->Id = ++d->LastId;
  subscription->Listener = std::move(listener);
  d->Subscribers[messageClass].push_back(subscription);
  return subscription->Id;
}

// Removal is always at once; a delivery already under way skips the subscription
// because it is marked inactive, so "immediate" changes nothing here.
void TMessenger::Unsubscribe(TMessageClass messageClass, int32_t id, bool) {
  std::lock_guard lock(d->Lock);
  const auto it = d->Subscribers.find(messageClass);
  if (it == d->Subscribers.end())
    return;
  TSubscriptionList& list = it->second;
  for (auto entry = list.begin(); entry != list.end(); ++entry)
    if ((*entry)->Id == id) {
      (*entry)->Active = false;
      list.erase(entry);
      return;
    }
}

void TMessenger::SendMessage(const void* sender, std::unique_ptr<TMessageBase> message) {
  if (message)
    Deliver(sender, *message, true);
}

void TMessenger::SendMessage(const void* sender, const TMessageBase& message) { Deliver(sender, message, false); }

// Delivers to a snapshot taken under the lock and calls the listeners outside it, so
// that listeners may subscribe, unsubscribe or send messages themselves.
void TMessenger::Deliver(const void* sender, const TMessageBase& message, bool dispose) {
  // The class name is demangled only when the line is wanted.
  if (TZTKLogger::IsLogged(TZTKLoggerSeverity::Verbose))
    TLog<TMessenger>::Verbose("Sending %s (%s)", TypeName(typeid(message)), dispose ? "True" : "False");
  TSubscriptionList snapshot;
  {
    std::lock_guard lock(d->Lock);
    const auto it = d->Subscribers.find(typeid(message));
    if (it != d->Subscribers.end())
      snapshot = it->second;
  }
  for (const std::shared_ptr<TSubscription>& subscription : snapshot)
    if (subscription->Active)
      subscription->Listener(sender, message);
}

void RegisterMessengerTypes() { TTypesRegistry::Add<IMessenger, TMessenger>().AsSingleton(); }
