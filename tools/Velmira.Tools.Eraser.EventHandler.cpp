/*
 * Gives the shared press dispatcher its two eraser handlers, one that paints and one that resizes,
 * and picks the cursor from the mode in force. The resize handler works on the tool's own settings
 * and supplies the message that announces their change.
 */
#include "tools/Velmira.Tools.Eraser.EventHandler.h"

#include "core/contracts/Velmira.Interfaces.EraserTool.h"

std::unique_ptr<TMessageBase> TEraserToolEventHandlerResize::SettingsChangedMessage() const {
  return std::make_unique<TEraserToolSettingsChangedMessage>();
}

TEraserToolEventHandler::TEraserToolEventHandler(TPaintingToolPlainTool& tool,
                                                 const TBrushToolEventOverlayFactory& overlays,
                                                 TEraserToolSettings& settings)
    : TPaintingToolPlainDispatcher(tool, overlays) {
  // The slot is the mode's numeric value, so the template's count of 3 includes None, which gets
  // no handler here.
  FHandlers[std::size_t(TEraserToolEventHandlerMode::Paint)] =
      std::make_unique<TPaintingToolPlainPaintHandler>(tool, overlays, TCustomCursor::EraserTool);
  FHandlers[std::size_t(TEraserToolEventHandlerMode::Resize)] =
      std::make_unique<TEraserToolEventHandlerResize>(tool, overlays, settings);
}

// A running drag keeps its own handler's cursor, even where a new press would be refused.
void TEraserToolEventHandler::MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) {
  if (FActiveMode != TEraserToolEventHandlerMode::None)
    Handler(FActiveMode).MouseCursor(documentID, data, cursor);
  else if (CanHandle(documentID, data))
    Handler(TEraserToolEventHandlerMode::Paint).MouseCursor(documentID, data, cursor);
  else
    cursor = TCustomCursor::No;
}
