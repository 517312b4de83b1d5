#pragma once
// Replays a recorded shape on the active document at the recorded layer index and rectangle
// with a renderer of its own, which records a new history entry and event item there; the
// renderer's answer is not shown. The recorded custom shape is drawn when the library still
// holds it, else the active one.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.EventsExecutor.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "tools/Velmira.Tools.Shape.EventsItem.h"

#include <memory>

class TShapeToolEventsExecutor : public IEventsExecutor {
public:
  using Inject = TInject<IDocuments, ICheck, IProgress, ILocalization, IMessenger, ICustomShapeLibrary>;
  TShapeToolEventsExecutor(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check,
                           std::shared_ptr<IProgress> progress, std::shared_ptr<ILocalization> localization,
                           std::shared_ptr<IMessenger> messenger, std::shared_ptr<ICustomShapeLibrary> customShapes);

  TEventsExecutorOptions GetOptions() override { return {TEventsExecutorOption::ReleaseItemAfterExecute}; }
  bool CanExecute(TEventsItem& item) override { return dynamic_cast<TShapeToolEventsItem*>(&item) != nullptr; }
  // False, with a warning, for an item of an unregistered class, and without an active document
  // with data; True once the renderer ran, whatever it answered.
  bool Execute(const std::shared_ptr<TEventsItem>& item) override;

private:
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<ICustomShapeLibrary> FCustomShapes;
};

// Registers the executor for IEventsExecutor under "TShapeToolEventsExecutor".
void RegisterShapeToolEventsExecutorTypes();
