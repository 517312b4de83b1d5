#include "document/gradient/Core.Gradient.Renderer.Factor.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double TwoPi = 6.283185307179586;

// The direction of an offset measured from the +Y axis, shifted into (0, 2pi].
float Angle(float sine, float cosine) { return float(double(float(std::atan2(double(sine), double(cosine)))) + Pi); }

float Radius(float dx, float dy) { return std::sqrt(dx * dx + dy * dy); }

// a0 is Angle(V.x, V.y), the same for every pixel.
float Conical(float dx, float dy, float a0) {
  if (dx == 0 && dy == 0) return 0.5f;
  float d = Angle(dx, dy) - a0;
  if (d < 0) d = float(double(d) + TwoPi);
  return float(double(d) / TwoPi);
}

float Spiral(float dx, float dy, float distance, float a0) {
  if (dx == 0 && dy == 0) return 0.5f;
  float d = a0 - Angle(dx, dy);
  if (d < 0) d = float(double(d) + TwoPi);
  const float r = Radius(dx, dy) / distance;
  const float x = float(double(d) / TwoPi) + r;
  return x - std::trunc(x);
}

template <class Factor>
void Row(int32_t x, int32_t y, int32_t count, TFloatPoint start, float* out, Factor factor) {
  const float dy = float(y) - start.Y;
  for (int32_t i = 0; i < count; ++i) out[i] = ClampGradientPosition(factor(float(x + i) - start.X, dy));
}

// ClampGradientPosition on four lanes: NaN and everything up to 0 become +0.
__m128 ClampLanes(__m128 f) {
  return _mm_min_ps(_mm_and_ps(f, _mm_cmpgt_ps(f, _mm_setzero_ps())), _mm_set1_ps(1.0f));
}

__m128 AbsLanes(__m128 v) { return _mm_andnot_ps(_mm_set1_ps(-0.0f), v); }

// Row four pixels at a time: lanes computes the factor of four offsets with the scalar
// formula's operations in the same order, each rounded to single precision as there, so the
// positions are bit for bit those of factor, which finishes the row.
template <class Lanes, class Factor>
void RowByLanes(int32_t x, int32_t y, int32_t count, TFloatPoint start, float* out, Lanes lanes, Factor factor) {
  const float dy = float(y) - start.Y;
  const __m128 startX = _mm_set1_ps(start.X), dyLanes = _mm_set1_ps(dy);
  const __m128i steps = _mm_setr_epi32(0, 1, 2, 3);
  int32_t i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128 dx = _mm_sub_ps(_mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(x + i), steps)), startX);
    _mm_storeu_ps(out + i, ClampLanes(lanes(dx, dyLanes)));
  }
  for (; i < count; ++i) out[i] = ClampGradientPosition(factor(float(x + i) - start.X, dy));
}

}  // namespace

float GradientFactor(TGradientType typ, float dx, float dy, float distance, TFloatPoint v) {
  if (distance == 0) return 0;
  switch (typ) {
    case TGradientType::Linear:
      return (v.X * dx + v.Y * dy) / distance;
    case TGradientType::Bilinear:
      return std::fabs(v.X * dx + v.Y * dy) / distance;
    case TGradientType::Radial:
      return Radius(dx, dy) / distance;
    case TGradientType::Square:
      return std::max(std::fabs(dx), std::fabs(dy)) / distance;
    case TGradientType::ConicalAsym:
      return Conical(dx, dy, Angle(v.X, v.Y));
    case TGradientType::SpiralCCW:
      return Spiral(dx, dy, distance, Angle(v.X, v.Y));
    // Their layout is empty, so their distance is always 0.
    case TGradientType::ConicalSym:
    case TGradientType::SpiralCW:
      return 0;
  }
  return 0;
}

void GradientPositionRow(TGradientType typ, int32_t x, int32_t y, int32_t count, TFloatPoint start, float distance,
                         TFloatPoint v, float* out) {
  if (distance == 0) {
    std::fill(out, out + count, 0.0f);
    return;
  }
  // The common shapes run four pixels at a time.
  const __m128 vx = _mm_set1_ps(v.X), vy = _mm_set1_ps(v.Y), d = _mm_set1_ps(distance);
  const auto along = [&](__m128 dx, __m128 dy) { return _mm_add_ps(_mm_mul_ps(vx, dx), _mm_mul_ps(vy, dy)); };
  switch (typ) {
    case TGradientType::Linear:
      return RowByLanes(
          x, y, count, start, out, [&](__m128 dx, __m128 dy) { return _mm_div_ps(along(dx, dy), d); },
          [&](float dx, float dy) { return (v.X * dx + v.Y * dy) / distance; });
    case TGradientType::Bilinear:
      return RowByLanes(
          x, y, count, start, out, [&](__m128 dx, __m128 dy) { return _mm_div_ps(AbsLanes(along(dx, dy)), d); },
          [&](float dx, float dy) { return std::fabs(v.X * dx + v.Y * dy) / distance; });
    case TGradientType::Radial:
      return RowByLanes(
          x, y, count, start, out,
          [&](__m128 dx, __m128 dy) {
            return _mm_div_ps(_mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy))), d);
          },
          [&](float dx, float dy) { return Radius(dx, dy) / distance; });
    case TGradientType::Square:
      // Both sides are finite and not negative, so the larger is the same whichever way it is
      // chosen.
      return RowByLanes(
          x, y, count, start, out,
          [&](__m128 dx, __m128 dy) { return _mm_div_ps(_mm_max_ps(AbsLanes(dx), AbsLanes(dy)), d); },
          [&](float dx, float dy) { return std::max(std::fabs(dx), std::fabs(dy)) / distance; });
    case TGradientType::ConicalAsym: {
      const float a0 = Angle(v.X, v.Y);
      return Row(x, y, count, start, out, [&](float dx, float dy) { return Conical(dx, dy, a0); });
    }
    case TGradientType::SpiralCCW: {
      const float a0 = Angle(v.X, v.Y);
      return Row(x, y, count, start, out, [&](float dx, float dy) { return Spiral(dx, dy, distance, a0); });
    }
    case TGradientType::ConicalSym:
    case TGradientType::SpiralCW:
      break;
  }
  std::fill(out, out + count, 0.0f);
}
