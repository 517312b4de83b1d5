#pragma once
// Merges layers of a document: a layer into the one below it, a group with its members into
// one layer, all visible layers into one, or everything into a background. The caller
// records the document's state in the history first; the merger changes the layers directly.

#include "engine/base/ZTK.Types.h"

#include <QString>

#include <cstdint>
#include <vector>

class TDocumentData;
class TGroupLayer;
class TPixelLayer;

class TLayerMerger {
public:
  // The layer at layerIndex is the one merged; none outside the list.
  TLayerMerger(TDocumentData& document, int32_t layerIndex);

  // MergeGroupDown for a group, MergePixelDown otherwise.
  bool MergeDown();
  // Into the layer directly below, which grows to hold both. False, nothing changed, for the
  // bottom layer, a group on either side or layers of different group membership.
  bool MergePixelDown();
  // The group and all its members, hidden ones too, into one pixel layer in the group's
  // place. False, nothing changed, when the layer is not a group.
  bool MergeGroupDown();
  // The visible layers into one layer (a new background when the background is visible);
  // hidden layers stay. False, nothing changed, without a layer at the index.
  bool MergeVisible(const QString& newName);
  // Every layer into one background: the visible layers over white. False, nothing changed,
  // for a document without layers.
  bool Flatten(const QString& newName);

private:
  void ExtendToArea(TPixelLayer& layer, const TRect& area);
  void CopyLayersInto(TPixelLayer& target, const std::vector<TPixelLayer*>& layers, const TRect& origin);
  void RenderDocumentInto(TPixelLayer& layer);
  void DeleteOtherLayers(const TPixelLayer& keep, bool onlyVisible);
  // Renders the document into the hidden new layer, then leaves it alone with the layers
  // that survive.
  void FillMergedLayer(TPixelLayer& layer, bool onlyVisible);

  TDocumentData& FDocument;
  TPixelLayer* FLayer;
};
