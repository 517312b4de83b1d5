#pragma once
// Flips one layer horizontally or vertically and mirrors its place on the canvas. A text
// layer becomes a pixel layer first; the live selection is released.

#include "core/bitmap/Core.Bitmap.Mirror.h"
#include "core/bitmap/Core.ProcessProgress.h"

#include <cstdint>

class TDocumentData;
class TPixelLayer;

class TLayerMirror {
public:
  // The layer at layerIndex is the one flipped; none outside the list.
  TLayerMirror(TDocumentData& document, int32_t layerIndex);

  // True when the layer was (or became) a pixel layer and was flipped; False for a group or
  // no layer, with the selection released all the same.
  bool Mirror(TBitmapMirrorKind kind);

  // Percent of the whole flip: the colour bitmap, then the impasto bitmap.
  TProcessProgressEvent OnProgress;

private:
  void Flip(TZTKBitmap& bitmap, TBitmapMirrorKind kind);

  TDocumentData& FDocument;
  TPixelLayer* FLayer;
  TProcessProgress FProgress;
  int32_t FProgressStart = 0;
};
