/*
 * Converts single colours between packed RGB and hue-based models in pure functions that share no
 * state. HSLToColor evaluates HueChannel three times, a third of the hue circle apart, while
 * HSVToColor leaves the work to HSVToRGB8.
 */
#include "ui/controls/OVT.FMX.ColorSpaces.h"

#include "engine/base/ZTK.Rounding.h"
#include "engine/composite/ZTK.ColorConversion.h"

#include <algorithm>
#include <cmath>

namespace {

float HueChannel(float m1, float m2, float h) {
  // The caller's offsets take h from 0..1 to at most a third outside it, so a single wrap is
  // enough.
  if (h < 0) {
    h += 1;
  } else if (h > 1) {
    h -= 1;
  }
  float value = m1;
  if (6 * h < 1) {
    value = m1 + (m2 - m1) * h * 6;
  } else if (2 * h < 1) {
    value = m2;
  } else if (3 * h < 2) {
    value = m1 + (m2 - m1) * (2.0f / 3.0f - h) * 6;
  }
  return std::clamp(value, 0.0f, 1.0f);
}

int RoundedChannel(float x) { return std::clamp(RoundToInt32(x * 255.0f), 0, 255); }


} // namespace

QRgb HSLToColor(float h, float s, float l) {
  if (s == 0) {
    const int grey = RoundedChannel(l);
    return qRgb(grey, grey, grey);
  }
  // For h = 0, s = 1, l = 0.5: m2 = 1 and m1 = 0, so red takes m2 and the other two m1.
  const float m2 = l < 0.5f ? l * (1 + s) : l + s - l * s;
  const float m1 = 2 * l - m2;
  return qRgb(RoundedChannel(HueChannel(m1, m2, h + 1.0f / 3.0f)), RoundedChannel(HueChannel(m1, m2, h)),
              RoundedChannel(HueChannel(m1, m2, h - 1.0f / 3.0f)));
}

TOVTHSL ColorToHSL(QRgb color) {
  const float r = qRed(color) / 255.0f, g = qGreen(color) / 255.0f, b = qBlue(color) / 255.0f;
  const float high = std::max({r, g, b}), low = std::min({r, g, b});
  TOVTHSL hsl;
  hsl.L = (high + low) / 2;
  // Greys leave here with H and S at 0, before the divisions by delta.
  if (high == low) {
    return hsl;
  }
  const float delta = high - low;
  hsl.S = hsl.L <= 0.5f ? delta / (high + low) : delta / (2 - high - low);
  if (r == high) {
    hsl.H = (g - b) / delta;
  } else if (g == high) {
    hsl.H = (b - r) / delta + 2;
  } else {
    hsl.H = (r - g) / delta + 4;
  }
  hsl.H /= 6;
  // With red highest and blue above green the hue is negative: (255, 0, 128) gives -0.084, wrapped
  // to 0.916.
  if (hsl.H < 0) {
    hsl.H += 1;
  }
  return hsl;
}

QRgb HSVToColor(float hueDegrees, float s, float v) {
  const TColorRGB8 color = HSVToRGB8(hueDegrees, s, v);
  return qRgb(color.R, color.G, color.B);
}

QRgb HSVToColorNormalized(float h, float s, float v) { return HSVToColor(h * 360, s, v); }

TOVTHSV ColorToHSV(QRgb color) {
  const int r = qRed(color), g = qGreen(color), b = qBlue(color);
  const int high = std::max({r, g, b}), low = std::min({r, g, b});
  TOVTHSV hsv;
  hsv.V = high / 255.0f;
  // Black has no maximum to divide by and counts as unsaturated.
  hsv.S = high == 0 ? 0.0f : static_cast<float>(high - low) / high;
  if (hsv.S == 0) {
    return hsv;
  }
  const float delta = static_cast<float>(high - low);
  float h;
  if (r == high) {
    h = 60 * ((g - b) / delta);
  } else if (g == high) {
    h = 60 * ((b - r) / delta + 2);
  } else {
    h = 60 * ((r - g) / delta + 4);
  }
  if (h < 0) {
    h += 360;
  }
  hsv.H = h / 360;
  return hsv;
}
