/*
 * Runs pointer drags and nudge keys through the same mover, each as a start, updates and a stop.
 * The marching ants go off before the start and come back after the stop. The pointer passes
 * document positions and true as the last argument; the keys pass an offset that grows from zero,
 * and false.
 */
#include "tools/selection/Velmira.Tools.Selection.EventHandler.Move.h"

#include "tools/Velmira.Tools.Helpers.h"
#include "tools/selection/Velmira.Tools.Selection.EventHandler.Create.h"

TSelectionToolEventHandlerMove::TSelectionToolEventHandlerMove(TSelectionToolsBase& selectionTool)
    : TSelectionToolEventHandlerBase(selectionTool), FMover(selectionTool.NewMoveSelection()) {}

TSelectionToolEventHandlerMove::~TSelectionToolEventHandlerMove() = default;

bool TSelectionToolEventHandlerMove::Inside(int32_t documentID, const TToolMouseEventData& data) const {
  const TDocumentData* documentData = DocumentData(documentID);
  // Shift or Ctrl make the press combine a new shape, as the Create handler would.
  return documentData &&
         ChooseAddMode(documentData, data.Shift, FSelectionTool.ModeSetting()) == TZTKSelectionAddMode::Normal &&
         IsPointInSelection(documentData, data.DocumentPos);
}

bool TSelectionToolEventHandlerMove::CanHandleMouse(int32_t documentID, const TToolMouseEventData& data) {
  // Drags and nudges share FMover, so a press during a nudge sequence must not start a second move
  // on it.
  return Inside(documentID, data) && !FMover->IsMoving();
}

bool TSelectionToolEventHandlerMove::CanHandleKeyboard(int32_t documentID, const TToolKeyboardEventData& data) {
  return HasSelection(DocumentData(documentID)) && IsNudgeKey(data);
}

void TSelectionToolEventHandlerMove::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  FSelectionTool.SetMarchingAntsEnabled(documentID, false);
  FMover->StartMoving(documentID, data.DocumentPos, true);
}

void TSelectionToolEventHandlerMove::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  FMover->UpdateMoving(documentID, data.DocumentPos, true);
}

void TSelectionToolEventHandlerMove::MouseUp(int32_t documentID, const TToolMouseEventData&) {
  FMover->StopMoving(documentID, true);
  FSelectionTool.SetMarchingAntsEnabled(documentID, true);
}

void TSelectionToolEventHandlerMove::MouseCursor(int32_t documentID, const TToolMouseEventData& data,
                                                 TCustomCursor& cursor) {
  // The answer No makes the router ask the Create handler for a cursor when no press is active.
  cursor = FSelectionTool.DefaultCursor() && Inside(documentID, data) ? TCustomCursor::SelectionToolMove : TCustomCursor::No;
}

void TSelectionToolEventHandlerMove::KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) {
  // A held key sends this event repeatedly. Only the first one starts the move and zeroes the
  // offset, so the repeats extend the same move.
  if (!FMover->IsMoving()) {
    FSelectionTool.SetMarchingAntsEnabled(documentID, false);
    FKeyboardPos = {};
    FMover->StartMoving(documentID, {}, false);
  }
  // The mover gets the total since the start, not the step: two presses of the right arrow and one
  // with Shift pass (1, 0), (2, 0) and (12, 0).
  FKeyboardPos = NudgeOffset(FKeyboardPos, data);
  FMover->UpdateMoving(documentID, FKeyboardPos, false);
}

void TSelectionToolEventHandlerMove::KeyboardUp(int32_t documentID, const TToolKeyboardEventData&) {
  FMover->StopMoving(documentID, false);
  FSelectionTool.SetMarchingAntsEnabled(documentID, true);
}
