#include "paintcore/types/Core.PaintCore.AirbrushMask.h"

#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.Random.h"

#include <algorithm>

namespace {

uint16_t* Row(const TPaintCoreBuffer& buffer, int32_t y) { return reinterpret_cast<uint16_t*>(buffer.Pixel(0, y)); }
const uint16_t* Row(const TPaintCoreBufferView& view, int32_t y) {
  return reinterpret_cast<const uint16_t*>(view.Pixel(0, y));
}

// An empty spray as large as the brush mask.
TPaintCoreBuffer NewMask(const TPaintCoreBufferView& brush) {
  TPaintCoreBuffer mask = TPaintCoreBuffer::Create(brush.Width, brush.Height, brush.Format);
  mask.Fill(0);
  return mask;
}

bool InCircle(int64_t x, int64_t y, int64_t c, int64_t r) { return (x - c) * (x - c) + (y - c) * (y - c) < r * r; }

// Random(k) for a k that may have run negative: 0.
uint32_t Draw(TPaintCoreRandom& random, int32_t k) { return random.Next(static_cast<uint32_t>(std::max(0, k))); }

}  // namespace

TPaintCoreBuffer TPaintCoreAirbrushMask::BuildSoft(const TPaintCorePaintData& paintData) {
  const TPaintCoreBufferView brush = paintData.BrushData()->Mask().View();
  TPaintCoreBuffer result = NewMask(brush);
  if (result.IsEmpty()) return result;
  const TPaintCoreBrushSettings& settings = paintData.BrushSettings();
  const int32_t size = std::max<int32_t>(1, std::min<int32_t>(settings.General_Feature, settings.Size_Size));
  const TPaintCoreBuffer& droplet = FBristles.Get(size);
  // A droplet larger than the brush circle has nowhere to land.
  if (droplet.Width() > result.Width() || droplet.Height() > result.Height()) return result;
  const int32_t c = (result.Height() - 1) / 2, r = c, h = droplet.Height() / 2;
  const int64_t count = int64_t(settings.Airbrush_Flow / 6) * r;
  // The blend below leaves the target as it is where the droplet is 0 (and gives m where it
  // is 0x8000): each droplet row is blended only across its covered span.
  FSpans.clear();
  for (int32_t i = 0; i < droplet.Height(); ++i) {
    const uint16_t* d = Row(droplet, i);
    int32_t first = 0, last = droplet.Width();
    while (first < last && d[first] == 0) ++first;
    while (last > first && d[last - 1] == 0) --last;
    if (first < last) FSpans.push_back({i, first, last});
  }
  TPaintCoreRandom& random = paintData.Random();
  for (int64_t n = 0; n <= count; ++n) {
    const int32_t x = h + int32_t(Draw(random, result.Width() - droplet.Width()));
    const int32_t y = h + int32_t(Draw(random, result.Height() - droplet.Height()));
    if (!InCircle(x, y, c, r)) continue;
    const uint32_t m = Row(brush, y)[x];
    if (m == 0) continue;
    for (const TSpan& span : FSpans) {
      const uint16_t* d = Row(droplet, span.Row);
      uint16_t* target = Row(result, y - h + span.Row) + (x - h);
      for (int32_t j = span.First; j < span.Last; ++j)
        target[j] = uint16_t((m * d[j] + (0x8000u - d[j]) * target[j]) >> 15);
    }
  }
  return result;
}

TPaintCoreBuffer TPaintCoreAirbrushMask::BuildPixel(const TPaintCorePaintData& paintData) {
  const TPaintCoreBufferView brush = paintData.BrushData()->Mask().View();
  TPaintCoreBuffer result = NewMask(brush);
  if (result.IsEmpty()) return result;
  const int32_t c = (result.Height() - 1) / 2;
  const int64_t count = int64_t(c) * (paintData.BrushSettings().Airbrush_Flow / 6);
  TPaintCoreRandom& random = paintData.Random();
  for (int64_t n = 0; n <= count; ++n) {
    const auto x = int32_t(Draw(random, result.Width() - 1));
    const auto y = int32_t(Draw(random, result.Height() - 1));
    if (InCircle(x, y, c, c)) Row(result, y)[x] = Row(brush, y)[x];
  }
  return result;
}
