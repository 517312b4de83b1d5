#include "app/services/Velmira.Messenger.h"

#include "core/base/Core.Exception.h"
#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/base/Core.TypeName.h"
#include "core/Core.TypesRegistry.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iterator>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

// The top bit of a slot's state: unsubscribed. The bits below count the calls of its
// listener running now, so that "still subscribed, start a call" is one atomic step.
constexpr uint32_t Removed = 0x80000000u;

struct TSlot {
  TSlot(int32_t id, TMessageListener listener) : Id(id), Listener(std::move(listener)) {}
  const int32_t Id;
  const TMessageListener Listener;
  std::atomic<uint32_t> State{0};
};

// A class's slots in subscription order, so with ascending ids. A list is never changed
// once published: subscribing and unsubscribing publish a new one, and a delivery walks
// the list it started with, which therefore neither grows nor shrinks under it.
using TSlotList = std::vector<std::shared_ptr<TSlot>>;
using TSlotListPtr = std::shared_ptr<const TSlotList>;

// The slots whose listeners this thread is running now, innermost last.
thread_local std::vector<const TSlot*> RunningHere;

// One running call of a slot's listener, entered only while the slot is subscribed.
class TRunningCall {
public:
  static bool TryEnter(TSlot& slot) {
    uint32_t state = slot.State.load(std::memory_order_relaxed);
    do {
      if (state & Removed)
        return false;
    } while (!slot.State.compare_exchange_weak(state, state + 1, std::memory_order_acquire,
                                               std::memory_order_relaxed));
    return true;
  }

  // For a slot entered with TryEnter.
  explicit TRunningCall(TSlot& slot) : FSlot(slot) { RunningHere.push_back(&slot); }
  ~TRunningCall() {
    RunningHere.pop_back();
    if (FSlot.State.fetch_sub(1, std::memory_order_acq_rel) & Removed)
      FSlot.State.notify_all();
  }
  TRunningCall(const TRunningCall&) = delete;
  TRunningCall& operator=(const TRunningCall&) = delete;

private:
  TSlot& FSlot;
};

// Marks the slot unsubscribed, then waits until the only calls of its listener still
// running are those this thread is inside of (they cannot return while it waits).
void Retire(TSlot& slot) {
  uint32_t state = slot.State.fetch_or(Removed, std::memory_order_acq_rel) | Removed;
  const auto own = static_cast<uint32_t>(std::count(RunningHere.begin(), RunningHere.end(), &slot));
  const bool mainThread = TMainThread::IsMainThread();
  while ((state & ~Removed) > own) {
    // The listener may be waiting for the main thread; keep serving it.
    if (!mainThread)
      slot.State.wait(state, std::memory_order_acquire);
    else if (!TMainThread::CheckSynchronize())
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    state = slot.State.load(std::memory_order_acquire);
  }
}

} // namespace

struct TMessenger::Private {
  std::mutex Lock;
  std::unordered_map<TMessageClass, TSlotListPtr> Lists;
  int32_t LastId = 0;
  // Each class's readable name, demangled once: the Info line of every send wants it.
  std::unordered_map<TMessageClass, QString> Names;

  QString NameOf(TMessageClass messageClass) {
    std::lock_guard lock(Lock);
    auto it = Names.find(messageClass);
    if (it == Names.end())
      it = Names.emplace(messageClass, TypeName(messageClass)).first;
    return it->second;
  }
};

TMessenger::TMessenger() : d(std::make_unique<Private>()) {}

TMessenger::~TMessenger() = default;

int32_t TMessenger::SubscribeToMessage(TMessageClass messageClass, TMessageListener listener) {
  std::lock_guard lock(d->Lock);
  TSlotListPtr& list = d->Lists[messageClass];
  auto next = list ? std::make_shared<TSlotList>(*list) : std::make_shared<TSlotList>();
  const int32_t id = ++d->LastId;
  next->push_back(std::make_shared<TSlot>(id, std::move(listener)));
  list = std::move(next);
  return id;
}

void TMessenger::Unsubscribe(TMessageClass messageClass, int32_t id, bool) {
  std::shared_ptr<TSlot> slot;
  {
    std::lock_guard lock(d->Lock);
    const auto it = d->Lists.find(messageClass);
    if (it == d->Lists.end())
      return;
    const TSlotList& list = *it->second;
    const auto found = std::lower_bound(list.begin(), list.end(), id,
                                        [](const std::shared_ptr<TSlot>& s, int32_t value) { return s->Id < value; });
    if (found == list.end() || (*found)->Id != id)
      return;
    slot = *found;
    if (list.size() == 1) {
      d->Lists.erase(it);
    } else {
      auto next = std::make_shared<TSlotList>();
      next->reserve(list.size() - 1);
      std::copy_if(list.begin(), list.end(), std::back_inserter(*next),
                   [&](const std::shared_ptr<TSlot>& s) { return s != slot; });
      it->second = std::move(next);
    }
  }
  // Outside the lock: the running calls may subscribe, unsubscribe or send.
  Retire(*slot);
}

void TMessenger::SendMessage(const void* sender, std::unique_ptr<TMessageBase> message) {
  if (!message)
    throw EArgumentNilError("SendMessage needs a message");
  // The message is freed when this returns, also when a listener raised.
  Deliver(sender, *message, true);
}

void TMessenger::SendMessage(const void* sender, const TMessageBase& message) { Deliver(sender, message, false); }

void TMessenger::Deliver(const void* sender, const TMessageBase& message, bool dispose) {
  // "Sending <class> (True|False)", built only when the line is wanted and joined directly:
  // a send is frequent and the line's format is fixed.
  if (TZTKLogger::IsLogged(TZTKLoggerSeverity::Info))
    TLog<TMessenger>::Info(QLatin1String("Sending ") + d->NameOf(typeid(message)) +
                           (dispose ? QLatin1String(" (True)") : QLatin1String(" (False)")));
  TSlotListPtr list;
  {
    std::lock_guard lock(d->Lock);
    const auto it = d->Lists.find(typeid(message));
    if (it == d->Lists.end())
      return;
    list = it->second;
  }
  // A listener that raises ends the delivery; the exception reaches the sender.
  for (const std::shared_ptr<TSlot>& slot : *list) {
    if (!slot->Listener || !TRunningCall::TryEnter(*slot))
      continue;
    TRunningCall call(*slot);
    slot->Listener(sender, message);
  }
}

void RegisterMessengerTypes() { TTypesRegistry::Add<IMessenger, TMessenger>().AsSingleton(); }
