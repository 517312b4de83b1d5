#pragma once
// Produces a carved bitmap of any width (or height) from a source and its seam order in
// one pass: shrinking drops the pixels of the first seams, enlarging inserts a pixel
// beside each of them.

#include "core/bitmap/Core.Bitmap.SeamCarving.Seams.h"

class TSeamCarver {
public:
  // Both maps present pixels of Format; Dst already has the new size. One progress step per
  // work row. Nothing happens when no seam was computed.
  static void Carve(TBaseTiledMap& src, TBaseTiledMap& dst, TZTKColorFormat format, const TSeams& seams,
                    const TProcessProgressEvent& progress);
  static void CarveColumns(TBaseTiledMap& src, TBaseTiledMap& dst, TZTKColorFormat format, const TSeams& seams,
                           const TProcessProgressEvent& progress);
  static void CarveRows(TBaseTiledMap& src, TBaseTiledMap& dst, TZTKColorFormat format, const TSeams& seams,
                        const TProcessProgressEvent& progress);
};

// The pixel inserted between P and its next neighbour N: their mean, or for formats with
// alpha (and impasto, whose depth plays alpha) N composited over P at half its opacity.
// Formats without a colour mode give zeros.
void SeamBlend(TZTKColorFormat format, const uint8_t* p, const uint8_t* n, uint8_t* out);
