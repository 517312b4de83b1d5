#pragma once
// Makes the live selection from a layer's transparency: each pixel as selected as it is opaque.

#include <cstdint>

class TDocumentData;

class TSelectionSelector {
public:
  explicit TSelectionSelector(TDocumentData& document) : FDocument(document) {}

  // False, keeping the selection, without a layer at layerIndex or for a group or the
  // background. Otherwise the selection is replaced by the layer's alpha, trimmed to its
  // visible pixels: a transparent layer leaves none.
  bool SelectAlpha(int32_t layerIndex);

private:
  TDocumentData& FDocument;
};
