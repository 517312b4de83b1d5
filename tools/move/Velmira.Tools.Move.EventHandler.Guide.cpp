/*
 * Finds the guide under the pointer and lets FMover carry it from press to release. One hit test
 * serves the press check, the start of the drag and the cursor, so the three agree on which guide
 * is meant. Moves and the release are not tested again, so the pointer may leave the guide's reach
 * during the drag.
 */
#include "tools/move/Velmira.Tools.Move.EventHandler.Guide.h"

#include "document/Core.DocumentData.h"
#include "tools/move/Velmira.Tools.Move.Snap.h"

int32_t TMoveToolEventHandlerGuide::GuideAt(int32_t documentID, const TToolMouseEventData& data) const {
  const std::shared_ptr<IDocument> document = GetDocument(documentID);
  const TDocumentData* documentData = document ? document->Data() : nullptr;
  if (!documentData || documentData->Grid().GuidesLocked() || !documentData->Grid().GuidesVisible())
    return -1;
  // 2 screen pixels either side.
  return documentData->Grid().GetGuideIndexAt(data.DocumentPos.X, data.DocumentPos.Y,
                                               DocumentReach(2.0, document->GetScale()));
}

bool TMoveToolEventHandlerGuide::CanHandleMouse(int32_t documentID, const TToolMouseEventData& data) {
  // Refusing during a drag keeps a second press from starting another over it.
  return !FMover.IsMoving() && GuideAt(documentID, data) >= 0;
}

void TMoveToolEventHandlerGuide::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  // Searches again instead of keeping the index from CanHandleMouse, which has to have accepted
  // this event; otherwise the index may be -1.
  FMover.StartMoving(documentID, GuideAt(documentID, data), data.DocumentPos, true);
}

void TMoveToolEventHandlerGuide::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  FMover.UpdateMoving(documentID, data.DocumentPos);
}

TMoveToolEventHandlerUpdateInfo TMoveToolEventHandlerGuide::MouseUp(int32_t documentID, const TToolMouseEventData&) {
  return FMover.StopMoving(documentID);
}

void TMoveToolEventHandlerGuide::MouseCursor(int32_t documentID, const TToolMouseEventData& data,
                                             TCustomCursor& cursor) {
  const int32_t index = GuideAt(documentID, data);
  const TDocumentData* documentData = GetDocumentData(documentID);
  // The cursor stays as it was passed in, and GetGuide is not asked for index -1.
  if (index < 0 || !documentData)
    return;
  cursor = documentData->Grid().GetGuide(index).Orientation == TZTKGuideOrientation::Horizontal
               ? TCustomCursor::MoveToolHorizontal
               : TCustomCursor::MoveToolVertical;
}
