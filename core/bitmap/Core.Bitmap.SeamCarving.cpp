#include "core/bitmap/Core.Bitmap.SeamCarving.h"

#include "core/bitmap/Core.Bitmap.SeamCarving.Carver.h"
#include "engine/ZTK.UpdateBracket.h"

std::unique_ptr<TSeams> TSeamCarving::CalculateSeams(TZTKBitmap& bitmap, TSeamsDirection direction,
                                                     const TProcessProgressEvent& progress) {
  try {
    TProxyPixelMap proxy(bitmap, true);
    auto seams = std::make_unique<TSeams>(proxy, proxy.ColorFormat(), direction);
    seams->Calculate(progress);
    return seams;
  } catch (const std::exception&) {
    return nullptr;
  }
}

bool TSeamCarving::Carve(TZTKBitmap& src, TZTKBitmap& dst, const TSeams* seams, const TProcessProgressEvent& progress) {
  if (seams == nullptr || (src.Width() == dst.Width() && src.Height() == dst.Height())) return false;
  const bool horizontal = seams->Direction() == TSeamsDirection::Horizontal;
  // The seam numbers index the source's pixels: they must have been computed for its size.
  if (seams->OrigWidth() != (horizontal ? src.Width() : src.Height()) ||
      seams->OrigHeight() != (horizontal ? src.Height() : src.Width()))
    return false;
  TZTKUpdateBracket update(dst);
  TProxyPixelMap in(src, true), out(dst, false);
  TSeamCarver::Carve(in, out, in.ColorFormat(), *seams, progress);
  return true;
}
