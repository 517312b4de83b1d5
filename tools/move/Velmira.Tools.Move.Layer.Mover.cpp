/*
 * Moves layers and the selection's outline by setting locations computed from those saved at the
 * start. Start lists the layers, MoveTo fixes one offset and applies it to the list and the
 * outline, and Stop clears everything. Only a single layer can change the offset by snapping or
 * holding; a group's members all get the offset as given. Layers are looked up again at each step,
 * so one that has gone is skipped.
 */
#include "tools/move/Velmira.Tools.Move.Layer.Mover.h"

#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Helpers.h"
#include "tools/move/Velmira.Tools.Move.Snap.h"

#include <utility>

bool IsPositionLocked(const TPixelLayer& layer) {
  return layer.Locking().Contains(TLayerLock::Position) || layer.Locking().Contains(TLayerLock::All);
}

namespace {

bool Movable(const TPixelLayer* layer) {
  return layer && layer->Style() != TLayerStyle::Group && !IsPositionLocked(*layer);
}

}  // namespace

void TMoveToolLayerMover::Start(std::shared_ptr<IDocument> document, TPixelLayer& layer) {
  Stop();
  TDocumentData* data = document ? document->Data() : nullptr;
  if (!data)
    return;
  FDocument = std::move(document);
  FDocumentData = data;
  FMasterLayerID = layer.ID();
  const auto add = [this](const TPixelLayer* listed) {
    // The index is kept, not the pointer, so no pointer to a layer outlives this call. Rounding
    // once here gives every step the same whole-pixel base.
    FLayerToMove.push_back({listed->Index(), RoundRect(listed->Location())});
  };
  // A group is replaced by its members in the list; the group itself is reached later by its ID.
  if (const auto* group = dynamic_cast<const TGroupLayer*>(&layer)) {
    for (const TPixelLayer* member : group->LinkedLayers())
      add(member);
  } else {
    add(&layer);
  }
  // An empty rectangle means there was nothing to move, so a selection made during the drag stays
  // where it is.
  FSelectionToMove = data->Selection().IsPresent() ? RoundRect(data->Selection().Location()) : TRect{};
}

TDocumentData* TMoveToolLayerMover::LiveData() const {
  // The kept pointer is only compared here and handed out on a match; otherwise callers get null.
  return FDocument && FDocument->Data() == FDocumentData ? FDocumentData : nullptr;
}

TPixelLayer* TMoveToolLayerMover::GetLayer(int32_t listIndex) const {
  const TDocumentData* data = LiveData();
  if (!data || listIndex < 0 || listIndex >= GetCount())
    return nullptr;
  return data->Layer().GetLayer(FLayerToMove[std::size_t(listIndex)].Index);
}

std::vector<int32_t> TMoveToolLayerMover::GetAllLayerID() const {
  std::vector<int32_t> ids;
  for (int32_t i = 0; i < GetCount(); ++i)
    if (const TPixelLayer* layer = GetLayer(i))
      ids.push_back(layer->ID());
  return ids;
}

const TPixelLayer* TMoveToolLayerMover::FirstMovable() const {
  for (int32_t i = 0; i < GetCount(); ++i)
    if (const TPixelLayer* layer = GetLayer(i); layer && !IsPositionLocked(*layer))
      return layer;
  return nullptr;
}

TChangedArea TMoveToolLayerMover::MoveTo(TPoint offset, bool snapToBounds) {
  TDocumentData* data = LiveData();
  if (!data || !GetStarted())
    return {};
  // Both brackets last until MoveTo returns, so all the location changes below fall within one
  // update.
  const TZTKUpdateBracket documentUpdate(data->Data());
  const TZTKUpdateBracket selectionUpdate(data->Data().Selection());
  FAdjustedOffset = offset;
  // A group never snaps, even one of a single member.
  const TPixelLayer* master = data->Layer().GetByID(FMasterLayerID);
  // Without a master layer the style cannot be checked, so that case goes without snapping too.
  TPixelLayer* single = GetCount() == 1 && master && master->Style() != TLayerStyle::Group ? GetLayer(0) : nullptr;
  if (single) {
    // The offset recorded is the one applied, so that a replay lands where this move did.
    const TRect& start = FLayerToMove.front().Location;
    const int32_t width = single->Pixel().Width(), height = single->Pixel().Height();
    // Held before snapping so that the snap starts from a place within range.
    TPoint p{HeldLocation(start.Left, offset.X, width), HeldLocation(start.Top, offset.Y, height)};
    if (snapToBounds) {
      const TRect extent{0, 0, width, height};
      SnapToDocument(*FDocument, extent, p.X, false);
      SnapToDocument(*FDocument, extent, p.Y, true);
      // Snapping may have changed the point, so it is held again, this time with no offset to add.
      p = {HeldLocation(p.X, 0, width), HeldLocation(p.Y, 0, height)};
    }
    // Turns the final place back into an offset. With a start at 100 and an offset of 47, a snap
    // from 147 to 150 makes it 50, which the loop below applies and the event records.
    FAdjustedOffset = {Saturated(int64_t(p.X) - start.Left), Saturated(int64_t(p.Y) - start.Top)};
  }
  TChangedArea area;
  TRect moved;
  for (int32_t i = 0; i < GetCount(); ++i) {
    TPixelLayer* layer = GetLayer(i);
    // Locked members stay in the list, so list indices and saved places keep matching.
    if (!Movable(layer))
      continue;
    const TRect& start = FLayerToMove[std::size_t(i)].Location;
    // The size comes from the layer's pixels; only the left and top of the saved place are used.
    const int32_t width = layer->Pixel().Width(), height = layer->Pixel().Height();
    const int32_t x = HeldLocation(start.Left, FAdjustedOffset.X, width);
    const int32_t y = HeldLocation(start.Top, FAdjustedOffset.Y, height);
    const TRect before = layer->Bounds();
    // The right and bottom edges are summed in 64 bits before the conversion to float.
    layer->SetLocation({float(x), float(y), float(int64_t(x) + width), float(int64_t(y) + height)});
    // Joins the old and new bounds, so that the place the layer left is repainted too.
    moved = UnionArea(UnionArea(moved, before), layer->Bounds());
  }
  // For a group this adds the bounds of the group layer itself, which is not in the list.
  area.Layer = master ? UnionArea(moved, master->Bounds()) : moved;
  if (!FSelectionToMove.IsEmpty() && data->Selection().IsPresent()) {
    const TRect before = RoundRect(data->Selection().Location());
    const TZTKBitmap& mask = data->Selection().Mask();
    // Uses the adjusted offset, so the outline follows a snapped layer by the same distance. It is
    // held by the mask's size, not the layer's.
    const int32_t x = HeldLocation(FSelectionToMove.Left, FAdjustedOffset.X, mask.Width());
    const int32_t y = HeldLocation(FSelectionToMove.Top, FAdjustedOffset.Y, mask.Height());
    data->Selection().SetLocation(
        {float(x), float(y), float(int64_t(x) + mask.Width()), float(int64_t(y) + mask.Height())});
    // The old place was read before SetLocation, so the area covers the outline on both sides of
    // the step.
    area.Selection = UnionArea(before, RoundRect(data->Selection().Location()));
  }
  if (!area.Layer.IsEmpty())
    data->SetModified(true);
  return area;
}

void TMoveToolLayerMover::Stop() {
  FDocument.reset();
  FDocumentData = nullptr;
  FMasterLayerID = -1;
  FLayerToMove.clear();
  FSelectionToMove = {};
  FAdjustedOffset = {};
}
