#pragma once
// Content-aware resizing of one layer of a document by seam carving: the operation behind the
// command that resizes a layer that way.

#include "core/bitmap/Core.ProcessProgress.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>

class TDocumentData;
class TPixelLayer;

class TLayerSeamCarve {
public:
  // Takes the layer at LayerIndex of the document's layer list; none outside the list.
  TLayerSeamCarve(TDocumentData& document, int32_t layerIndex);

  // Resizes the layer's pixel and impasto bitmaps to NewSize (the width first, then the
  // height) inside an update of the engine document, and gives the layer's location the new
  // size at the same top-left corner. The document's selection mask is discarded first in
  // any case. False, with the layer as it was, for a missing layer, a layer of a style other
  // than Pixel, an unchanged size, or seams that could not be computed.
  bool SeamCarve(TSize newSize);

  // Receives the percentage done: the calculations and carves of both directions and both
  // bitmaps share one count (see TSeamCarving::Resize).
  TProcessProgressEvent OnProgress;

private:
  TDocumentData& FDocument;
  TPixelLayer* FLayer;
};
