/*
 * Turns brush settings into coverage masks. BuildBrushMask clamps the settings and picks the
 * shape; a circle is then looked up on a small shared shelf and drawn only on a miss. Drawing
 * takes the box from GetMaskExtent and a radial table from BuildProfileTable, which samples
 * BrushProfileValue, and looks up each pixel by its distance from the centre. The shelf is the
 * only state shared between calls.
 */
#include "paintcore/types/Core.PaintCore.BrushMask.h"

#include "paintcore/Core.PaintCore.Errors.h"
#include "engine/base/ZTK.Rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>

namespace {

// 1.0 in 15-bit fixed point: multiplying by it and shifting right by 15 gives the other factor
// back.
constexpr uint16_t FullCover = 32768;

// What a circle mask is made from: equal keys give equal masks to the bit.
struct TCircleMaskKey {
  // Whatever DrawCircleMask comes to depend on must be a field here, or Find would return a mask
  // drawn from other settings.
  uint16_t Size = 0;
  uint8_t Hardness = 0;
  uint8_t Roundness = 0;
  uint16_t Angle = 0;
  TPaintCoreBrushProfile Profile = TPaintCoreBrushProfile::Medium;
  bool operator==(const TCircleMaskKey&) const = default;
};

// The circle masks built last. Every stroke start builds its brush's mask, and a large mask
// takes longer to build than several of its dabs take to paint; a copy of a kept one costs
// one pass over its bytes. Strokes start on any thread, so the masks are shared under a lock.
class TCircleMaskShelf {
public:
  // The shared pointer keeps the mask alive for the caller even if another thread's Keep replaces
  // its place meanwhile.
  std::shared_ptr<const TPaintCoreBuffer> Find(const TCircleMaskKey& key) {
    const std::lock_guard lock(FLock);
    for (TPlace& place : FPlaces)
      if (place.Mask != nullptr && place.Key == key) {
        place.Used = ++FUses;
        return place.Mask;
      }
    return nullptr;
  }
  void Keep(const TCircleMaskKey& key, std::shared_ptr<const TPaintCoreBuffer> mask) {
    const std::lock_guard lock(FLock);
    // Empty places have Used 0 and the counter hands out numbers from 1, so they fill first. With
    // places used at 1, 2, 3 and 4, a Find of the first makes it 5, and the next Keep replaces the
    // one at 2.
    TPlace* oldest = &FPlaces[0];
    for (TPlace& place : FPlaces)
      if (place.Used < oldest->Used) oldest = &place;
    *oldest = {key, std::move(mask), ++FUses};
  }

private:
  struct TPlace {
    TCircleMaskKey Key;
    std::shared_ptr<const TPaintCoreBuffer> Mask;
    uint64_t Used = 0;
  };
  // A few brushes at once: the mirror's strokes, or switching between two brushes.
  std::array<TPlace, 4> FPlaces{};
  uint64_t FUses = 0;
  std::mutex FLock;
};

TCircleMaskShelf& CircleMaskShelf() {
  static TCircleMaskShelf shelf;
  return shelf;
}

TPaintCoreBuffer DrawCircleMask(uint16_t size, uint8_t hardness, uint8_t roundness, uint16_t angle,
                                TPaintCoreBrushProfile profile) {
  const float radius = size / 2.0f;
  // Roundness 50 gives a squash of about 3.85; from 87 up the result is 1 and the mask is a plain
  // circle.
  const float squash = std::max(1.0f, static_cast<float>(7.6923076923076925 - roundness / 13.0));
  // The table holds four entries a pixel. Flat steps through it at a quarter of that pace, so its
  // edge is cut hard: at size 10 a pixel 5.5 from the centre reads entry 5, still full cover.
  const float oversampling = profile == TPaintCoreBrushProfile::Flat ? 1.0f : 4.0f;
  const TPaintCoreMaskExtent e = GetMaskExtent(size, squash, angle);
  const int32_t w = e.HalfWidth, h = e.HalfHeight;
  TPaintCoreBuffer mask = TPaintCoreBuffer::Create(2 * w + 1, 2 * h + 1, TZTKColorFormat::Gray16);
  const std::vector<uint16_t> table = BuildProfileTable(size, hardness, profile);
  // The pointer runs through the buffer without skipping, so rows must lie back to back and the
  // loops must go row by row.
  auto* out = reinterpret_cast<uint16_t*>(mask.Data());
  for (int32_t i = -h; i <= h; ++i) {
    for (int32_t j = -w; j <= w; ++j) {
      // Turns the pixel back into the ellipse's own axes and stretches the short one, so a single
      // radial table serves every direction. With squash 2 and angle 0, a pixel 2 below the centre
      // counts as 4 away and reads entry 16.
      const float x = e.Cos * j - e.Sin * i;
      const float y = std::fabs(e.Sin * j + e.Cos * i) * squash;
      const float r = std::sqrt(x * x + y * y);
      uint16_t value = 0;
      if (r < radius + 1) {
        const auto index = static_cast<std::size_t>(r * oversampling);
        if (index < table.size()) value = table[index];
      }
      *out++ = value;
    }
  }
  return mask;
}

}  // namespace

