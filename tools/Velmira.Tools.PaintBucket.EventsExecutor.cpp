/*
 * Turns the recorded item back into a request and passes it to Fill, so a replayed fill goes
 * through the same checks, history entry and event recording.
 */
#include "tools/Velmira.Tools.PaintBucket.EventsExecutor.h"

#include "core/Core.TypesRegistry.h"

void TPaintBucketToolEventsExecutor::Replay(TPaintBucketToolFill& fill, int32_t documentID, const TPaintBucketToolEventsItem& item) {
  fill.Fill(documentID, item.Request());
}

void RegisterPaintBucketToolEventsExecutorTypes() {
  TTypesRegistry::Add<IEventsExecutor, TPaintBucketToolEventsExecutor>(QStringLiteral("TPaintBucketToolEventsExecutor"));
}
