#pragma once
// Replays a recorded crop on the active document with the recorded fill colour, which records
// a new history entry and event item there.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.EventsExecutor.h"
#include "tools/crop/Velmira.Tools.Crop.Crop.h"

#include <memory>

class TCropToolEventsExecutor : public IEventsExecutor {
public:
  using Inject = TInject<IDocuments, ICheck, IProgress, ILocalization, IMessenger>;
  TCropToolEventsExecutor(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check,
                          std::shared_ptr<IProgress> progress, std::shared_ptr<ILocalization> localization,
                          std::shared_ptr<IMessenger> messenger);

  TEventsExecutorOptions GetOptions() override { return {TEventsExecutorOption::ReleaseItemAfterExecute}; }
  bool CanExecute(TEventsItem& item) override;
  // False, with a warning, for an item of an unregistered class, and without an active document
  // with data; True once the rectangle was handed to the crop, whatever it answered.
  bool Execute(const std::shared_ptr<TEventsItem>& item) override;

private:
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IMessenger> FMessenger;
};

// Registers the executor for IEventsExecutor under "TCropToolEventsExecutor".
void RegisterCropToolEventsExecutorTypes();
