/*
 * Replays a recorded offset by taking a fresh mover through a start, one update and a stop.
 * Execute first checks the item's class and registration, then the active document, and returns
 * false before anything moves if one of them fails.
 */
#include "tools/selection/Velmira.Tools.Selection.Move.EventsExecutor.h"

#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"
#include "core/base/Core.TypeName.h"
#include "files/events/Core.Events.Factory.h"
#include "tools/selection/Velmira.Tools.Selection.Move.EventsItem.h"

#include <utility>

TSelectionToolMoveEventsExecutor::TSelectionToolMoveEventsExecutor(std::shared_ptr<IDocuments> documents,
                                                                   std::shared_ptr<IUserInteraction> userInteraction,
                                                                   std::shared_ptr<IQuickInfo> quickInfo,
                                                                   std::shared_ptr<ILocalization> localization,
                                                                   std::shared_ptr<IPreferences> preferences,
                                                                   std::shared_ptr<IMessenger> messenger)
    : FServices{std::move(documents),    std::move(userInteraction), std::move(quickInfo),
                std::move(localization), std::move(preferences),     std::move(messenger)} {}

// Looks at the class alone; whether the class is registered is tested only in Execute.
bool TSelectionToolMoveEventsExecutor::CanExecute(TEventsItem& item) {
  return dynamic_cast<TSelectionToolMoveEventsItem*>(&item) != nullptr;
}

bool TSelectionToolMoveEventsExecutor::Execute(const std::shared_ptr<TEventsItem>& item) {
  // The name is taken before the checks so that the warning can give it. A null item must not
  // reach typeid, which would dereference it, and is logged as "nil".
  const QString className = item ? TypeName(typeid(*item)) : QStringLiteral("nil");
  const auto* move = dynamic_cast<const TSelectionToolMoveEventsItem*>(item.get());
  // The cast of a null item gives null, so the first test also covers that case and keeps the
  // typeid after it from being evaluated.
  if (!move || !IsEventsItemRegistered(typeid(*item))) {
    TLog<TSelectionToolMoveEventsExecutor>::Warning("Unknown events item %s", className);
    return false;
  }
  TLog<TSelectionToolMoveEventsExecutor>::Info("Executing events item %s", className);
  const std::shared_ptr<IDocument> document = FServices.Documents->GetActive();
  if (!document || !document->Data())
    return false;
  const int32_t id = document->ID();
  const TPoint offset = move->MoveOffset();
  // The lambda borrows the locals by reference, which relies on Synchronize returning only after
  // it has run.
  TMainThread::Synchronize([&] {
    TSelectionToolMoveSelection mover(FServices);
    // Starting at (0, 0) makes the update position equal to the offset: a recorded (12, -5) asks
    // for 12 pixels right and 5 up. Snapping stays off because the recorded offset already
    // includes it.
    mover.StartMoving(id, {}, false);
    mover.UpdateMoving(id, offset, false);
    mover.StopMoving(id, false);
  });
  return true;
}

void RegisterSelectionToolMoveEventsExecutorTypes() {
  TTypesRegistry::Add<IEventsExecutor, TSelectionToolMoveEventsExecutor>(
      QStringLiteral("TSelectionToolMoveEventsExecutor"));
}
