/*
 * Evaluates the resampling kernels. Nearest and Linear take the distance signed, the other four as
 * a magnitude, since their formulas cover only a >= 0. Curves and radii have to change together:
 * the mapping table visits only pixels within the radius, so a smaller one would cut a kernel
 * short.
 */
#include "core/bitmap/Core.Bitmap.Scale.Filter.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979323846f;

float Sinc(float t) {
  if (t == 0.0f) return 1.0f;
  const float p = kPi * t;
  return std::sin(p) / p;
}

float Nearest(float x) { return (x > -0.5f && x <= 0.5f) ? 1.0f : 0.0f; }

float Linear(float x) {
  if (x >= -1.0f && x < 0.0f) return x + 1.0f;
  if (x >= 0.0f && x < 1.0f) return 1.0f - x;
  return 0.0f;
}

float Cosine(float a) { return a < 1.0f ? std::cos(kPi * a / 2.0f) : 0.0f; }

// Cubic B-spline.
float Spline(float a) {
  if (a < 1.0f) return 0.5f * a * a * a - a * a + 2.0f / 3.0f;
  if (a < 2.0f) {
    const float t = 2.0f - a;
    return t * t * t / 6.0f;
  }
  return 0.0f;
}

// Three-lobe Lanczos, floored at 0.005 inside its radius: no negative lobes.
float Lanczos(float a) {
  if (a >= 3.0f) return 0.0f;
  const float v = Sinc(a) * Sinc(a / 3.0f);
  return v < 0.005f ? 0.005f : v;
}

// Mitchell-Netravali with B = C = 1/3.
float Mitchell(float a) {
  if (a < 1.0f) return (7.0f * a * a * a - 12.0f * a * a + 16.0f / 3.0f) / 6.0f;
  // Negative for part of this range, about -0.035 at a = 1.5, so this filter yields negative
  // weights by itself.
  if (a < 2.0f) return (-(7.0f / 3.0f) * a * a * a + 12.0f * a * a - 20.0f * a + 32.0f / 3.0f) / 6.0f;
  return 0.0f;
}

}  // namespace

float ScaleFilterKernel(TBitmapScaleQuality quality, float x) {
  switch (quality) {
    case TBitmapScaleQuality::Nearest: return Nearest(x);
    case TBitmapScaleQuality::Linear: return Linear(x);
    case TBitmapScaleQuality::Cosine: return Cosine(std::fabs(x));
    case TBitmapScaleQuality::Spline: return Spline(std::fabs(x));
    case TBitmapScaleQuality::Lanczos: return Lanczos(std::fabs(x));
    case TBitmapScaleQuality::Mitchell: return Mitchell(std::fabs(x));
  }
  return 0.0f;
}

int ScaleFilterRadius(TBitmapScaleQuality quality) {
  switch (quality) {
    case TBitmapScaleQuality::Spline:
    case TBitmapScaleQuality::Mitchell: return 2;
    case TBitmapScaleQuality::Lanczos: return 3;
    default: return 1;
  }
}
