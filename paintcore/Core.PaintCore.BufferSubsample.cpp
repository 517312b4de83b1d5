#include "paintcore/Core.PaintCore.BufferSubsample.h"

#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.RowBands.h"

#include <cmath>
#include <cstring>
#include <utility>

void TPaintCoreBufferSubsample::Subsample(TPaintCoreBuffer& mask, const TPaintCorePaintData& paintData,
                                          const TPaintCorePaintPoint& point) {
  if (!paintData.Features().Contains(TPaintCoreFeature::AntiAlias) || paintData.BrushSettings().General_AntiAlias == 0)
    return;
  Shift(mask, point.XFrac, point.YFrac);
}

void TPaintCoreBufferSubsample::Subsample(TPaintCoreBuffer& mask, float xPos, float yPos) {
  Shift(mask, std::fabs(xPos - std::trunc(xPos)), std::fabs(yPos - std::trunc(yPos)));
}

void TPaintCoreBufferSubsample::Shift(TPaintCoreBuffer& mask, float fx, float fy) {
  if (mask.Format() != TZTKColorFormat::Gray16 || mask.IsEmpty() || (fx <= 0 && fy <= 0)) return;
  auto weight = [](double product) { return static_cast<uint32_t>(std::floor(product * 32768)); };
  const uint32_t w11 = weight(double(fx) * fy), w01 = weight((1.0 - fx) * fy), w10 = weight(fx * (1.0 - fy)),
                 w00 = weight((1.0 - fx) * (1.0 - fy));
  const int32_t width = mask.Width(), height = mask.Height();
  // Each painting thread keeps its shifted copy's memory from dab to dab.
  thread_local TPaintCoreBuffer out;
  out.Reshape(width, height, mask.Format());
  const auto* m = reinterpret_cast<const uint16_t*>(mask.Data());
  auto* o = reinterpret_cast<uint16_t*>(out.Data());
  PaintCoreDabWalk::ForEachRowBand(width, height, [&](int32_t first, int32_t last) {
    for (int32_t y = first; y < last; ++y) {
      const uint16_t* row = m + std::size_t(y) * width;
      uint16_t* out = o + std::size_t(y) * width;
      // The first row and column have no neighbour above or to the left; the rest is one
      // branch-free loop the compiler vectorises.
      if (y == 0) {
        out[0] = static_cast<uint16_t>((uint32_t(row[0]) * w00) >> 15);
        for (int32_t x = 1; x < width; ++x)
          out[x] = static_cast<uint16_t>((uint32_t(row[x]) * w00 + uint32_t(row[x - 1]) * w10) >> 15);
        continue;
      }
      const uint16_t* above = row - width;
      out[0] = static_cast<uint16_t>((uint32_t(row[0]) * w00 + uint32_t(above[0]) * w01) >> 15);
      for (int32_t x = 1; x < width; ++x)
        out[x] = static_cast<uint16_t>((uint32_t(row[x]) * w00 + uint32_t(row[x - 1]) * w10 +
                                        uint32_t(above[x]) * w01 + uint32_t(above[x - 1]) * w11) >> 15);
    }
  });
  std::swap(mask, out);
}