double BrushProfileValue(TPaintCoreBrushProfile profile, double x) {
  switch (profile) {
    case TPaintCoreBrushProfile::Medium:
    case TPaintCoreBrushProfile::Soft:
      // The two parabolas meet at x = 0.5 with value 0.5. Medium and Soft differ only in the
      // exponent that BuildProfileTable applies to x.
      return x < 0.5 ? 1 - 2 * x * x : 2 * (1 - x) * (1 - x);
    case TPaintCoreBrushProfile::Dull:
      return x < 0.95 ? 1 - x * x + 0.09 * x * x * x : 0;
    case TPaintCoreBrushProfile::Linear:
      return 1 - x;
    case TPaintCoreBrushProfile::WaterColor:
      // A faint inside with a full-strength rim. At size 100 and hardness 0 the rim runs from
      // about 38 to 44 pixels out.
      return x < 0.9 ? 0.245 : x <= 0.95 ? 1.0 : 0;
    case TPaintCoreBrushProfile::PixelEdge:
      return x <= 0.95 ? 1.0 : 0;
    case TPaintCoreBrushProfile::Flat:
      return 1.0;
  }
  return 0;
}

TPaintCoreBuffer BuildBrushMask(TPaintCoreBrushShape shape, uint16_t size, uint8_t hardness, uint8_t roundness,
                                uint16_t angle, TPaintCoreBrushProfile profile) {
  switch (shape) {
    case TPaintCoreBrushShape::Circle:
      // Clamping before the key is formed lets sizes 0 and 1 share one shelf place.
      return BuildCircleMask(std::clamp<uint16_t>(size, 1, 999), std::min<uint8_t>(hardness, 100),
                             std::clamp<uint8_t>(roundness, 1, 100), std::min<uint16_t>(angle, 360), profile);
    case TPaintCoreBrushShape::Square:
      return BuildSquareMask(std::clamp<uint16_t>(size, 1, 999));
  }
  throw EPaintCoreArgumentError(QStringLiteral("Unsupported shape (%1)").arg(static_cast<int>(shape)));
}

TPaintCoreBuffer BuildSquareMask(uint16_t size) {
  TPaintCoreBuffer mask = TPaintCoreBuffer::Create(size, size, TZTKColorFormat::Gray16);
  std::fill_n(reinterpret_cast<uint16_t*>(mask.Data()), std::size_t(size) * size, FullCover);
  return mask;
}

TPaintCoreMaskExtent GetMaskExtent(uint16_t size, float squash, uint16_t angle) {
  const float half = size / 2.0f;
  const double radians = angle * std::numbers::pi / 180.0;
  TPaintCoreMaskExtent extent;
  extent.Sin = static_cast<float>(std::sin(radians));
  extent.Cos = static_cast<float>(std::cos(radians));
  const float gx = extent.Cos * half, gy = -extent.Sin * half;
  const float kx = extent.Sin * half / squash, ky = extent.Cos * half / squash;
  // Size 100, squash 2 and angle 90 give half sides of 25 and 50, so a mask of 51 by 101 pixels.
  extent.HalfWidth = std::max(2, RoundToInt32(std::sqrt(gx * gx + kx * kx)));
  extent.HalfHeight = std::max(2, RoundToInt32(std::sqrt(gy * gy + ky * ky)));
  return extent;
}

std::vector<uint16_t> BuildProfileTable(uint16_t size, uint8_t hardness, TPaintCoreBrushProfile profile) {
  const float radius = size / 2.0f;
  const double l = profile == TPaintCoreBrushProfile::Soft ? 0.45 : hardness / 100.0;
  // Higher hardness pushes the falloff outward: halfway to the edge, Medium is about 0.12 at
  // hardness 0 (exponent 0.4) and 0.78 at 75 (exponent 1.6). The large constant stands in for a
  // division by zero at hardness 100.
  const double exponent = 1 - l < 0.0000004 ? 1000000 : 0.4 / (1 - l);
  const auto sample = [&](float d) -> float {
    if (d > radius) return 0;
    return static_cast<float>(BrushProfileValue(profile, std::pow(double(d) / radius, exponent)));
  };
  const auto c = static_cast<int32_t>(std::ceil(radius + 1));
  const int32_t n = RoundToInt32(std::sqrt(2.0f * float(c) * float(c)) + 1);
  std::vector<uint16_t> table(std::size_t(4) * n, 0);
  float window[4] = {sample(0.375f), sample(0.125f), sample(0.125f), sample(0.375f)};
  float sum = window[0] + window[1] + window[2] + window[3];
  float d = 0.375f;
  // The samples are 0 past the radius, so the running sum dies out long before the table's
  // end; the bound only guards against a sum that never quite reaches 0.
  for (std::size_t i = 0; (radius > d || sum > 0.00001f) && i < table.size(); ++i, d += 0.25f) {
    // The window is a ring of the last four samples. From entry 3 on, entry i sums those at i/4
    // pixels plus and minus 0.125 and 0.375; four samples of 1 make 4 * 8192 = 32768.
    float& slot = window[i % 4];
    sum -= slot;
    slot = sample(d);
    sum += slot;
    table[i] = static_cast<uint16_t>(std::clamp(std::trunc(sum * 8192), 0.0f, float(FullCover)));
  }
  return table;
}

TPaintCoreBuffer BuildCircleMask(uint16_t size, uint8_t hardness, uint8_t roundness, uint16_t angle,
                                 TPaintCoreBrushProfile profile) {
  const TCircleMaskKey key{size, hardness, roundness, angle, profile};
  TCircleMaskShelf& shelf = CircleMaskShelf();
  std::shared_ptr<const TPaintCoreBuffer> mask = shelf.Find(key);
  if (mask == nullptr) {
    // Drawn outside the lock, so a large mask does not hold up other threads. Two threads missing
    // the same key may both draw and keep it, with equal results.
    mask = std::make_shared<const TPaintCoreBuffer>(DrawCircleMask(size, hardness, roundness, angle, profile));
    shelf.Keep(key, mask);
  }
  // The caller gets its own copy, since changing the kept mask would alter later strokes.
  return TPaintCoreBuffer::CreateCopy(mask->View());
}
