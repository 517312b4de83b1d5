/*
 * Chooses one sub-handler per pointer gesture and one per key sequence and forwards the events to
 * it. MouseDown fixes the choice in FActiveMouseMode, moves and the release follow it, and MouseUp
 * sets it back to None; FActiveKeyboardMode does the same for keys, independently of the mouse.
 * Notifications and CancelInput bypass both modes and go to all four handlers.
 */
#include "tools/move/Velmira.Tools.Move.EventHandler.h"

using Mode = TMoveToolEventHandlerMode;

// The layer and selection handlers each need the clock, so now is copied into both and not moved
// into the first.
TMoveToolEventHandler::TMoveToolEventHandler(TMoveToolBase& moveTool, TMoveToolMoveLayerRepainter::TNow now)
    : FLayer(std::make_unique<TMoveToolEventHandlerLayer>(moveTool, now)),
      FGuide(std::make_unique<TMoveToolEventHandlerGuide>(moveTool)),
      FSelection(std::make_unique<TMoveToolEventHandlerSelection>(moveTool, now)),
      FTransform(std::make_unique<TMoveToolEventHandlerTransform>(moveTool)) {}

// The pointer is borrowed; the handlers live as long as the router. Callers use the null for None
// as their test for no gesture under way.
TMoveToolEventHandlerBase* TMoveToolEventHandler::Handler(Mode mode) const {
  switch (mode) {
    case Mode::Layer:
      return FLayer.get();
    case Mode::Guide:
      return FGuide.get();
    case Mode::Selection:
      return FSelection.get();
    case Mode::Transform:
      return FTransform.get();
    case Mode::None:
      break;
  }
  return nullptr;
}

template <class TCall>
void TMoveToolEventHandler::ForEach(TCall call) const {
  // None is left out because its null handler would be dereferenced here.
  for (const Mode mode : {Mode::Layer, Mode::Guide, Mode::Selection, Mode::Transform})
    call(*Handler(mode));
}

bool TMoveToolEventHandler::CanHandleKeyboard(int32_t documentID, const TToolKeyboardEventData& data) {
  return FLayer->CanHandleKeyboard(documentID, data);
}

bool TMoveToolEventHandler::CancelInput(int32_t documentID, const TToolMouseEventData& data) {
  bool cancelled = false;
  // The handler is called before the || so that it runs even when an earlier one has answered
  // true; with the operands swapped, short-circuiting would skip the rest.
  ForEach([&](TMoveToolEventHandlerBase& handler) { cancelled = handler.CancelInput(documentID, data) || cancelled; });
  return cancelled;
}

void TMoveToolEventHandler::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  // Layer is the fallback and is not asked whether it can take the press. The first handler below
  // to accept wins, so a press on a guide that crosses the selection drags the guide. Transform
  // always declines here, as its handle presses are taken in CancelInput.
  FActiveMouseMode = Mode::Layer;
  for (const Mode mode : {Mode::Guide, Mode::Selection, Mode::Transform})
    if (Handler(mode)->CanHandleMouse(documentID, data)) {
      FActiveMouseMode = mode;
      break;
    }
  Handler(FActiveMouseMode)->MouseDown(documentID, data);
}

void TMoveToolEventHandler::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (TMoveToolEventHandlerBase* handler = Handler(FActiveMouseMode))
    handler->MouseMove(documentID, data);
}

TMoveToolEventHandlerUpdateInfo TMoveToolEventHandler::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  TMoveToolEventHandlerUpdateInfo info;
  if (TMoveToolEventHandlerBase* handler = Handler(FActiveMouseMode))
    info = handler->MouseUp(documentID, data);
  // Cleared only after the handler has finished, so pointer moves between gestures reach no
  // handler.
  FActiveMouseMode = Mode::None;
  return info;
}

void TMoveToolEventHandler::MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) {
  if (TMoveToolEventHandlerBase* handler = Handler(FActiveMouseMode)) {
    handler->MouseCursor(documentID, data, cursor);
    return;
  }
  // The reset is needed because Selection leaves the cursor untouched when it has none to offer; a
  // leftover value would end the loop too early.
  cursor = TCustomCursor::No;
  for (const Mode mode : {Mode::Transform, Mode::Selection, Mode::Guide}) {
    Handler(mode)->MouseCursor(documentID, data, cursor);
    if (cursor != TCustomCursor::No)
      return;
  }
  FLayer->MouseCursor(documentID, data, cursor);
}

void TMoveToolEventHandler::KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) {
  // The key test runs only at the start of a sequence. Once Layer owns it, further presses go to
  // Layer without being tested again.
  if (FActiveKeyboardMode == Mode::None && FLayer->CanHandleKeyboard(documentID, data))
    FActiveKeyboardMode = Mode::Layer;
  if (TMoveToolEventHandlerBase* handler = Handler(FActiveKeyboardMode))
    handler->KeyboardDown(documentID, data);
}

TMoveToolEventHandlerUpdateInfo TMoveToolEventHandler::KeyboardUp(int32_t documentID,
                                                                  const TToolKeyboardEventData& data) {
  TMoveToolEventHandlerUpdateInfo info;
  if (TMoveToolEventHandlerBase* handler = Handler(FActiveKeyboardMode))
    info = handler->KeyboardUp(documentID, data);
  // The first release ends the sequence: with two keys held, the second release finds None and
  // returns an empty info.
  FActiveKeyboardMode = Mode::None;
  return info;
}

void TMoveToolEventHandler::Activated() {
  ForEach([](TMoveToolEventHandlerBase& handler) { handler.Activated(); });
}

void TMoveToolEventHandler::Deactivated() {
  ForEach([](TMoveToolEventHandlerBase& handler) { handler.Deactivated(); });
}

void TMoveToolEventHandler::ToolInUseChanged(bool value) {
  ForEach([value](TMoveToolEventHandlerBase& handler) { handler.ToolInUseChanged(value); });
}

void TMoveToolEventHandler::SettingsChanged() {
  ForEach([](TMoveToolEventHandlerBase& handler) { handler.SettingsChanged(); });
}

void TMoveToolEventHandler::DocumentChanged(int32_t previousID, int32_t newID) {
  ForEach([=](TMoveToolEventHandlerBase& handler) { handler.DocumentChanged(previousID, newID); });
}

void TMoveToolEventHandler::DocumentUpdated(int32_t documentID) {
  ForEach([=](TMoveToolEventHandlerBase& handler) { handler.DocumentUpdated(documentID); });
}

void TMoveToolEventHandler::LayerChanged(int32_t documentID, int32_t oldIndex, int32_t newIndex) {
  ForEach([=](TMoveToolEventHandlerBase& handler) { handler.LayerChanged(documentID, oldIndex, newIndex); });
}
