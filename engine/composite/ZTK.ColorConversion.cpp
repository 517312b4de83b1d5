#include "engine/composite/ZTK.ColorConversion.h"

#include "engine/base/ZTK.Rounding.h"

#include <algorithm>
#include <cmath>

namespace {

// Equal to rounding i × 128.5019607843137 to nearest; no entry lies on a tie.
constexpr std::array<uint16_t, 256> MakeChannel8To16() {
  std::array<uint16_t, 256> table{};
  for (uint32_t i = 0; i < table.size(); ++i) table[i] = static_cast<uint16_t>((i * 32768 + 127) / 255);
  return table;
}

constexpr std::array<uint8_t, 65536> MakeChannel16To8() {
  std::array<uint8_t, 65536> table{};
  for (uint32_t v = 0; v < table.size(); ++v) table[v] = v <= 32768 ? static_cast<uint8_t>((v * 255 + 16384) >> 15) : 255;
  return table;
}

// Each named intermediate is a Single; expressions are evaluated in double from them.
TColorHSL ToHSL(double red, double green, double blue, double scale) {
  const float r = static_cast<float>(red * scale);
  const float g = static_cast<float>(green * scale);
  const float b = static_cast<float>(blue * scale);
  const float max = std::max(r, std::max(g, b));
  const float min = std::min(r, std::min(g, b));
  TColorHSL hsl{0, 0, static_cast<float>((double(max) + min) * 0.5)};
  if (max == min) return hsl;
  const float d = static_cast<float>(double(max) - min);
  hsl.S = static_cast<float>(hsl.L < 0.5 ? d / (double(max) + min) : d / (2.0 - max - min));
  if (r == max) hsl.H = static_cast<float>((double(g) - b) / d);
  else if (g == max) hsl.H = static_cast<float>((double(b) - r) / d + 2);
  else hsl.H = static_cast<float>((double(r) - g) / d + 4);
  hsl.H = static_cast<float>(hsl.H / 6.0);
  if (hsl.H < 0) hsl.H = static_cast<float>(hsl.H + 1.0);
  return hsl;
}

// Rounds half to even and keeps the value a channel (damaged 16-bit input can push it out).
// Adding and taking away 2^52 rounds a value in 0..2^52 to an integer as nearbyint does, without
// a library call.
int RoundChannel(double value, double full) {
  constexpr double Shifter = 4503599627370496.0;
  if (!(value > 0)) return 0;
  return static_cast<int>((std::min(value, full) + Shifter) - Shifter);
}

// One channel of the HSL-to-RGB conversion for the hue position hue (before wrapping). Its two
// slopes share one expression, so that the result is a choice between values rather than paths.
float HueChannel(float p, float q, double hue) {
  float t = static_cast<float>(hue);
  t = static_cast<float>(t - std::floor(double(t)));
  const bool rising = t * 6.0 < 1;
  const float slope = static_cast<float>(p + (double(q) - p) * (rising ? double(t) : HSLTwoThirds - t) * 6);
  if (rising) return slope;
  if (t * 2.0 < 1) return q;
  return t * 3.0 < 2 ? slope : p;
}

// R, G and B of an HSL colour in the scale 0..full.
std::array<int, 3> FromHSL(const TColorHSL& hsl, double full) {
  if (hsl.S == 0) {
    const int grey = RoundChannel(hsl.L * full, full);
    return {grey, grey, grey};
  }
  const float q = static_cast<float>(hsl.L <= 0.5 ? hsl.L * (double(hsl.S) + 1) : (double(hsl.L) + hsl.S) - double(hsl.L) * hsl.S);
  const float p = static_cast<float>(hsl.L * 2.0 - q);
  return {RoundChannel(HueChannel(p, q, hsl.H + HSLOneThird) * full, full),
          RoundChannel(HueChannel(p, q, hsl.H) * full, full),
          RoundChannel(HueChannel(p, q, hsl.H - HSLOneThird) * full, full)};
}

}  // namespace

constinit const std::array<uint16_t, 256> Channel8To16 = MakeChannel8To16();
constinit const std::array<uint8_t, 65536> Channel16To8 = MakeChannel16To8();

TColorHSL RGB8ToHSL(const TColorRGB8& color) { return ToHSL(color.R, color.G, color.B, HSLInv255); }

TColorHSL RGB16ToHSL(const TColorRGB16& color) { return ToHSL(color.R, color.G, color.B, HSLInv32768); }

TColorRGB8 HSLToRGB8(const TColorHSL& hsl) {
  const auto [r, g, b] = FromHSL(hsl, 255);
  return {static_cast<uint8_t>(b), static_cast<uint8_t>(g), static_cast<uint8_t>(r)};
}

TColorRGB16 HSLToRGB16(const TColorHSL& hsl) {
  const auto [r, g, b] = FromHSL(hsl, 32768);
  return {static_cast<uint16_t>(b), static_cast<uint16_t>(g), static_cast<uint16_t>(r)};
}

namespace {

// Truncated, and kept to a byte for components slightly outside 0..1.
uint8_t TruncatedChannel(float x) { return static_cast<uint8_t>(std::clamp(TruncToInt32(x * 255.0f), 0, 255)); }

}  // namespace

TColorRGB8 HSVToRGB8(float hueDegrees, float s, float v) {
  if (s == 0) {
    const uint8_t grey = TruncatedChannel(v);
    return {grey, grey, grey};
  }
  // fmod instead of repeated steps of 360, which never end for an infinite hue.
  float h = std::isfinite(hueDegrees) ? std::fmod(hueDegrees, 360.0f) : 0.0f;
  if (h < 0) h += 360;
  if (h >= 360) h -= 360;
  const int sector = std::min(TruncToInt32(h / 60), 5);
  const float f = h / 60 - sector;
  const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  float r = v, g = p, b = q;
  switch (sector) {
  case 0: r = v, g = t, b = p; break;
  case 1: r = q, g = v, b = p; break;
  case 2: r = p, g = v, b = t; break;
  case 3: r = p, g = q, b = v; break;
  case 4: r = t, g = p, b = v; break;
  default: break;
  }
  return {TruncatedChannel(b), TruncatedChannel(g), TruncatedChannel(r)};
}

void ExchangeColor(const TColorHSL& dest, TColorHSL& source) { source.L = dest.L; }

void ExchangeHue(const TColorHSL& dest, TColorHSL& source) {
  source.S = dest.S;
  source.L = dest.L;
}

void ExchangeSaturation(const TColorHSL& dest, TColorHSL& source) {
  source.H = dest.H;
  source.L = dest.L;
}

void ExchangeLuminance(const TColorHSL& dest, TColorHSL& source) {
  source.H = dest.H;
  source.S = dest.S;
}
