#pragma once
// Replays a recorded rectangle or ellipse selection on the active document, which records a new
// history entry and event item there; no warning is shown.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.EventsExecutor.h"
#include "tools/selection/Velmira.Tools.Selection.Create.h"

#include <memory>

class TSelectionToolCreateEventsExecutor : public IEventsExecutor {
public:
  using Inject = TInject<IDocuments, ICheck, IProgress, ILocalization, IMessenger>;
  TSelectionToolCreateEventsExecutor(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check,
                                     std::shared_ptr<IProgress> progress, std::shared_ptr<ILocalization> localization,
                                     std::shared_ptr<IMessenger> messenger);

  TEventsExecutorOptions GetOptions() override { return {TEventsExecutorOption::ReleaseItemAfterExecute}; }
  bool CanExecute(TEventsItem& item) override;
  // False, with a warning, for an item of an unregistered class, and without an active document
  // with data; True once the shape was handed to the work, whatever it answered.
  bool Execute(const std::shared_ptr<TEventsItem>& item) override;

private:
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IMessenger> FMessenger;
};

// Registers the executor for IEventsExecutor under "TSelectionToolCreateEventsExecutor".
void RegisterSelectionToolCreateEventsExecutorTypes();
