#pragma once
// Per-pixel steps of the colour-range and flood-fill masks: the mask value of a pixel against
// reference colours, and the format questions the fills ask.

#include "engine/base/ZTK.ColorTypes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

// Reference colours: pixel records in the source's format, kept alive by their owner.
using TBitmapMaskColors = std::vector<const void*>;

// How a fill values one pixel; fixed for the whole fill.
struct TBitmapMaskRule {
  TZTKColorFormat Format = TZTKColorFormat::None;
  uint32_t Threshold = 0;
  bool AntiAlias = false;
  bool HasAlpha = false;
  bool Transparency = false;
};

struct TBitmapMaskHelper {
  // The mask value of one pixel: full (255, or 32768 for 16-bit sources) within the
  // threshold, a linear ramp up to 1.5 times it when anti-aliasing, else 0.
  static TColorGray16 GetColorDifference(const TBitmapMaskColors& colors1, const uint8_t* color2,
                                         const TBitmapMaskRule& rule);
  static bool Is8BitFormat(TZTKColorFormat format);
  static bool HasAlpha(TZTKColorFormat format);
  // Stores a value into one mask pixel: the low byte in Gray8, the value in Gray16. Any other
  // mask format stores nothing and logs the error "Unsupported format %s".
  static void SetValue(uint8_t* dst, TZTKColorFormat format, TColorGray16 value);
};

namespace BitmapMaskDetail {

template <class T>
T Channel(const void* pixel, int index) {
  T v;
  std::memcpy(&v, static_cast<const uint8_t*>(pixel) + index * sizeof(T), sizeof(T));
  return v;
}

// The per-channel smallest difference to any reference, and the largest of those; only
// alpha when the transparency rule holds.
template <class T>
int64_t Distance(const TBitmapMaskColors& colors, const uint8_t* p, int channels, bool alphaOnly) {
  int64_t distance = 0;
  const int first = alphaOnly ? 3 : 0, last = alphaOnly ? 4 : channels;
  for (int c = first; c < last; ++c) {
    int64_t best = std::numeric_limits<int32_t>::max();
    const int64_t v = Channel<T>(p, c);
    for (const void* ref : colors) {
      const int64_t d = v > Channel<T>(ref, c) ? v - Channel<T>(ref, c) : Channel<T>(ref, c) - v;
      if (d < best) best = d;
    }
    if (best > distance) distance = best;
  }
  return distance;
}

// The mask value of a pixel at distance D from the references.
template <class T>
TColorGray16 ValueOfDistance(int64_t d, const TBitmapMaskRule& rule) {
  constexpr bool kWide = sizeof(T) == 2;
  constexpr uint32_t kFull = kWide ? ZTKChannel16Full : ZTKChannel8Full;
  if (rule.AntiAlias && rule.Threshold > 0) {
    const auto t = static_cast<float>(1.5 - static_cast<double>(d) / rule.Threshold);
    if (t <= 0.0f) return 0;
    if (t < 0.5f) return static_cast<TColorGray16>(std::nearbyint(t * (kWide ? 65536.0f : 512.0f)));
    return kFull;
  }
  return d <= rule.Threshold ? kFull : 0;
}

template <class T>
TColorGray16 Value(const TBitmapMaskColors& colors, const uint8_t* p, const TBitmapMaskRule& rule, int channels) {
  if (rule.HasAlpha && !rule.Transparency && Channel<T>(p, 3) == 0) return 0;
  return ValueOfDistance<T>(Distance<T>(colors, p, channels, rule.HasAlpha && rule.Transparency), rule);
}

}  // namespace BitmapMaskDetail

// The inlined form the fills call: channels is the number of colour channels compared.
inline TColorGray16 BitmapMaskValue(const TBitmapMaskColors& colors, const uint8_t* pixel, const TBitmapMaskRule& rule,
                                    bool wide, int channels) {
  return wide ? BitmapMaskDetail::Value<uint16_t>(colors, pixel, rule, channels)
              : BitmapMaskDetail::Value<uint8_t>(colors, pixel, rule, channels);
}

// Colour channels compared per format: 1 for gray, 3 for the others (alpha is separate).
int BitmapMaskChannels(TZTKColorFormat format);

// The pixel value rule of one fill, prepared once. For 8-bit sources every channel value's
// smallest difference to the references, and the mask value of every distance, come from
// tables, so that a pixel costs a few lookups; 16-bit sources are valued directly.
class TBitmapMaskValuer {
public:
  TBitmapMaskValuer(const TBitmapMaskColors& colors, const TBitmapMaskRule& rule);

  // Calls Fill with the value function (pixel address to mask value) of this rule, made for
  // the channels it compares, so that a fill's loops run without branches on the rule.
  template <class TFill>
  void WithValue(TFill&& fill) const {
    if (FWide) return fill([this](const uint8_t* p) { return Wide(p); });
    if (FFirst == 3) return fill([this](const uint8_t* p) { return Lookup<3, 4, false>(p); });
    if (FLast == 1) return fill([this](const uint8_t* p) { return Lookup<0, 1, false>(p); });
    if (FAlphaGates) return fill([this](const uint8_t* p) { return Lookup<0, 3, true>(p); });
    return fill([this](const uint8_t* p) { return Lookup<0, 3, false>(p); });
  }

private:
  TColorGray16 Wide(const uint8_t* pixel) const {
    return BitmapMaskDetail::Value<uint16_t>(FColors, pixel, FRule, FChannels);
  }

  template <int First, int Last, bool AlphaGates>
  TColorGray16 Lookup(const uint8_t* pixel) const {
    if (AlphaGates && pixel[3] == 0) return 0;
    uint8_t d = FDistances[First][pixel[First]];
    for (int c = First + 1; c < Last; ++c) d = std::max(d, FDistances[c][pixel[c]]);
    return FValues[d];
  }

  const TBitmapMaskColors& FColors;
  TBitmapMaskRule FRule;
  int FChannels;
  bool FWide;
  bool FAlphaGates = false;  // a transparent pixel is 0 whatever its colour
  int FFirst = 0, FLast = 0; // the channels compared
  std::array<std::array<uint8_t, 256>, 4> FDistances{};
  std::array<TColorGray16, 256> FValues{};  // all 0 without references
};
