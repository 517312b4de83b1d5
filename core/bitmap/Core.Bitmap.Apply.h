#pragma once
// Bakes effects into a colour bitmap for good: the impasto shading lit with a document's
// lighting, so that the colours alone show what the relief showed.

#include "core/bitmap/Core.ProcessProgress.h"
#include "engine/ZTK.Bitmap.h"

class TZTKImpasto;

class TBitmapApply {
public:
  // Lights every pixel of pixel by the relief under it (impasto of the same size). False,
  // nothing changed, for an empty bitmap, no lighting or sizes that differ. One progress
  // step per tile of pixel; tiles run in parallel.
  static bool ApplyImpasto(TZTKBitmap& pixel, TZTKBitmap& impasto, const TZTKImpasto* data,
                           const TProcessProgressEvent& onProgress = {});
};
