#pragma once
// Replays a recorded outline move on the active document, without snapping, which records a
// new history entry and event item there. The move itself runs on the main thread.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.EventsExecutor.h"
#include "tools/selection/Velmira.Tools.Selection.Move.h"

#include <memory>

class TSelectionToolMoveEventsExecutor : public IEventsExecutor {
public:
  using Inject = TInject<IDocuments, IUserInteraction, IQuickInfo, ILocalization, IPreferences, IMessenger>;
  TSelectionToolMoveEventsExecutor(std::shared_ptr<IDocuments> documents,
                                   std::shared_ptr<IUserInteraction> userInteraction,
                                   std::shared_ptr<IQuickInfo> quickInfo, std::shared_ptr<ILocalization> localization,
                                   std::shared_ptr<IPreferences> preferences, std::shared_ptr<IMessenger> messenger);

  TEventsExecutorOptions GetOptions() override { return {TEventsExecutorOption::ReleaseItemAfterExecute}; }
  bool CanExecute(TEventsItem& item) override;
  // False, with a warning, for an item of an unregistered class, and without an active
  // document with data; True once the move ran.
  bool Execute(const std::shared_ptr<TEventsItem>& item) override;

private:
  TSelectionToolMoveServices FServices;
};

// Registers the executor for IEventsExecutor under "TSelectionToolMoveEventsExecutor".
void RegisterSelectionToolMoveEventsExecutorTypes();
