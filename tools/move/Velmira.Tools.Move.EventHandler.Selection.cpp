/*
 * Turns a press on selected pixels into a drag of those pixels: the mover does the work and the
 * constraints object decides which point it sees. MouseDown starts both, MouseMove feeds the
 * pointer through the axis lock into the mover, and MouseUp stops both and returns what has to be
 * refreshed. CanMoveHere is the shared test behind taking a press and showing the cut cursor.
 */
#include "tools/move/Velmira.Tools.Move.EventHandler.Selection.h"

#include "document/Core.DocumentData.h"
#include "tools/Velmira.Tools.Helpers.h"

namespace {

using S = TShiftStateFlag;

}  // namespace

TMoveToolEventHandlerSelection::TMoveToolEventHandlerSelection(TMoveToolBase& moveTool,
                                                               TMoveToolMoveLayerRepainter::TNow now)
    : TMoveToolEventHandlerBase(moveTool), FMover(moveTool.Services(), std::move(now)) {}

// The null and style checks come first, so IsPointInSelection is reached only with document data
// and an active pixel layer.
bool TMoveToolEventHandlerSelection::CanMoveHere(int32_t documentID, const TToolMouseEventData& data) const {
  const TDocumentData* documentData = GetDocumentData(documentID);
  const TPixelLayer* active = documentData ? documentData->Layer().Active() : nullptr;
  return active && active->Style() == TLayerStyle::Pixel && IsPointInSelection(documentData, data.DocumentPos);
}

bool TMoveToolEventHandlerSelection::CanHandleMouse(int32_t documentID, const TToolMouseEventData& data) {
  return !FMover.IsMoving() && CanMoveHere(documentID, data);
}

void TMoveToolEventHandlerSelection::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  FConstraints.Start();
  // The lock decides from the press, so that Shift held from the start holds still at first.
  FConstraints.Apply(data.DocumentPos, data.Shift.Contains(S::Shift));
  const TDocumentData* documentData = GetDocumentData(documentID);
  // The mover starts from the raw press point, as the result of Apply above is dropped; later
  // steps pass it the constrained point.
  FMover.StartMoving(documentID, documentData ? documentData->Layer().Active() : nullptr, data.DocumentPos,
                     {TMoveToolMoveLayerOption::QuickInfo, TMoveToolMoveLayerOption::LimitFps},
                     FMoveTool.Colors()->GetBackgroundColor());
}

void TMoveToolEventHandlerSelection::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  FMover.UpdateMoving(documentID, FConstraints.Apply(data.DocumentPos, data.Shift.Contains(S::Shift)), true);
}

TMoveToolEventHandlerUpdateInfo TMoveToolEventHandlerSelection::MouseUp(int32_t documentID,
                                                                        const TToolMouseEventData& data) {
  TMoveToolEventHandlerUpdateInfo info = FMover.StopMoving(documentID, true);
  FConstraints.Stop();
  // Both outcomes are taken after the stop and for any button, while only a left release reports
  // them.
  const bool locked = FMover.TakeLocked();
  const bool empty = FMover.TakeEmpty();
  if (data.Button == TMouseButton::Left) {
    if (locked)
      FMoveTool.Messenger()->SendMessage(&FMoveTool, std::make_unique<TMoveToolLayerLockedMessage>());
    if (empty)
      FMoveTool.Messenger()->SendMessage(&FMoveTool, std::make_unique<TMoveToolLayerEmptyMessage>());
  }
  return info;
}

void TMoveToolEventHandlerSelection::MouseCursor(int32_t documentID, const TToolMouseEventData& data,
                                                 TCustomCursor& cursor) {
  if (CanMoveHere(documentID, data))
    cursor = TCustomCursor::MoveToolCut;
}
