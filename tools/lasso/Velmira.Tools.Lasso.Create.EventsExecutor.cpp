/*
 * Turns a recorded event item back into a call of the same work a live gesture uses, so playback
 * passes through the same checks.
 */
#include "tools/lasso/Velmira.Tools.Lasso.Create.EventsExecutor.h"

#include "core/Core.TypesRegistry.h"
#include "tools/Velmira.Tools.Helpers.h"

void TLassoToolCreateEventsExecutor::Replay(TLassoToolCreate& work, int32_t documentID,
                                            const TLassoToolCreateEventsItem& item) {
  std::vector<TPoint> points = item.Points();
  // The bounds need a statement of their own: the call below moves the points away.
  const TRect bounds = PointsBoundingRect(points);
  work.Select(documentID, std::move(points), bounds, item.Mode(), item.Feather(), item.AntiAlias());
}

void RegisterLassoToolCreateEventsExecutorTypes() {
  TTypesRegistry::Add<IEventsExecutor, TLassoToolCreateEventsExecutor>(QStringLiteral("TLassoToolCreateEventsExecutor"));
}
