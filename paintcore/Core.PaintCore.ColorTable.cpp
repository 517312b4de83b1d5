/*
 * Fills the colour table either from a ready list or as a ramp around one colour. The RGB and HSL
 * builders work out a low and a high anchor per channel, and BuildRamp mixes between them and
 * converts each step to a 16-bit colour. A builder with nothing to build returns early and leaves
 * the earlier entries in place, so a caller who wants an empty table must call Clear first.
 */
#include "paintcore/Core.PaintCore.ColorTable.h"

#include "core/Core.TypesRegistry.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"

#include <algorithm>
#include <array>

namespace {

using TTriple = std::array<double, 3>;

// The largest variation sets the size: 50 gives 256 entries and 100 gives 512.
int32_t Count(const TPaintCoreBrushSettings& s) {
  const int32_t m = std::max({s.Color_VariationA, s.Color_VariationB, s.Color_VariationC});
  return m < 1 ? 0 : RoundToInt32(m * 5.12);
}

TTriple Variations(const TPaintCoreBrushSettings& s) {
  return {double(s.Color_VariationA), double(s.Color_VariationB), double(s.Color_VariationC)};
}

}  // namespace

TColorRGB16 TPaintCoreColorTable::GetItem(int32_t index) const {
  if (index < 0 || index >= GetCount())
    throw EArgumentOutOfRange(QStringLiteral("Invalid TPaintCoreColorTable index %1").arg(index));
  return FItems[std::size_t(index)];
}

// For n = 256, half is 128 and rest is 127: the first loop fills 0 to 128, the second 128 to 255.
// Both builders pass at least 5 entries, so half is never 0 as a divisor.
template <class T, class Make>
void TPaintCoreColorTable::BuildRamp(int32_t n, const T& low, const T& mid, const T& high, Make make) {
  FItems.assign(std::size_t(n), TColorRGB16{0, 0, 0});
  const int32_t half = RoundToInt32(n / 2.0);
  const int32_t rest = n - half - 1;
  auto mix = [](const T& a, const T& b, float f) {
    T out;
    for (std::size_t c = 0; c < out.size(); ++c) out[c] = a[c] + (b[c] - a[c]) * double(f);
    return out;
  };
  for (int32_t k = 0; k <= half; ++k) FItems[std::size_t(k)] = make(mix(low, mid, static_cast<float>(double(k) / half)));
  for (int32_t k = 0; k <= rest; ++k)
    FItems[std::size_t(half + k)] = make(mix(mid, high, rest == 0 ? 0.0f : static_cast<float>(double(k) / rest)));
}

void TPaintCoreColorTable::BuildRGB(const TColorRGB16& color, const TPaintCoreBrushSettings& settings) {
  const int32_t n = Count(settings);
  if (n == 0) return;
  const TTriple variation = Variations(settings);
  const TTriple mid{double(color.R), double(color.G), double(color.B)};
  TTriple low, high;
  for (std::size_t c = 0; c < 3; ++c) {
    // By default a variation point is one percent of the full 32768: 10 on a channel of 16384
    // gives 13107 to 19661. In legacy mode it is one percent of the channel itself, giving 14746
    // to 18022.
    double step = 327.68f;
    if (settings.Color_VariationLegacy != 0) step = (mid[c] != 0 ? mid[c] : variation[c]) / 100;
    low[c] = std::clamp(RoundToInt32(mid[c] - variation[c] * step), 0, 32768);
    high[c] = std::clamp(RoundToInt32(mid[c] + variation[c] * step), 0, 32768);
  }
  BuildRamp(n, low, mid, high, [](const TTriple& v) {
    // The triple runs R, G, B while the colour struct starts with B, hence the reversed indices.
    return TColorRGB16{static_cast<uint16_t>(RoundToInt32(v[2])), static_cast<uint16_t>(RoundToInt32(v[1])),
                       static_cast<uint16_t>(RoundToInt32(v[0]))};
  });
}

void TPaintCoreColorTable::BuildHSL(const TColorHSL& color, const TPaintCoreBrushSettings& settings) {
  const int32_t n = Count(settings);
  if (n == 0) return;
  const TTriple variation = Variations(settings);
  const TTriple mid{double(color.H), double(color.S), double(color.L)};
  const TTriple top{360, 1, 1};
  TTriple step{3.6f, 0.01f, 0.01f};
  // Legacy steps scale with the component, so a saturation of 0 stays 0 along the whole ramp.
  if (settings.Color_VariationLegacy != 0) step = {mid[0] / 100, mid[1] / 100, mid[2] / 100};
  TTriple low, high;
  for (std::size_t c = 0; c < 3; ++c) {
    // Hue is clamped and does not wrap: 350 with variation 10 and step 3.6 ends at 360, not 26.
    low[c] = std::clamp(mid[c] - variation[c] * step[c], 0.0, top[c]);
    high[c] = std::clamp(mid[c] + variation[c] * step[c], 0.0, top[c]);
  }
  BuildRamp(n, low, mid, high, [](const TTriple& v) {
    return HSLToRGB16({static_cast<float>(v[0] / 360), static_cast<float>(v[1]), static_cast<float>(v[2])});
  });
}

void TPaintCoreColorTable::BuildColors(std::span<const TColorRGB16> colors) {
  if (colors.empty()) return;
  FItems.assign(colors.begin(), colors.end());
}
