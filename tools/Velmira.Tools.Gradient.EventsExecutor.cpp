/*
 * Replaying rebuilds the fill request from the recorded item and runs it as a final fill, not a
 * preview, ignoring the result.
 */
#include "tools/Velmira.Tools.Gradient.EventsExecutor.h"

#include "core/Core.TypesRegistry.h"

void TGradientToolEventsExecutor::Replay(TGradientToolFill& fill, int32_t documentID, const TGradientToolEventsItem& item) {
  fill.Fill(documentID, item.Request(), false);
}

void RegisterGradientToolEventsExecutorTypes() {
  TTypesRegistry::Add<IEventsExecutor, TGradientToolEventsExecutor>(QStringLiteral("TGradientToolEventsExecutor"));
}
