/*
 * Replays a guide move by driving the live mover through start, update and stop, then publishes
 * the refreshes the stop returns.
 */
#include "tools/move/Velmira.Tools.Move.Guide.EventsExecutor.h"

#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"
#include "tools/move/Velmira.Tools.Move.FrameUpdater.h"
#include "tools/move/Velmira.Tools.Move.Guide.h"

bool TMoveToolGuideEventsExecutor::Replay(const TMoveToolGuideEventsItem& item) {
  const std::shared_ptr<IDocument> document = FServices.Documents->GetActive();
  const TDocumentData* data = document ? document->Data() : nullptr;
  const int32_t index = item.GuideIndex();
  // The recorded index may not fit the document now active: with 3 guides, only 0 to 2 pass.
  if (!data || index < 0 || index >= data->Grid().GuidesCount())
    return false;
  const int32_t id = document->ID();
  TMoveToolMoveGuide mover(FServices);
  mover.StartMoving(id, index, {}, false);
  // Since the start point is the origin, the recorded offset serves directly as the pointer
  // position: an offset of (12, 0) is a step to (12, 0).
  mover.UpdateMoving(id, item.MoveOffset());
  TMoveToolFrameUpdater(FServices.Messenger).UpdateFrames(document, mover.StopMoving(id));
  return true;
}

void RegisterMoveToolGuideEventsExecutorTypes() {
  TTypesRegistry::Add<IEventsExecutor, TMoveToolGuideEventsExecutor>(QStringLiteral("TMoveToolGuideEventsExecutor"));
}
