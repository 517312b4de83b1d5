#include "tools/selection/Velmira.Tools.Selection.Create.EventsExecutor.h"

#include "core/Core.TypesRegistry.h"

void TSelectionToolCreateEventsExecutor::Replay(TSelectionToolCreate& work, int32_t documentID,
                                                const TSelectionToolCreateEventsItem& item) {
  work.Select(documentID, item.Pos(), item.Size(), item.Shape(), item.Mode(), item.Feather(), item.AntiAlias());
}

void RegisterSelectionToolCreateEventsExecutorTypes() {
  TTypesRegistry::Add<IEventsExecutor, TSelectionToolCreateEventsExecutor>(
      QStringLiteral("TSelectionToolCreateEventsExecutor"));
}
