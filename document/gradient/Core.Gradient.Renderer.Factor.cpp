#include "document/gradient/Core.Gradient.Renderer.Factor.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <limits>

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

// Angle on four lanes. The angle's float is that of a double atan2, so each lane takes a double
// approximation of the angle good to 2^-47 of its size and keeps the float it rounds to when the
// approximation stays 2^-40 of its size, far more than its error and atan2's (1 ulp, 2^-52), away
// from where the rounding to float changes; only then is the exact atan2 sure to round the same
// way. The few lanes nearer to such a boundary (about one in 30000) take the exact atan2.
class TAngleLanes {
public:
  TAngleLanes() {
    for (int k = 0; k <= Steps; ++k) FAtan[k] = std::atan(double(k) / Steps);
  }

  // Angle(sine, cosine) of each lane.
  __m128 operator()(__m128 sine, __m128 cosine) const {
    const __m128 t = Atan2(sine, cosine);
    return _mm_movelh_ps(_mm_cvtpd_ps(_mm_add_pd(_mm_cvtps_pd(t), _mm_set1_pd(Pi))),
                         _mm_cvtpd_ps(_mm_add_pd(_mm_cvtps_pd(_mm_movehl_ps(t, t)), _mm_set1_pd(Pi))));
  }

private:
  // atan(k / Steps) for k = 0..Steps; the reduced argument left over is then under 1/128.
  static constexpr int Steps = 64;

  // float(atan2(double(sine), double(cosine))) of each lane.
  __m128 Atan2(__m128 sine, __m128 cosine) const {
    const __m128 signBit = _mm_set1_ps(-0.0f);
    const __m128 s = _mm_andnot_ps(signBit, sine), c = _mm_andnot_ps(signBit, cosine);
    const __m128 num = _mm_min_ps(s, c), den = _mm_max_ps(s, c);
    // The table entry nearest to num / den, from a float estimate (a 0 / 0 lane, whose angle
    // the caller does not use, and a NaN take entry 0).
    const __m128 ratio = _mm_div_ps(num, _mm_or_ps(den, _mm_and_ps(_mm_cmpeq_ps(den, _mm_setzero_ps()),
                                                                   _mm_set1_ps(1.0f))));
    const __m128 nearest = _mm_min_ps(_mm_max_ps(ratio, _mm_setzero_ps()), _mm_set1_ps(1.0f));
    alignas(16) int32_t k[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(k), _mm_cvtps_epi32(_mm_mul_ps(nearest, _mm_set1_ps(float(Steps)))));
    // Sign bits rather than comparisons, so that zeros of either sign turn as in atan2.
    const __m128 swapped = _mm_cmpgt_ps(s, c), negativeCos = SignMask(cosine), negativeSin = SignMask(sine);
    const __m128 low = Atan2Pair(_mm_cvtps_pd(num), _mm_cvtps_pd(den), k, LowMask(swapped), LowMask(negativeCos),
                                 LowMask(negativeSin));
    const auto high = [](__m128 v) { return _mm_cvtps_pd(_mm_movehl_ps(v, v)); };
    const __m128 highLanes = Atan2Pair(high(num), high(den), k + 2, HighMask(swapped), HighMask(negativeCos),
                                       HighMask(negativeSin));
    __m128 t = _mm_movelh_ps(low, highLanes);
    // Lanes whose rounding was not sure are NaN there; NaN offsets, which min and max would
    // pass over, take the exact atan2 too.
    const int sure = _mm_movemask_ps(_mm_and_ps(_mm_cmpeq_ps(t, t), _mm_cmpord_ps(sine, cosine)));
    if (sure != 0xF) {
      alignas(16) float lanes[4], sines[4], cosines[4];
      _mm_store_ps(lanes, t);
      _mm_store_ps(sines, sine);
      _mm_store_ps(cosines, cosine);
      for (int j = 0; j < 4; ++j)
        if ((sure & (1 << j)) == 0) lanes[j] = float(std::atan2(double(sines[j]), double(cosines[j])));
      t = _mm_load_ps(lanes);
    }
    return t;
  }

  // The angles of two lanes as floats (the high two of the result are 0), NaN where the
  // rounding is not sure. num <= den are the absolute sine and cosine, k their table entries;
  // the masks are all ones or all zeros per lane.
  __m128 Atan2Pair(__m128d num, __m128d den, const int32_t* k, __m128d swapped, __m128d negativeCos,
                   __m128d negativeSin) const {
    const __m128d at = _mm_setr_pd(double(k[0]) / Steps, double(k[1]) / Steps);
    // atan(num / den) = atan(at) + atan(r) with r = (num - at den) / (den + at num). Both
    // products are exact (24- and 7-bit factors), so r is within 3 roundings of its value.
    const __m128d r = _mm_div_pd(_mm_sub_pd(num, _mm_mul_pd(at, den)), _mm_add_pd(den, _mm_mul_pd(at, num)));
    // |r| < 1/127: the series' first left-out term, r^9 / 9, is under 2^-59 of r.
    const __m128d r2 = _mm_mul_pd(r, r);
    __m128d series = _mm_sub_pd(_mm_set1_pd(1.0 / 5), _mm_mul_pd(r2, _mm_set1_pd(1.0 / 7)));
    series = _mm_sub_pd(_mm_set1_pd(1.0 / 3), _mm_mul_pd(r2, series));
    series = _mm_sub_pd(r, _mm_mul_pd(_mm_mul_pd(r, r2), series));
    __m128d a = _mm_add_pd(_mm_setr_pd(FAtan[k[0]], FAtan[k[1]]), series);
    // Back to the octant: pi/2 - a past the diagonal, pi - a behind, negated below.
    a = Select(swapped, _mm_sub_pd(_mm_set1_pd(Pi / 2), a), a);
    a = Select(negativeCos, _mm_sub_pd(_mm_set1_pd(Pi), a), a);
    a = _mm_xor_pd(a, _mm_and_pd(negativeSin, _mm_set1_pd(-0.0)));
    // The margin, 2^-40 of the angle, scaled exactly.
    const __m128d margin = _mm_mul_pd(_mm_andnot_pd(_mm_set1_pd(-0.0), a), _mm_set1_pd(0x1p-40));
    const __m128 below = _mm_cvtpd_ps(_mm_sub_pd(a, margin)), above = _mm_cvtpd_ps(_mm_add_pd(a, margin));
    // Rounding to float is monotonic: both ends of the margin rounding alike pins every value
    // between them, atan2's among them.
    const __m128 same = _mm_cmpeq_ps(below, above);
    const __m128 unsure = _mm_set1_ps(std::numeric_limits<float>::quiet_NaN());
    return _mm_or_ps(_mm_and_ps(same, below), _mm_andnot_ps(same, unsure));
  }

