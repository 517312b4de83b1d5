#include "core/bitmap/Core.Bitmap.SeamCarving.h"

#include "core/bitmap/Core.Bitmap.SeamCarving.Carver.h"
#include "engine/ZTK.UpdateBracket.h"

#include <cmath>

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
  // Every source line is written into the same line of the destination, pixel for pixel.
  if (dst.ColorFormat() != src.ColorFormat() || (horizontal ? dst.Height() != src.Height() : dst.Width() != src.Width()))
    return false;
  TZTKUpdateBracket update(dst);
  TProxyPixelMap in(src, true), out(dst, false);
  TSeamCarver::Carve(in, out, in.ColorFormat(), *seams, progress);
  return true;
}

namespace {

// The shared progress of a resize: each phase reports its own percent, mapped onto the
// counter from the phase's start.
class TResizeProgress {
public:
  TResizeProgress(int32_t total, const TProcessProgressEvent& progress) {
    FCounter.OnPercentChanged = progress;
    FCounter.Init(total);
  }
  // A handler for the next phase; Scale 1 for a calculation, 0.1 for a carve.
  TProcessProgressEvent Phase(float scale) {
    FStart = FPosition;
    return [this, scale](uint8_t percent) {
      FPosition = FStart + static_cast<int32_t>(std::nearbyint(percent * scale));
      FCounter.SetPosition(FPosition);
    };
  }

private:
  TProcessProgress FCounter;
  int32_t FStart = 0, FPosition = 0;
};

// A new bitmap of Source's format and properties at the new size, carved from Source; an
// empty Source gives an empty result.
std::unique_ptr<TZTKBitmap> Carved(TZTKBitmap& source, int32_t width, int32_t height, const TSeams& seams,
                                   const TProcessProgressEvent& progress) {
  auto result = std::make_unique<TZTKBitmap>();
  if (source.Empty()) return result;
  result->SetSize(width, height, source.ColorFormat());
  result->SetBlendMode(source.BlendMode());
  result->SetMasterAlpha(source.MasterAlpha());
  TSeamCarving::Carve(source, *result, &seams, progress);
  return result;
}

}  // namespace

bool TSeamCarving::Resize(TZTKBitmap& pixel, TZTKBitmap* impasto, TSize newSize,
                          const TProcessProgressEvent& progress) {
  const bool widthChanges = newSize.cx != pixel.Width(), heightChanges = newSize.cy != pixel.Height();
  if (pixel.Empty() || newSize.cx <= 0 || newSize.cy <= 0 || (!widthChanges && !heightChanges)) return false;
  const bool withImpasto = impasto != nullptr && !impasto->Empty();
  TResizeProgress counter((withImpasto ? 220 : 110) * (widthChanges && heightChanges ? 2 : 1), progress);
  TZTKBitmap* currentPixel = &pixel;
  TZTKBitmap* currentImpasto = withImpasto ? impasto : nullptr;
  std::unique_ptr<TZTKBitmap> newPixel, newImpasto;
  for (const TSeamsDirection direction : {TSeamsDirection::Horizontal, TSeamsDirection::Vertical}) {
    const bool horizontal = direction == TSeamsDirection::Horizontal;
    if (!(horizontal ? widthChanges : heightChanges)) continue;
    const auto seams = CalculateSeams(*currentPixel, direction, counter.Phase(1.0f));
    if (seams == nullptr) return false;
    const int32_t w = horizontal ? newSize.cx : currentPixel->Width(), h = horizontal ? currentPixel->Height() : newSize.cy;
    auto carvedPixel = Carved(*currentPixel, w, h, *seams, counter.Phase(0.1f));
    if (currentImpasto != nullptr) newImpasto = Carved(*currentImpasto, w, h, *seams, counter.Phase(0.1f));
    newPixel = std::move(carvedPixel);
    currentPixel = newPixel.get();
    currentImpasto = newImpasto.get();
  }
  // Every calculation succeeded: the carved bitmaps replace the old ones, sharing their tiles.
  pixel.Assign(newPixel.get());
  if (withImpasto) impasto->Assign(newImpasto.get());
  return true;
}
