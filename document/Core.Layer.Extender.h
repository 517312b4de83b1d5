#pragma once
// Enlarges a pixel layer's bitmap so that it also covers an area or the whole document. The
// bitmap grows by whole tiles, moving its tiles rather than copying pixels, so a layer may
// grow past the requested area up to the next tile boundary.

#include "engine/base/ZTK.Types.h"

#include <cstdint>

class TDocumentData;
class TPixelLayer;

class TLayerExtender {
public:
  // The layer at layerIndex, which must exist.
  TLayerExtender(TDocumentData& document, int32_t layerIndex);

  // False when the area is empty or inside the layer, or the layer is not a pixel layer
  // other than a background.
  bool Extend(const TRect& addArea);
  bool ExtendToDocument();

  // False only when a layer at pos of size covers the whole document.
  static bool IsExtensionNeeded(const TDocumentData& document, TPoint pos, TSize size);
  // The margins (pixels to add on each side) that make location cover the document.
  static TRect GetExpansion(const TDocumentData& document, const TRect& location);
  // The rectangle of size whose top-left is pos moved back by offset.
  static TRect GetLocation(TPoint offset, TPoint pos, TSize size);

private:
  bool Enlarge(const TRect& margins);

  TDocumentData& FDocument;
  TPixelLayer& FLayer;
};
