/*
 * Moves the selection's location between a Start and a Stop. Start remembers the rounded location,
 * and each MoveTo works from it with the total offset, so repeated calls don't add up. MoveTo
 * returns the area touched and keeps the offset really applied in FAdjustedOffset.
 */
#include "tools/selection/Velmira.Tools.Selection.Move.Mover.h"

#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Helpers.h"
#include "tools/move/Velmira.Tools.Move.Snap.h"

#include <algorithm>
#include <limits>
#include <utility>

void TSelectionToolSelectionMover::Start(std::shared_ptr<IDocument> document) {
  TDocumentData* data = document ? document->Data() : nullptr;
  if (!data)
    return;
  FDocument = std::move(document);
  FDocumentData = data;
  FIsStarted = true;
  FSelectionToMove = RoundRect(data->Selection().Location());
  FAdjustedOffset = {};
}

TRect TSelectionToolSelectionMover::MoveTo(TPoint offset, bool snapToBounds) {
  // A document closed meanwhile has no data left to move.
  if (!FIsStarted || FDocument->Data() != FDocumentData)
    return {};
  TDocumentData& data = *FDocumentData;
  // Both brackets stay open until the return and close in reverse order, the selection's first.
  const TZTKUpdateBracket documentUpdate(data.Data());
  const TZTKUpdateBracket selectionUpdate(data.Data().Selection());
  const TZTKBitmap& mask = data.Selection().Mask();
  const int32_t width = mask.Width(), height = mask.Height();
  TPoint p{HeldLocation(FSelectionToMove.Left, offset.X, width), HeldLocation(FSelectionToMove.Top, offset.Y, height)};
  if (snapToBounds) {
    SnapToDocument(*FDocument, FSelectionToMove, p.X, false);
    SnapToDocument(*FDocument, FSelectionToMove, p.Y, true);
    // Snapping may have changed the position, so it goes through HeldLocation again, now without
    // an offset.
    p = {HeldLocation(p.X, 0, width), HeldLocation(p.Y, 0, height)};
  }
  // Taken from the final position: a start at 100 with an offset of 8 that snaps to 110 gives 10.
  FAdjustedOffset = {Saturated(int64_t(p.X) - FSelectionToMove.Left), Saturated(int64_t(p.Y) - FSelectionToMove.Top)};
  const TRect old = RoundRect(data.Selection().Location());
  data.Selection().SetLocation({float(p.X), float(p.Y), float(int64_t(p.X) + width), float(int64_t(p.Y) + height)});
  const TRect now = RoundRect(data.Selection().Location());
  // Covers the old and the new place: 100 to 150 moved to 108 to 158 gives 100 to 158.
  return {std::min(old.Left, now.Left), std::min(old.Top, now.Top), std::max(old.Right, now.Right),
          std::max(old.Bottom, now.Bottom)};
}

void TSelectionToolSelectionMover::Stop() {
  FIsStarted = false;
  FSelectionToMove = {};
  FDocument.reset();
  FDocumentData = nullptr;
  // The adjusted offset is lost here, so it has to be read before Stop.
  FAdjustedOffset = {};
}
