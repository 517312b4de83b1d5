#pragma once
// The executor of a recorded fill (a paint bucket click, a gradient): it replays the item on
// the active document through a fresh fill object, which records a new history entry and event
// item there; nothing is shown to the user. TSelf supplies Replay (fill, document ID, item) and
// names the log lines; TFill is built from the services.

#include "core/Core.Container.h"
#include "core/Core.Logging.h"
#include "core/base/Core.TypeName.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.EventsExecutor.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "files/events/Core.Events.Factory.h"

#include <memory>
#include <utility>

template <class TSelf, class TItem, class TFill>
class TFillReplayExecutor : public IEventsExecutor {
public:
  using Inject = TInject<IDocuments, ICheck, IProgress, ILocalization, IMessenger, IGradientLibrary>;
  TFillReplayExecutor(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check,
                      std::shared_ptr<IProgress> progress, std::shared_ptr<ILocalization> localization,
                      std::shared_ptr<IMessenger> messenger, std::shared_ptr<IGradientLibrary> gradientLibrary)
      : FDocuments(std::move(documents)), FCheck(std::move(check)), FProgress(std::move(progress)),
        FLocalization(std::move(localization)), FMessenger(std::move(messenger)),
        FGradientLibrary(std::move(gradientLibrary)) {}

  TEventsExecutorOptions GetOptions() override { return {TEventsExecutorOption::ReleaseItemAfterExecute}; }
  bool CanExecute(TEventsItem& item) override { return dynamic_cast<TItem*>(&item) != nullptr; }
  // False, with a warning, for an item of an unregistered class, and without an active document
  // with data; True once the fill ran, whatever it answered.
  bool Execute(const std::shared_ptr<TEventsItem>& item) override {
    const QString className = item ? TypeName(typeid(*item)) : QStringLiteral("nil");
    const auto* recorded = dynamic_cast<const TItem*>(item.get());
    if (!recorded || !IsEventsItemRegistered(typeid(*item))) {
      TLog<TSelf>::Warning("Unknown events item %s", className);
      return false;
    }
    TLog<TSelf>::Info("Executing events item %s", className);
    const std::shared_ptr<IDocument> document = FDocuments->GetActive();
    if (!document || !document->Data())
      return false;
    TFill fill(FDocuments, FCheck, FProgress, FLocalization, FMessenger, FGradientLibrary);
    TSelf::Replay(fill, document->ID(), *recorded);
    return true;
  }

private:
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<IGradientLibrary> FGradientLibrary;
};
