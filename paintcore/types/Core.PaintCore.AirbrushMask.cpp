#include "paintcore/types/Core.PaintCore.AirbrushMask.h"

#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.Random.h"

#include <algorithm>

namespace {

uint16_t* SprayRow(const TPaintCoreBuffer& buffer, int32_t y) {
  return reinterpret_cast<uint16_t*>(buffer.Pixel(0, y));
}
const uint16_t* SprayRow(const TPaintCoreBufferView& view, int32_t y) {
  return reinterpret_cast<const uint16_t*>(view.Pixel(0, y));
}

// An empty spray as large as the brush mask.
void ResetSpray(const TPaintCoreBufferView& brush, TPaintCoreBuffer& spray) {
  spray.Reshape(brush.Width, brush.Height, brush.Format);
  spray.Fill(0);
}

bool InSprayCircle(int64_t x, int64_t y, int64_t c, int64_t r) {
  return (x - c) * (x - c) + (y - c) * (y - c) < r * r;
}

// The k of Random(k), for a k that may have run negative: 0.
uint32_t DrawSpan(int32_t k) { return static_cast<uint32_t>(std::max(0, k)); }

}  // namespace

void TPaintCoreAirbrushMask::Clear() {
  FBristles.Clear();
  FTaps.clear();
  FTapsSize = FTapsWidth = -1;
}

void TPaintCoreAirbrushMask::PrepareTaps(const TPaintCoreBuffer& droplet, int32_t size, int32_t width) {
  if (size == FTapsSize && width == FTapsWidth) return;
  // The blend below leaves the target as it is where the droplet is 0, so only the covered
  // pixels are stamped.
  FTaps.clear();
  for (int32_t i = 0; i < droplet.Height(); ++i) {
    const uint16_t* d = SprayRow(droplet, i);
    for (int32_t j = 0; j < droplet.Width(); ++j)
      if (d[j] != 0) FTaps.push_back({std::ptrdiff_t(i) * width + j, d[j]});
  }
  FTapsSize = size;
  FTapsWidth = width;
}

void TPaintCoreAirbrushMask::BuildSoft(const TPaintCorePaintData& paintData, TPaintCoreBuffer& result) {
  const TPaintCoreBufferView brush = paintData.BrushData()->Mask().View();
  ResetSpray(brush, result);
  if (result.IsEmpty()) return;
  const TPaintCoreBrushSettings& settings = paintData.BrushSettings();
  const int32_t size = std::max<int32_t>(1, std::min<int32_t>(settings.General_Feature, settings.Size_Size));
  const TPaintCoreBuffer& droplet = FBristles.Get(size);
  // A droplet larger than the brush circle has nowhere to land.
  if (droplet.Width() > result.Width() || droplet.Height() > result.Height()) return;
  const int32_t c = (result.Height() - 1) / 2, r = c, h = droplet.Height() / 2;
  const int64_t count = int64_t(settings.Airbrush_Flow / 6) * r;
  const int32_t width = result.Width();
  PrepareTaps(droplet, size, width);
  const TTap* taps = FTaps.data();
  const std::size_t tapCount = FTaps.size();
  uint16_t* spray = SprayRow(result, 0);
  const uint32_t spanX = DrawSpan(width - droplet.Width()), spanY = DrawSpan(result.Height() - droplet.Height());
  // First where the droplets land, without a branch on the draws, which no branch predictor
  // foresees: every draw is written down, and the count moves on only for one that lands.
  // Then the droplets are stamped in the order they fell.
  FLandings.resize(std::size_t(count) + 1);
  TLanding* landings = FLandings.data();
  std::size_t landed = 0;
  // A copy of the generator that the stores below cannot touch, so that it stays in registers.
  TPaintCoreRandom random = paintData.Random();
  for (int64_t n = 0; n <= count; ++n) {
    uint32_t dx, dy;
    random.NextTwo(spanX, spanY, dx, dy);
    const int32_t x = h + int32_t(dx), y = h + int32_t(dy);
    // (x, y) lies inside the brush mask, whose value may be read before the circle test.
    const uint32_t m = SprayRow(brush, y)[x];
    landings[landed] = {std::ptrdiff_t(y - h) * width + (x - h), m};
    landed += std::size_t(InSprayCircle(x, y, c, r) & (m != 0));
  }
  paintData.Random().SetSeed(random.Seed());
  // Where the droplet is 0x8000 the blend gives m itself.
  const auto blend = [](uint16_t& target, uint32_t m, uint32_t d) {
    target = uint16_t((m * d + (0x8000u - d) * target) >> 15);
  };
  // The smallest droplets, the usual ones, cover a single pixel.
  if (tapCount == 1) {
    const TTap tap = taps[0];
    for (std::size_t i = 0; i < landed; ++i) blend(spray[landings[i].Corner + tap.Offset], landings[i].Value, tap.Value);
    return;
  }
  for (std::size_t i = 0; i < landed; ++i)
    for (std::size_t k = 0; k < tapCount; ++k)
      blend(spray[landings[i].Corner + taps[k].Offset], landings[i].Value, taps[k].Value);
}

void TPaintCoreAirbrushMask::BuildPixel(const TPaintCorePaintData& paintData, TPaintCoreBuffer& result) {
  const TPaintCoreBufferView brush = paintData.BrushData()->Mask().View();
  ResetSpray(brush, result);
  if (result.IsEmpty()) return;
  const int32_t c = (result.Height() - 1) / 2;
  const int64_t count = int64_t(c) * (paintData.BrushSettings().Airbrush_Flow / 6);
  const uint32_t spanX = DrawSpan(result.Width() - 1), spanY = DrawSpan(result.Height() - 1);
  TPaintCoreRandom random = paintData.Random();
  for (int64_t n = 0; n <= count; ++n) {
    uint32_t dx, dy;
    random.NextTwo(spanX, spanY, dx, dy);
    const auto x = int32_t(dx), y = int32_t(dy);
    // Written either way, without a branch on the draws.
    uint16_t& target = SprayRow(result, y)[x];
    target = InSprayCircle(x, y, c, c) ? SprayRow(brush, y)[x] : target;
  }
  paintData.Random().SetSeed(random.Seed());
}

TPaintCoreBuffer TPaintCoreAirbrushMask::BuildSoft(const TPaintCorePaintData& paintData) {
  TPaintCoreBuffer result;
  BuildSoft(paintData, result);
  return result;
}

TPaintCoreBuffer TPaintCoreAirbrushMask::BuildPixel(const TPaintCorePaintData& paintData) {
  TPaintCoreBuffer result;
  BuildPixel(paintData, result);
  return result;
}
