#include "tools/Velmira.Tools.Eraser.EventHandler.h"

#include "core/contracts/Velmira.Interfaces.EraserTool.h"

std::unique_ptr<TMessageBase> TEraserToolEventHandlerResize::SettingsChangedMessage() const {
  return std::make_unique<TEraserToolSettingsChangedMessage>();
}

TEraserToolEventHandler::TEraserToolEventHandler(TPaintingToolPlainTool& tool,
                                                 const TBrushToolEventOverlayFactory& overlays,
                                                 TEraserToolSettings& settings)
    : TPaintingToolPlainEventHandlerBase(tool, overlays) {
  FHandlers[std::size_t(TEraserToolEventHandlerMode::Paint)] =
      std::make_unique<TPaintingToolPlainPaintHandler>(tool, overlays, TCustomCursor::EraserTool);
  FHandlers[std::size_t(TEraserToolEventHandlerMode::Resize)] =
      std::make_unique<TEraserToolEventHandlerResize>(tool, overlays, settings);
}

void TEraserToolEventHandler::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  FActiveMode = Handler(TEraserToolEventHandlerMode::Resize).CanHandle(documentID, data)
                    ? TEraserToolEventHandlerMode::Resize
                    : TEraserToolEventHandlerMode::Paint;
  Handler(FActiveMode).MouseDown(documentID, data);
}

void TEraserToolEventHandler::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (FActiveMode != TEraserToolEventHandlerMode::None)
    Handler(FActiveMode).MouseMove(documentID, data);
}

void TEraserToolEventHandler::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (FActiveMode != TEraserToolEventHandlerMode::None)
    Handler(FActiveMode).MouseUp(documentID, data);
  FActiveMode = TEraserToolEventHandlerMode::None;
}

void TEraserToolEventHandler::MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) {
  if (FActiveMode != TEraserToolEventHandlerMode::None)
    Handler(FActiveMode).MouseCursor(documentID, data, cursor);
  else if (CanHandle(documentID, data))
    Handler(TEraserToolEventHandlerMode::Paint).MouseCursor(documentID, data, cursor);
  else
    cursor = TCustomCursor::No;
}
