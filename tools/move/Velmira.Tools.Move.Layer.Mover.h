#pragma once
// Shifts the places of a layer, or of a group's members, and of the document's selection
// outline, by an offset from where they lay when the move started; no pixel is copied. A
// single layer's mouse drag may snap to the document's edges and guides. Main thread.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>
#include <memory>
#include <vector>

class TDocumentData;
class TPixelLayer;

// Locked by Position or All: its place never changes.
bool IsPositionLocked(const TPixelLayer& layer);

// A listed layer: its index in the document and its place at the start, rounded.
struct TLayerInfo {
  int32_t Index = -1;
  TRect Location;
};

// The document area one step changed, for the layers and for the selection's outline; empty
// where nothing changed.
struct TChangedArea {
  TRect Layer;
  TRect Selection;
};

class TMoveToolLayerMover {
public:
  // Lists the group's members in the group's order, or the layer itself, with their places,
  // and keeps the selection's place. No lock is tested here.
  void Start(std::shared_ptr<IDocument> document, TPixelLayer& layer);
  // Places every listed layer that is present, no group and not position-locked, and the
  // selection, at its start plus the offset (snapped with snapToBounds for a single layer
  // that is no group), held within 2^24 pixels of the origin. Empty when not started or
  // when the document lost its data.
  TChangedArea MoveTo(TPoint offset, bool snapToBounds);
  void Stop();

  bool GetStarted() const { return !FLayerToMove.empty(); }
  int32_t GetCount() const { return int32_t(FLayerToMove.size()); }
  // The document's layer at the listed index; null when there is none.
  TPixelLayer* GetLayer(int32_t listIndex) const;
  // The listed layers' IDs in list order (present ones only).
  std::vector<int32_t> GetAllLayerID() const;
  // The offset the last MoveTo applied, after snapping and holding.
  TPoint AdjustedOffset() const { return FAdjustedOffset; }
  // The first listed layer that is present and not position-locked; null for none.
  const TPixelLayer* FirstMovable() const;

private:
  // The document's data while it still has the data the move started with.
  TDocumentData* LiveData() const;

  std::shared_ptr<IDocument> FDocument;
  TDocumentData* FDocumentData = nullptr;
  int32_t FMasterLayerID = -1;
  std::vector<TLayerInfo> FLayerToMove;
  TRect FSelectionToMove;
  TPoint FAdjustedOffset;
};
