#pragma once
// What the move tool's executors share: an item of the executor's class, registered with the
// events-item registry, is replayed on the main thread by the executor's Replay, which answers
// whether there was something to replay; any other item is refused with a warning. Replays run
// the live work classes, so each makes its own history entry and event item, and never snap.

#include "core/Core.Container.h"
#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/base/Core.TypeName.h"
#include "core/contracts/Velmira.Interfaces.EventsExecutor.h"
#include "document/Core.DocumentData.h"
#include "files/events/Core.Events.Factory.h"
#include "tools/move/Velmira.Tools.Move.Services.h"

#include <memory>
#include <utility>

template <class TSelf, class TItem>
class TMoveToolEventsExecutor : public IEventsExecutor {
public:
  using Inject = TInject<IDocuments, IUserInteraction, IQuickInfo, ILocalization, IPreferences, IMessenger>;
  explicit TMoveToolEventsExecutor(TMoveToolServices services) : FServices(std::move(services)) {}
  TMoveToolEventsExecutor(std::shared_ptr<IDocuments> documents, std::shared_ptr<IUserInteraction> userInteraction,
                          std::shared_ptr<IQuickInfo> quickInfo, std::shared_ptr<ILocalization> localization,
                          std::shared_ptr<IPreferences> preferences, std::shared_ptr<IMessenger> messenger)
      : FServices{std::move(documents),    std::move(userInteraction), std::move(quickInfo),
                  std::move(localization), std::move(preferences),     std::move(messenger)} {}

  TEventsExecutorOptions GetOptions() override { return {TEventsExecutorOption::ReleaseItemAfterExecute}; }
  bool CanExecute(TEventsItem& item) override { return dynamic_cast<TItem*>(&item) != nullptr; }
  bool Execute(const std::shared_ptr<TEventsItem>& item) override {
    const QString className = item ? TypeName(typeid(*item)) : QStringLiteral("nil");
    const auto* typed = dynamic_cast<const TItem*>(item.get());
    if (!typed || !IsEventsItemRegistered(typeid(*item))) {
      TLog<TSelf>::Warning("Unknown events item %s", className);
      return false;
    }
    TLog<TSelf>::Info("Executing events item %s", className);
    bool replayed = false;
    TMainThread::Synchronize([&] { replayed = static_cast<TSelf&>(*this).Replay(*typed); });
    return replayed;
  }

protected:
  // The active document's layer at index; null without it. document is set either way.
  TPixelLayer* ActiveLayerAt(int32_t index, std::shared_ptr<IDocument>& document) const {
    document = FServices.Documents->GetActive();
    TDocumentData* data = document ? document->Data() : nullptr;
    return data ? data->Layer().GetLayer(index) : nullptr;
  }

  TMoveToolServices FServices;
};
