#include "tools/selection/Velmira.Tools.Selection.EventHandler.h"

void TSelectionToolEventHandler::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  FActiveMouseMode = TSelectionToolEventHandlerMode::Create;
  FCreate->MouseDown(documentID, data);
}

void TSelectionToolEventHandler::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (FActiveMouseMode == TSelectionToolEventHandlerMode::Create)
    FCreate->MouseMove(documentID, data);
}

void TSelectionToolEventHandler::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (FActiveMouseMode == TSelectionToolEventHandlerMode::Create)
    FCreate->MouseUp(documentID, data);
  FActiveMouseMode = TSelectionToolEventHandlerMode::None;
}
