/*
 * Turns a recorded item back into a live gesture and passes what the stop reports to the frame
 * updater. Replay returns true once the layer is found, whether or not the gesture could start.
 */
#include "tools/move/Velmira.Tools.Move.Layer.EventsExecutor.h"

#include "core/Core.TypesRegistry.h"
#include "tools/move/Velmira.Tools.Move.FrameUpdater.h"
#include "tools/move/Velmira.Tools.Move.Layer.h"

bool TMoveToolLayerEventsExecutor::Replay(const TMoveToolLayerEventsItem& item) {
  std::shared_ptr<IDocument> document;
  TPixelLayer* layer = ActiveLayerAt(item.LayerIndex(), document);
  if (!layer)
    return false;
  const int32_t id = document->ID();
  TMoveToolMoveLayer mover(FServices);
  mover.StartMoving(id, layer, {}, {});
  // With a start at zero the position equals the offset: (30, -5) moves by (30, -5). The recorded
  // offset already includes snapping.
  mover.UpdateMoving(id, item.MoveOffset(), false);
  TMoveToolFrameUpdater(FServices.Messenger).UpdateFrames(document, mover.StopMoving(id, false));
  return true;
}

void RegisterMoveToolLayerEventsExecutorTypes() {
  TTypesRegistry::Add<IEventsExecutor, TMoveToolLayerEventsExecutor>(QStringLiteral("TMoveToolLayerEventsExecutor"));
}
