#pragma once
// Darkening paint: the paint colour multiplied with the pixel before it is merged, so
// overlapping paint grows darker; over transparent pixels the plain paint colour.

#include "paintcore/methods/Core.PaintCore.BrushMethod.Base.h"

class TPaintCoreBrushMethodBuildUp : public TPaintCoreBrushMethodBase {
public:
  static constexpr TPaintCoreMethod MethodID = 2;

  explicit TPaintCoreBrushMethodBuildUp(TPaintCoreRegistry& registry);
  TPaintCoreMethod ID() const override { return MethodID; }
  TPaintCoreFeatures GetFeatures(TPaintCoreFeatures defaults, TPaintCoreCategory category) const override;

  // The colour merged into pixel for paint colour c, on the 0..32768 scale.
  template <class P>
  static TColorRGB16 MultipliedColor(const TColorRGB16& c, const P& pixel);
};

template <class P>
TColorRGB16 TPaintCoreBrushMethodBuildUp::MultipliedColor(const TColorRGB16& c, const P& pixel) {
  const auto wide = [](auto v) -> uint32_t {
    if constexpr (sizeof(v) == 1) return Channel8To16[v];
    else return v;
  };
  const auto channel = [&](uint32_t paint, uint32_t p) -> uint16_t {
    const uint32_t m = (paint * p) >> 15;
    if constexpr (requires { pixel.A; }) {
      const uint32_t a = wide(pixel.A);
      if (a == 0) return static_cast<uint16_t>(paint);
      if (a == 0x8000) return static_cast<uint16_t>(m);
      return static_cast<uint16_t>((int64_t(paint) * 0x8000 + (int64_t(m) - paint) * a) >> 15);
    } else {
      return static_cast<uint16_t>(m);
    }
  };
  return {channel(c.B, wide(pixel.B)), channel(c.G, wide(pixel.G)), channel(c.R, wide(pixel.R))};
}
