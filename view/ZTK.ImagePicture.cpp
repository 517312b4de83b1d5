/*
 * Keeps a copy of composed viewport pixels in one array and copies areas of it back to the back
 * buffer. Begin sizes the array and ties it to a key and a generation; Keep then fills it and
 * Restore reads it, both through the same clipping and row copy.
 */
#include "view/ZTK.ImagePicture.h"

#include "engine/ZTK.Configuration.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/composite/ZTK.BackBuffer.h"

#include <algorithm>
#include <cstring>

namespace {

// Rows per band of a parallel copy; areas below one band's worth of pixels stay on this
// thread, where an overlay's small repaint belongs.
constexpr int32_t PictureBandRows = 32;
constexpr int64_t PictureParallelPixels = 256 * 1024;

template <class Row>
void CopyRows(const TRect& area, const Row& row) {
  const auto copy = [&](const TRect& band) {
    for (int32_t y = band.Top; y < band.Bottom; ++y) {
      row(y);
    }
  };
  // An area of 512 by 512 pixels is exactly the limit and goes to the pool; 512 by 511 stays here.
  if (int64_t(area.Width()) * area.Height() < PictureParallelPixels) {
    copy(area);
    return;
  }
  // A band is as wide as the area, so no row is split between two bands.
  TZTKParallel::ForEachClip(area, {int32_t(area.Width()), PictureBandRows}, ParallelModeImagePaint.load(), copy);
}

}  // namespace

void TZTKImagePicture::Damage(const TRect& rect) {
  if (rect.IsEmpty()) {
    return;
  }
  // One bounding box holds all damage, undamaged pixels between included: {0,0,10,10} and
  // {90,90,100,100} give {0,0,100,100}.
  FDamage = FDamage.IsEmpty() ? rect
                              : TRect{std::min(FDamage.Left, rect.Left), std::min(FDamage.Top, rect.Top),
                                      std::max(FDamage.Right, rect.Right), std::max(FDamage.Bottom, rect.Bottom)};
}

void TZTKImagePicture::Begin(const TZTKImagePictureKey& key, uint32_t generation, int32_t width, int32_t height) {
  FPixels.resize(std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0)));
  FWidth = width;
  FHeight = height;
  FKey = key;
  // An Invalidate that comes after the caller read generation makes Holds fail, even if it ran
  // during composing.
  FKeptGeneration = generation;
  FValid = true;
  FDamage = {};
  Uses = 0;
}

void TZTKImagePicture::Keep(const TZTKBackBuffer& buffer, const TRect& rect) {
  const TRect area = IntersectRect(IntersectRect(rect, {0, 0, FWidth, FHeight}), buffer.BoundsRect());
  if (area.IsEmpty()) {
    return;
  }
  const std::size_t bytes = std::size_t(area.Width()) * sizeof(uint32_t);
  CopyRows(area, [&](int32_t y) {
    // Both sides use the same coordinates, but picture rows lie FWidth apart: at FWidth 800, pixel
    // (5, 2) is element 1605.
    std::memcpy(&FPixels[std::size_t(y) * std::size_t(FWidth) + std::size_t(area.Left)], buffer.GetPixelPtr(area.Left, y),
                bytes);
  });
}

void TZTKImagePicture::Restore(TZTKBackBuffer& buffer, const TRect& rect) const {
  const TRect area = IntersectRect(IntersectRect(rect, {0, 0, FWidth, FHeight}), buffer.BoundsRect());
  if (area.IsEmpty()) {
    return;
  }
  const std::size_t bytes = std::size_t(area.Width()) * sizeof(uint32_t);
  CopyRows(area, [&](int32_t y) {
    std::memcpy(buffer.GetPixelPtr(area.Left, y), &FPixels[std::size_t(y) * std::size_t(FWidth) + std::size_t(area.Left)],
                bytes);
  });
}
