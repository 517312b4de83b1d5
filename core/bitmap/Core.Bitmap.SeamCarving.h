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
  // two have the same size, when Seams was computed for another size of Src, or when Dst
  // differs from Src in format or in the extent that the seams keep.
  static bool Carve(TZTKBitmap& src, TZTKBitmap& dst, const TSeams* seams, const TProcessProgressEvent& progress);

  // Resizes a layer's pixel bitmap and its impasto bitmap (may be null or empty) to NewSize,
  // the width first, then the height, with the seams of the pixel bitmap. Everything is
  // carved into new bitmaps that replace the old ones only when all seams were computed, so
  // a failure leaves both as they were. Progress runs over 110 steps per direction (220 with
  // impasto): a calculation's percent adds up to 100, a carve's a tenth of its percent.
  // False when nothing changed.
  static bool Resize(TZTKBitmap& pixel, TZTKBitmap* impasto, TSize newSize, const TProcessProgressEvent& progress);
};
