#pragma once
// The colour of a gradient at each integer pixel, for one gradient, two colours and a
// placement (a box at X, Y of Width x Height, laid out by an angle). Built for one fill, one
// preview or one table; after construction it is read-only apart from the custom-colour
// table, which fills once under a lock, so fills may ask from several threads at once.

#include "document/gradient/Core.Gradient.Renderer.Cache.h"
#include "document/gradient/Core.Gradient.Renderer.Data.h"
#include "document/gradient/Core.Gradient.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>
#include <memory>
#include <vector>

class TGradientRenderer {
public:
  TGradientRenderer(const TGradientData& gradient, const TGradientColor& startColor, const TGradientColor& stopColor,
                    int32_t x, int32_t y, int32_t width, int32_t height, int32_t angle, bool reverse,
                    TGradientType typ);
  // At (0, 0), with the gradient's own type and angle, not reversed.
  TGradientRenderer(const TGradientData& gradient, const TGradientColor& startColor, const TGradientColor& stopColor,
                    int32_t width, int32_t height);
  ~TGradientRenderer();
  TGradientRenderer(const TGradientRenderer&) = delete;
  TGradientRenderer& operator=(const TGradientRenderer&) = delete;

  TGradientColor GetColorAt(int32_t x, int32_t y);
  // The colours of count pixels of row y from x on: GetColorAt pixel by pixel, faster.
  void GetColorRow(int32_t x, int32_t y, int32_t count, TGradientColor* colors);
  // The clamped positions of count pixels of row y from x on.
  void GetPositionRow(int32_t x, int32_t y, int32_t count, float* positions) const;
  // The colour at a position already clamped into 0..1.
  TGradientColor ColorAtPosition(float position);
  // One channel (0 R, 1 G, 2 B, 3 A) of a plain or transparent ramp at count clamped
  // positions: the values ColorAtPosition gives, channel by channel, for loops that vectorise.
  void GetRampChannel(const float* positions, int32_t count, int channel, float* values) const;
  // A custom gradient's colour table (TGradientRendererCache::Steps + 1 entries, indexed by
  // TGradientRendererCache::Index of a position), filled on first use; null for the others.
  const TGradientColor* CustomColors();

  const TGradientRendererData& Data() const { return *FData; }
  // The box the shape is laid out in, before it is moved to (X, Y); boxes narrower or lower
  // than 20 pixels start at (0, 0).
  static TRect LayoutBox(TGradientType typ, int32_t width, int32_t height, int32_t angle);

private:
  // The segment colour at x (0..1), the cache's colour function.
  TGradientColor CustomColor(float x) const;

  std::unique_ptr<TGradientRendererCache> FCustomColorCache;
  std::unique_ptr<TGradientRendererData> FData;
};

// The blend factor of a segment's curve at the relative position p, with the relative
// middle m (m >= 0.001); a Curved segment whose middle is its end blends linearly, since its
// exponent would be infinite. Never NaN for m and p in 0..1.
float GradientSegmentCurve(TGradientSegmentStyle style, float m, float p);

// round(value * full) clamped into 0..full, NaN as 0: a gradient channel on a pixel scale
// (255 or 32768). Inline for the per-pixel loops.
inline uint16_t ScaleGradientChannel(float value, float full) {
  const float v = value * full;
  return uint16_t(TGradientRendererCache::RoundSmall(v > 0 ? (v < full ? v : full) : 0.0f));
}

// The 8-bit colours widened through the engine's channel table, in order.
std::vector<TColorRGB16> ColorsRGB8ToRGB16(const std::vector<TColorRGB8>& colors);
// 32768 colours of the gradient from the start to the stop colour (its own type and angle,
// alpha dropped), the brush engine's gradient colour table.
std::vector<TColorRGB16> CreateGradientTable(const TColorRGB8& startColor, const TColorRGB8& stopColor,
                                             const TGradientData& gradient);
