/*
 * Records the index each layer ID had and puts the layers back in that order. Push replaces the
 * record with the document's present order; Restore first gives that order to a snapshot that has
 * none yet, then applies its own through Pop.
 */
#include "document/Core.History.Item.LayerArrangement.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"

#include <algorithm>
#include <utility>
#include <vector>

using TLayerArrangementLog = TLog<THistoryItemLayerArrangementData>;

void THistoryItemLayerArrangementData::Push(const TDocumentData& document) {
  Clear();
  TLayerArrangementLog::Verbose("Pushing layer arrangement");
  const TLayerAccess& layers = document.Layer();
  for (int32_t i = 0; i < layers.Count(); ++i) FItems[layers.GetLayer(i)->ID()] = i;
}

void THistoryItemLayerArrangementData::Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection) {
  if (!HasData()) return;
  if (snapshot != nullptr && !snapshot->HasData(THistoryItemData::LayerArrangement)) {
    TLayerArrangementLog::Verbose("Restore: Pushing layer arrangement to snapshot");
    snapshot->LayerArrangement().Push(document);
  }
  Pop(document);
}

void THistoryItemLayerArrangementData::Pop(TDocumentData& document) {
  // Moving in ascending order of recorded index puts every layer at its own index: each move
  // only shifts layers that are still to be placed above it.
  std::vector<std::pair<int32_t, int32_t>> byIndex;
  // The index comes first in the pair, so the sort goes by position and not by ID: with {7: 1, 9:
  // 0} layer 9 is placed first, then layer 7.
  for (const auto& [id, index] : FItems) byIndex.emplace_back(index, id);
  std::sort(byIndex.begin(), byIndex.end());
  {
    TZTKUpdateBracket update(document.Data());
    // An ID the document no longer has is skipped.
    for (const auto& [index, id] : byIndex)
      if (TPixelLayer* layer = document.Layer().GetByID(id)) layer->SetIndex(index);
  }
  UpdateRestoreOptions(document.Bounds(), {TRestoreOptionsFlag::Invalidate});
}
