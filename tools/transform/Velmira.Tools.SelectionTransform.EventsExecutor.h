#pragma once
// Replays a recorded selection transformation on the active document's selection, which
// records a new history entry and event item there; a recorded bounds that disagrees with the
// values is ignored.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.EventsExecutor.h"
#include "tools/transform/Velmira.Tools.SelectionTransform.Apply.h"

#include <memory>

class TSelectionTransformToolEventsExecutor : public IEventsExecutor {
public:
  using Inject = TInject<IDocuments, ICheck, IProgress, ILocalization, IMessenger>;
  TSelectionTransformToolEventsExecutor(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check,
                                        std::shared_ptr<IProgress> progress,
                                        std::shared_ptr<ILocalization> localization,
                                        std::shared_ptr<IMessenger> messenger);

  TEventsExecutorOptions GetOptions() override { return {TEventsExecutorOption::ReleaseItemAfterExecute}; }
  bool CanExecute(TEventsItem& item) override;
  // False, with a warning, for an item of an unregistered class; False without an active
  // document with data; True once the values were handed to the apply, whatever it answered.
  bool Execute(const std::shared_ptr<TEventsItem>& item) override;

private:
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IMessenger> FMessenger;
};

// Registers the executor for IEventsExecutor under "TSelectionTransformToolEventsExecutor".
void RegisterSelectionTransformToolEventsExecutorTypes();
