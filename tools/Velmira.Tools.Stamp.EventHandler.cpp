/*
 * Carries out the stamp's drags: painting, resizing and setting the clone source, with one handler
 * per mode held by the dispatcher. The handlers share the stamp's parts by reference, so a source
 * set by an Alt-click is the one the next paint press checks. That check is made once, at the
 * press, and governs the drag until its release. Between drags the dispatcher finds the cursor by
 * asking the clone-source handler first and the paint handler second.
 */
#include "tools/Velmira.Tools.Stamp.EventHandler.h"

#include "core/contracts/Velmira.Interfaces.StampTool.h"

// Paint

void TStampToolEventHandlerPaint::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  // Kept for the whole drag, so that move and release take the same path as the press: a stroke
  // that was never started is neither continued nor ended.
  FIsCloneSourceValid = FParts.Source.IsValid();
  if (!FIsCloneSourceValid) {
    FTool.Outline().Hide();
    return;
  }
  TPaintingToolPlainPaintHandler::MouseDown(documentID, data);
  // The crosshair belongs to the source's document, which may be another one than the document
  // being painted.
  FParts.Crosshair.Show(FParts.Source.DocumentID());
}

void TStampToolEventHandlerPaint::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (!FIsCloneSourceValid)
    return;
  TPaintingToolPlainPaintHandler::MouseMove(documentID, data);
  // Receives the pointer's position in the painted document, not a position in the source.
  FParts.Crosshair.Draw(data.DocumentPos);
}

void TStampToolEventHandlerPaint::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (FIsCloneSourceValid) {
    FParts.Crosshair.Remove();
    TPaintingToolPlainPaintHandler::MouseUp(documentID, data);
  } else {
    // Sent at the release, so a drag without a source reports once and not at every move.
    FTool.Messenger().SendMessage(&FTool, std::make_unique<TStampToolCloneSourceInvalidMessage>());
  }
  // Makes moves that arrive before the next press do nothing.
  FIsCloneSourceValid = false;
}

// Resize

std::unique_ptr<TMessageBase> TStampToolEventHandlerResize::SettingsChangedMessage() const {
  return std::make_unique<TStampToolSettingsChangedMessage>();
}

// Clone source

void TStampToolEventHandlerCloneSrc::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  FTool.Outline().Hide(documentID);
  // MouseUp turns the marching ants on again for the document it is given.
  FTool.DisableMarchingAnts(documentID);
  FSource.Set(documentID, data.DocumentPos);
}

void TStampToolEventHandlerCloneSrc::MouseCursor(int32_t documentID, const TToolMouseEventData& data,
                                                 TCustomCursor& cursor) {
  // Without Alt the cursor stays untouched, which the dispatcher relies on to recognise that this
  // handler has nothing to show.
  if (!CanHandle(documentID, data))
    return;
  FTool.Outline().Hide(documentID);
  cursor = TCustomCursor::StampToolSource;
}

// Dispatcher

TStampToolEventHandler::TStampToolEventHandler(TPaintingToolPlainTool& tool,
                                               const TBrushToolEventOverlayFactory& overlays,
                                               const TStampToolParts& parts)
    : TPaintingToolPlainDispatcher(tool, overlays) {
  // Slots are indexed by the mode's value. None gets no handler here, which is why MouseCursor
  // tests for it before calling Handler.
  FHandlers[std::size_t(TStampToolEventHandlerMode::Paint)] =
      std::make_unique<TStampToolEventHandlerPaint>(tool, overlays, parts);
  FHandlers[std::size_t(TStampToolEventHandlerMode::Resize)] =
      std::make_unique<TStampToolEventHandlerResize>(tool, overlays, parts.Settings);
  FHandlers[std::size_t(TStampToolEventHandlerMode::CloneSrc)] =
      std::make_unique<TStampToolEventHandlerCloneSrc>(tool, overlays, parts.Source);
}

void TStampToolEventHandler::MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) {
  // During a drag the mode chosen at the press keeps the cursor, so a key pressed meanwhile does
  // not bring in another handler.
  if (FActiveMode != TStampToolEventHandlerMode::None) {
    Handler(FActiveMode).MouseCursor(documentID, data, cursor);
    return;
  }
  if (!CanHandle(documentID, data)) {
    cursor = TCustomCursor::No;
    return;
  }
  // No doubles as the mark for "not answered". With Alt held the first call replaces it by
  // StampToolSource and the paint handler is skipped; without Alt it is still No and the paint
  // handler decides. Shift is not considered here.
  cursor = TCustomCursor::No;
  Handler(TStampToolEventHandlerMode::CloneSrc).MouseCursor(documentID, data, cursor);
  if (cursor == TCustomCursor::No)
    Handler(TStampToolEventHandlerMode::Paint).MouseCursor(documentID, data, cursor);
}
