#pragma once
// Replays a recorded layer transformation on the active document, which records a new history
// entry and event item there; a recorded bounds that disagrees with the values is ignored.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.EventsExecutor.h"
#include "tools/transform/Velmira.Tools.LayerTransform.Apply.h"

#include <memory>

class TLayerTransformToolEventsExecutor : public IEventsExecutor {
public:
  using Inject = TInject<IDocuments, ICheck, IProgress, ILocalization, IMessenger>;
  TLayerTransformToolEventsExecutor(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check,
                                    std::shared_ptr<IProgress> progress, std::shared_ptr<ILocalization> localization,
                                    std::shared_ptr<IMessenger> messenger);

  TEventsExecutorOptions GetOptions() override { return {TEventsExecutorOption::ReleaseItemAfterExecute}; }
  bool CanExecute(TEventsItem& item) override;
  // False, with a warning, for an item of an unregistered class; False without an active
  // document with data or when the index names no layer of it; True once the values were
  // handed to the apply, whatever it answered.
  bool Execute(const std::shared_ptr<TEventsItem>& item) override;

private:
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IMessenger> FMessenger;
};

// Registers the executor for IEventsExecutor under "TLayerTransformToolEventsExecutor".
void RegisterLayerTransformToolEventsExecutorTypes();
