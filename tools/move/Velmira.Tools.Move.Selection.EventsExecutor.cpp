/*
 * Turns a recorded item back into a real move by driving TMoveToolMoveSelection through start, one
 * update and stop, then reports the touched layers.
 */
#include "tools/move/Velmira.Tools.Move.Selection.EventsExecutor.h"

#include "core/Core.TypesRegistry.h"
#include "tools/move/Velmira.Tools.Move.FrameUpdater.h"
#include "tools/move/Velmira.Tools.Move.Selection.h"

bool TMoveToolSelectionEventsExecutor::Replay(const TMoveToolSelectionEventsItem& item) {
  std::shared_ptr<IDocument> document;
  TPixelLayer* layer = ActiveLayerAt(item.LayerIndex(), document);
  // The lookup also fills document, which is read only once a layer was found.
  if (!layer)
    return false;
  const int32_t id = document->ID();
  TMoveToolMoveSelection mover(FServices);
  mover.StartMoving(id, layer, {}, {}, item.ClearColor());
  mover.UpdateMoving(id, item.MoveOffset(), false);
  // StopMoving is an argument, so the merge is complete before UpdateFrames runs.
  TMoveToolFrameUpdater(FServices.Messenger).UpdateFrames(document, mover.StopMoving(id, false));
  return true;
}

void RegisterMoveToolSelectionEventsExecutorTypes() {
  TTypesRegistry::Add<IEventsExecutor, TMoveToolSelectionEventsExecutor>(
      QStringLiteral("TMoveToolSelectionEventsExecutor"));
}
