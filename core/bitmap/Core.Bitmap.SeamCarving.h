#pragma once
// The bitmap-level entry points of the seam carving: the removal order of a bitmap, and the
// carve of a source into a destination of the new size.

#include "core/bitmap/Core.Bitmap.SeamCarving.Seams.h"
#include "engine/ZTK.Bitmap.h"

#include <memory>

class TSeamCarving {
public:
  // The seams of Bitmap in Direction with their order computed, or null when the calculation
  // failed (memory, or a work width beyond the seam numbers).
  static std::unique_ptr<TSeams> CalculateSeams(TZTKBitmap& bitmap, TSeamsDirection direction,
                                                const TProcessProgressEvent& progress);
  // Carves Src into Dst, which already has the new size. False when Seams is null, when the
  // two have the same size, or when Seams was computed for another size of Src.
  static bool Carve(TZTKBitmap& src, TZTKBitmap& dst, const TSeams* seams, const TProcessProgressEvent& progress);
};
