/*
 * Moves layers by dragging and by nudge keys, both through the one FMover. A press picks the
 * layer, the axis lock filters each pointer position before the mover sees it, and the release
 * ends the move and reports a locked layer. Keys move the active layer by an offset that grows
 * with each key event until the key is released.
 */
#include "tools/move/Velmira.Tools.Move.EventHandler.Layer.h"

#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tools/Velmira.Tools.Helpers.h"

#include <array>

namespace {

using S = TShiftStateFlag;

// Whether the layer shows a pixel at the document point: an absent tile is transparent, and a
// layer without alpha is opaque wherever its tiles exist.
bool ShowsPixelAt(TPixelLayer& layer, TPoint pos) {
  if (layer.Style() == TLayerStyle::Group || !layer.Visible())
    return false;
  const TRect bounds = layer.Bounds();
  // Right and Bottom are exclusive: a layer of 0..100 is hit at 99 and missed at 100.
  if (pos.X < bounds.Left || pos.X >= bounds.Right || pos.Y < bounds.Top || pos.Y >= bounds.Bottom)
    return false;
  TZTKBitmap& bitmap = layer.Pixel();
  std::array<uint8_t, 16> pixel{};
  // The size test comes first, so GetPixel does not write a record larger than the 16-byte buffer.
  if (bitmap.Bpp() > int32_t(pixel.size()) ||
      !TZTKBitmapHelper(bitmap).GetPixel(int32_t(int64_t(pos.X) - bounds.Left), int32_t(int64_t(pos.Y) - bounds.Top),
                                         pixel.data()))
    return false;
  switch (bitmap.ColorFormat()) {
    case TZTKColorFormat::RGBA8:
      return pixel[3] > 0;
    case TZTKColorFormat::RGBA16:
      // The 16-bit alpha fills bytes 6 and 7, and either may be the non-zero one: 0x0100 has an
      // empty low byte and still shows.
      return (pixel[6] | pixel[7]) != 0;
    default:
      return true;
  }
}

}  // namespace

TMoveToolEventHandlerLayer::TMoveToolEventHandlerLayer(TMoveToolBase& moveTool, TMoveToolMoveLayerRepainter::TNow now)
    : TMoveToolEventHandlerBase(moveTool), FMover(moveTool.Services(), std::move(now)) {}

// Accepts a press wherever it lands, even where LayerToMove finds nothing, so a handler for a
// narrower target has to be asked before this one.
bool TMoveToolEventHandlerLayer::CanHandleMouse(int32_t, const TToolMouseEventData&) { return !FMover.IsMoving(); }

bool TMoveToolEventHandlerLayer::CanHandleKeyboard(int32_t, const TToolKeyboardEventData& data) {
  return IsNudgeKey(data);
}

TPixelLayer* TMoveToolEventHandlerLayer::LayerToMove(int32_t documentID, const TToolMouseEventData& data) const {
  const TDocumentData* documentData = GetDocumentData(documentID);
  if (!documentData)
    return nullptr;
  const TMoveToolAutoSelect autoSelect = FMoveTool.Settings().FAutoSelect;
  // Ctrl turns on picking by pixel for this press while automatic selection is off. The hit layer
  // itself is then taken, since its master is returned only under the Group setting.
  if (autoSelect == TMoveToolAutoSelect::None && !data.Shift.Contains(S::Ctrl))
    return documentData->Layer().Active();
  const TLayerAccess& layers = documentData->Layer();
  // Searches from the highest index down, so where several layers show a pixel at the point the
  // one with the highest index wins. Hidden layers, groups and transparent spots are passed over.
  for (int32_t i = layers.Count() - 1; i >= 0; --i) {
    TPixelLayer* layer = layers.GetLayer(i);
    if (!layer || !ShowsPixelAt(*layer, data.DocumentPos))
      continue;
    if (autoSelect == TMoveToolAutoSelect::Group && layer->Options().Contains(TLayerOption::Grouped) &&
        layer->Master())
      return layer->Master();
    return layer;
  }
  return nullptr;
}

void TMoveToolEventHandlerLayer::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  FConstraints.Start();
  // The lock decides from the press, so that Shift held from the start holds still at first.
  FConstraints.Apply(data.DocumentPos, data.Shift.Contains(S::Shift));
  // The layer is chosen once, at the press; the moves that follow do not search again. LayerToMove
  // may give null here, when no document or no layer was found.
  FMover.StartMoving(documentID, LayerToMove(documentID, data), data.DocumentPos,
                     {TMoveToolMoveLayerOption::QuickInfo, TMoveToolMoveLayerOption::LimitFps});
}

void TMoveToolEventHandlerLayer::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  FMover.UpdateMoving(documentID, FConstraints.Apply(data.DocumentPos, data.Shift.Contains(S::Shift)), true);
}

TMoveToolEventHandlerUpdateInfo TMoveToolEventHandlerLayer::MouseUp(int32_t documentID,
                                                                    const TToolMouseEventData& data) {
  TMoveToolEventHandlerUpdateInfo info = FMover.StopMoving(documentID, true);
  FConstraints.Stop();
  // TakeLocked stands first in the condition so that it is called for every button, while the
  // message goes out for the left one alone.
  if (FMover.TakeLocked() && data.Button == TMouseButton::Left)
    FMoveTool.Messenger()->SendMessage(&FMoveTool, std::make_unique<TMoveToolLayerLockedMessage>());
  return info;
}

void TMoveToolEventHandlerLayer::MouseCursor(int32_t, const TToolMouseEventData&, TCustomCursor& cursor) {
  cursor = TCustomCursor::MoveToolCross;
}

void TMoveToolEventHandlerLayer::KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) {
  // A held key repeats this event. Only the first one starts a move and clears the offset; the
  // repeats go on with the move under way.
  if (!FMover.IsMoving()) {
    FKeyboardPos = {};
    const TDocumentData* documentData = GetDocumentData(documentID);
    FMover.StartMoving(documentID, documentData ? documentData->Layer().Active() : nullptr, {},
                       {TMoveToolMoveLayerOption::LimitFps});
  }
  // The move started at the origin, so the position passed on is the whole offset so far, not the
  // last step. Three steps of 1 to the right pass X = 1, 2 and 3.
  FKeyboardPos = NudgeOffset(FKeyboardPos, data);
  FMover.UpdateMoving(documentID, FKeyboardPos, false);
}

TMoveToolEventHandlerUpdateInfo TMoveToolEventHandlerLayer::KeyboardUp(int32_t documentID,
                                                                       const TToolKeyboardEventData&) {
  // Keys send no locked notice.
  FMover.TakeLocked();
  return FMover.StopMoving(documentID, false);
}
