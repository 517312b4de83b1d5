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
  auto at = [&](int32_t x, int32_t y) -> uint32_t { return m[std::size_t(y) * width + x]; };
  PaintCoreDabWalk::ForEachRowBand(width, height, [&](int32_t first, int32_t last) {
    for (int32_t y = first; y < last; ++y) {
      for (int32_t x = 0; x < width; ++x) {
        uint32_t sum = at(x, y) * w00;
        if (x > 0) sum += at(x - 1, y) * w10;
        if (y > 0) sum += at(x, y - 1) * w01;
        if (x > 0 && y > 0) sum += at(x - 1, y - 1) * w11;
        o[std::size_t(y) * width + x] = static_cast<uint16_t>(sum >> 15);
      }
    }
  });
  std::swap(mask, out);
}
