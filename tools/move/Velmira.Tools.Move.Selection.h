#pragma once
// The move of selected pixels with the move tool: the start lifts the selected part of a pixel
// layer into a floating layer "%s Copy" directly above it, with its opacity and blend mode, and
// clears the area in the source with the clear colour; the floating layer and the outline
// follow the steps; the stop merges the floating layer back down and makes the source active
// again. A merge that fails keeps the floating layer as an ordinary layer, recorded in the
// gesture's history entry so that one undo still restores the document. The entry "Move layer"
// holds the source's pixels, every layer's properties and the selection's place; the stop
// records item 2002 with the clear colour. Main thread.

#include "engine/base/ZTK.ColorTypes.h"
#include "tools/move/Velmira.Tools.Move.Layer.Base.h"

#include <functional>
#include <memory>

class THistoryItem;

class TMoveToolMoveSelection : public TMoveToolMoveLayerBase {
public:
  // Merges the layer at index into the one below it; false when it did not.
  using TMergeDown = std::function<bool(TDocumentData& data, int32_t index)>;

  explicit TMoveToolMoveSelection(TMoveToolServices services, TMoveToolMoveLayerRepainter::TNow now = {});

  // Lifts the selected pixels of source, a pixel layer of the document, and starts moving
  // them. Nothing is lifted without a selection, for another kind of layer or when the
  // selected area of the layer is empty: IsEmpty is then set.
  void StartMoving(int32_t documentID, TPixelLayer* source, TPoint startPos, TMoveToolMoveLayerOptions options,
                   TColorRGB8 clearColor);
  // The final step (snapped with snapToBounds when the preference allows it), the recorded
  // item and the merge; the update info names the source layer first.
  TMoveToolEventHandlerUpdateInfo StopMoving(int32_t documentID, bool snapToBounds);

  // Whether the last start found nothing to lift; read once by the caller.
  bool TakeEmpty() { return std::exchange(FIsEmpty, false); }
  void SetMergeDown(TMergeDown mergeDown) { FMergeDown = std::move(mergeDown); }

protected:
  void AddHistoryEntry(TDocumentData& data) override;
  void AddEventsItem(TDocumentData& data, TPoint offset) override;

private:
  // The gesture's data while its document is still the one open under the ID.
  TDocumentData* LiveData(int32_t documentID) const;
  // The floating layer "%s Copy" above source with the lifted pixels; null when nothing is
  // selected in it.
  TPixelLayer* MakeFloatingLayer(TDocumentData& data, TPixelLayer& source);
  void ClearSource(TDocumentData& data) const;
  // Merges the floating layer down; when that fails it stays, as the pixels looked while
  // floating, and the history entry learns of it.
  // Answers the ID of the layer kept, -1 when it merged.
  int32_t MergeFloatingLayer(TDocumentData& data);
  // Deletes a floating layer still in the document.
  void DropFloatingLayer();
  void Forget();

  TMergeDown FMergeDown;
  std::shared_ptr<IDocument> FDocument;
  TDocumentData* FData = nullptr;
  // IDs, which stay while the floating layer shifts indices: the layer active at the start,
  // the source and the floating layer (-1 for none).
  int32_t FActiveLayerID = -1;
  int32_t FSourceID = -1;
  int32_t FSelectionLayerID = -1;
  TColorRGB8 FClearColor{0, 0, 0};
  bool FIsEmpty = true;
  // The gesture's history entry; null when the history refused it.
  THistoryItem* FHistoryItem = nullptr;
};