  static __m128 SignMask(__m128 v) { return _mm_castsi128_ps(_mm_srai_epi32(_mm_castps_si128(v), 31)); }
  // Lanes 0 and 1, or 2 and 3, of a float mask as a double mask.
  static __m128d LowMask(__m128 m) {
    return _mm_castsi128_pd(_mm_unpacklo_epi32(_mm_castps_si128(m), _mm_castps_si128(m)));
  }
  static __m128d HighMask(__m128 m) {
    return _mm_castsi128_pd(_mm_unpackhi_epi32(_mm_castps_si128(m), _mm_castps_si128(m)));
  }

  static __m128d Select(__m128d mask, __m128d yes, __m128d no) {
    return _mm_or_pd(_mm_and_pd(mask, yes), _mm_andnot_pd(mask, no));
  }

  double FAtan[Steps + 1];
};

const TAngleLanes& AngleLanes() {
  static const TAngleLanes lanes;
  return lanes;
}

// Where both offsets are 0 a conical or spiral shape takes 0.5.
__m128 AtStart(__m128 dx, __m128 dy, __m128 factor) {
  const __m128 start = _mm_and_ps(_mm_cmpeq_ps(dx, _mm_setzero_ps()), _mm_cmpeq_ps(dy, _mm_setzero_ps()));
  return _mm_or_ps(_mm_and_ps(start, _mm_set1_ps(0.5f)), _mm_andnot_ps(start, factor));
}

// float(double(d) + 2pi) where d < 0, then float(double(d) / 2pi): Conical's and Spiral's turn.
__m128 Turn(__m128 d) {
  const auto half = [](__m128d v) {
    const __m128d wrapped = _mm_add_pd(v, _mm_set1_pd(TwoPi));
    const __m128d negative = _mm_cmplt_pd(v, _mm_setzero_pd());
    return _mm_or_pd(_mm_and_pd(negative, wrapped), _mm_andnot_pd(negative, v));
  };
  // The wrapped value is rounded to float before it is divided, as in the scalar formula.
  const __m128 wrapped = _mm_movelh_ps(_mm_cvtpd_ps(half(_mm_cvtps_pd(d))),
                                       _mm_cvtpd_ps(half(_mm_cvtps_pd(_mm_movehl_ps(d, d)))));
  return _mm_movelh_ps(_mm_cvtpd_ps(_mm_div_pd(_mm_cvtps_pd(wrapped), _mm_set1_pd(TwoPi))),
                       _mm_cvtpd_ps(_mm_div_pd(_mm_cvtps_pd(_mm_movehl_ps(wrapped, wrapped)), _mm_set1_pd(TwoPi))));
}

// x - trunc(x) on four lanes; from 2^23 on a float has no fraction.
__m128 Fraction(__m128 x) {
  const __m128 whole = _mm_cvtepi32_ps(_mm_cvttps_epi32(x));
  const __m128 small = _mm_cmplt_ps(AbsLanes(x), _mm_set1_ps(8388608.0f));
  return _mm_sub_ps(x, _mm_or_ps(_mm_and_ps(small, whole), _mm_andnot_ps(small, x)));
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
      const TAngleLanes& angle = AngleLanes();
      return RowByLanes(
          x, y, count, start, out,
          [&](__m128 dx, __m128 dy) { return AtStart(dx, dy, Turn(_mm_sub_ps(angle(dx, dy), _mm_set1_ps(a0)))); },
          [&](float dx, float dy) { return Conical(dx, dy, a0); });
    }
    case TGradientType::SpiralCCW: {
      const float a0 = Angle(v.X, v.Y);
      const TAngleLanes& angle = AngleLanes();
      return RowByLanes(
          x, y, count, start, out,
          [&](__m128 dx, __m128 dy) {
            const __m128 r = _mm_div_ps(_mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy))), d);
            const __m128 turn = Turn(_mm_sub_ps(_mm_set1_ps(a0), angle(dx, dy)));
            return AtStart(dx, dy, Fraction(_mm_add_ps(turn, r)));
          },
          [&](float dx, float dy) { return Spiral(dx, dy, distance, a0); });
    }
    case TGradientType::ConicalSym:
    case TGradientType::SpiralCW:
      break;
  }
  std::fill(out, out + count, 0.0f);
}
