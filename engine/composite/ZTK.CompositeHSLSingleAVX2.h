#pragma once
// The colours the HSL blend modes give for eight pairs of 8-bit colours, in single-precision
// lanes. The scalar conversions compute, with a few roundings to single precision, exact
// functions of the channels; these compute the same functions in other steps, to within a small
// bound of the scalar values. Both round each channel from its value times 255, so they agree
// wherever that value lies farther than the bound from a rounding tie. Where a channel does not,
// the caller takes the exact route instead.

#include "engine/composite/ZTK.CompositeAVX2.h"
#include "engine/composite/ZTK.Composite.h"

// Eight colours, one channel per register in 32-bit lanes.
struct TColours8 {
  __m256i R, G, B;
};

// Eight colours' hue as a sector position U = 6·H in 0..6 (red at 0, green at 2, blue at 4),
// saturation and lightness.
struct THSLSingle8 {
  __m256 U, S, L;
};

// Channels as the scalar conversion scales them: the single nearest to i · HSLInv255, which is
// the quotient i / 255 in single precision.
ZTK_AVX2_INLINE __m256 UnitChannel8(__m256i c) { return _mm256_div_ps(_mm256_cvtepi32_ps(c), _mm256_set1_ps(255)); }

// How much nearer than 1/2 to a rounding tie a channel's value needs to lie for the exact
// route, in units of a channel: a share of the colour's extent k (see ColoursFromHSLSingle8)
// and a part of its own. Over every 8-bit colour (see the tests) the sector position here lies
// within 2.1·10^-6 of the scalar hue times 6, saturation and lightness within 6·10^-8 of the
// scalar ones. A channel moves by at most 2k per sector, so by 4.2·10^-6·k with the hue. The
// roundings of the positions after that add less than 8.4·10^-7·k: the scalar's of a hue
// position below 2 to a single and its wrapping, together by at most 2^-24 of a turn
// (6·2^-24 sectors, 12·2^-24·k), and
// ours of the distance 2U − 4 or 2U − 6 where it is not exact, which is where it lies in 2..4,
// by at most 2^-23 (the channel moves k with it; the other subtractions are exact). Together
// less than 5.1·10^-6·k, where the margin allows 7.6·10^-6·k. Saturation and lightness move it
// by at most 127.5 and 510 times their change, and the other roundings of either route by less
// than 6·10^-5 of a unit (the scalar's of q, p and the slope to singles, by 2^-25 each, which
// move the channel by at most 255 times that; ours of 255·L, of k twice and of the fused
// l + k·x, by at most 2^-17 each): together less than 10^-4, where the margin allows 1.2·10^-4.
inline constexpr float HSLTieMarginPerExtent = 1.0f / 131072;
inline constexpr float HSLTieMargin = 1.0f / 8192;

// The largest and the smallest channel of eight colours.
ZTK_AVX2_INLINE __m256i LargestChannel8(const TColours8& c) {
  return _mm256_max_epi32(c.R, _mm256_max_epi32(c.G, c.B));
}

ZTK_AVX2_INLINE __m256i SmallestChannel8(const TColours8& c) {
  return _mm256_min_epi32(c.R, _mm256_min_epi32(c.G, c.B));
}

// The hue's sector position (mid − min) / (max − min) from the start of the sector of the
// largest channel, with the scalar code's order of cases where channels tie for the largest
// (whose formulas agree there) and 0 for greys. Red's sector runs from −1 to 1, its negative
// part wrapped to 5..6.
ZTK_AVX2_INLINE __m256 HueSector8(const TColours8& c) {
  const __m256i max = LargestChannel8(c);
  const __m256i extent = _mm256_sub_epi32(max, SmallestChannel8(c));
  const __m256i redMax = _mm256_cmpeq_epi32(c.R, max), greenMax = _mm256_cmpeq_epi32(c.G, max);
  const __m256i twice = _mm256_add_epi32(extent, extent), fourTimes = _mm256_slli_epi32(extent, 2);
  const __m256i blueSector = _mm256_add_epi32(_mm256_sub_epi32(c.R, c.G), fourTimes);
  const __m256i greenSector = _mm256_add_epi32(_mm256_sub_epi32(c.B, c.R), twice);
  __m256i position = _mm256_blendv_epi8(_mm256_blendv_epi8(blueSector, greenSector, greenMax),
                                        _mm256_sub_epi32(c.G, c.B), redMax);
  const __m256i wrapped = _mm256_add_epi32(position, _mm256_add_epi32(fourTimes, twice));
  const __m256 negative = _mm256_castsi256_ps(position);
  position = _mm256_castps_si256(_mm256_blendv_ps(negative, _mm256_castsi256_ps(wrapped), negative));
  return _mm256_div_ps(_mm256_cvtepi32_ps(position),
                       _mm256_cvtepi32_ps(_mm256_max_epi32(extent, _mm256_set1_epi32(1))));
}

// The saturation (max − min) / (max + min) below the middle lightness and
// (max − min) / (510 − max − min) from it on, in channel units: the smaller divisor. Greys
// have 0 (the divisor of black and white is made 1).
ZTK_AVX2_INLINE __m256 Saturation8(const TColours8& c) {
  const __m256i max = LargestChannel8(c), min = SmallestChannel8(c);
  const __m256i sum = _mm256_add_epi32(max, min);
  const __m256i divisor = _mm256_min_epi32(sum, _mm256_sub_epi32(_mm256_set1_epi32(510), sum));
  return _mm256_div_ps(_mm256_cvtepi32_ps(_mm256_sub_epi32(max, min)),
                       _mm256_cvtepi32_ps(_mm256_max_epi32(divisor, _mm256_set1_epi32(1))));
}

// The lightness (max + min) / 510.
ZTK_AVX2_INLINE __m256 Lightness8(const TColours8& c) {
  const __m256i sum = _mm256_add_epi32(LargestChannel8(c), SmallestChannel8(c));
  return _mm256_mul_ps(_mm256_cvtepi32_ps(sum), _mm256_set1_ps(1.0f / 510));
}

// The HSL colours of an HSL mode for eight source colours f onto eight destination colours b:
// Color takes the lightness from b, Hue saturation and lightness, Saturation hue and lightness,
// Luminance hue and saturation. Only the components taken are computed.
template <TZTKBlendMode Mode>
ZTK_AVX2_INLINE THSLSingle8 ExchangedHSLSingle8(const TColours8& f, const TColours8& b) {
  using M = TZTKBlendMode;
  if constexpr (Mode == M::Color) return {HueSector8(f), Saturation8(f), Lightness8(b)};
  else if constexpr (Mode == M::Hue) return {HueSector8(f), Saturation8(b), Lightness8(b)};
  else if constexpr (Mode == M::Saturation) return {HueSector8(b), Saturation8(f), Lightness8(b)};
  else return {HueSector8(b), Saturation8(b), Lightness8(f)};
}

// The scalar grey channel of eight colours with largest and smallest channels max and min:
// RoundChannel(255·L) of the scalar lightness L = (max' + min') / 2 of the singles max' and min'
// (the sum of two singles below 1 rounds to single precision as the double sum does, and halving
// is exact), rounded half to even without error. With n the floor of 255·L as rounded and
// t = n + 1/2, 256·L − t is exact (the two lie within a factor of 2) and (256·L − t) − L, the
// exact 255·L − t rounded, has its sign.
ZTK_AVX2_INLINE __m256i ScalarGrey8(__m256i max, __m256i min) {
  const __m256 half = _mm256_set1_ps(0.5f);
  const __m256 l = _mm256_mul_ps(_mm256_add_ps(UnitChannel8(max), UnitChannel8(min)), half);
  const __m256 below = _mm256_floor_ps(_mm256_mul_ps(l, _mm256_set1_ps(255)));
  const __m256 tiePoint = _mm256_add_ps(below, half);
  const __m256 side = _mm256_sub_ps(_mm256_sub_ps(_mm256_mul_ps(l, _mm256_set1_ps(256)), tiePoint), l);
  const __m256i n = _mm256_cvttps_epi32(below);
  const __m256i odd = _mm256_slli_epi32(n, 31);
  const __m256 tie = _mm256_cmp_ps(side, _mm256_setzero_ps(), _CMP_EQ_OQ);
  const __m256 up = _mm256_or_ps(_mm256_cmp_ps(side, _mm256_setzero_ps(), _CMP_GT_OQ),
                                 _mm256_and_ps(tie, _mm256_castsi256_ps(_mm256_srai_epi32(odd, 31))));
  return _mm256_sub_epi32(n, _mm256_castps_si256(up));
}

// All bits of the 32-bit lanes k whose bit k is set in lanes.
ZTK_AVX2_INLINE __m256i LaneMask8(int lanes) {
  const __m256i bits = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
  return _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(lanes), bits), bits);
}

ZTK_AVX2_INLINE __m256 Magnitude(__m256 v) { return _mm256_andnot_ps(_mm256_set1_ps(-0.0f), v); }

// These steps fuse a multiplication and an addition into one rounding, so their callers' target
// includes FMA, which the registration checks for beside AVX2.
#define ZTK_AVX2_FMA_INLINE [[gnu::target("avx2,fma"), gnu::always_inline]] inline

// One channel l + k·x, rounded once to single precision and then half to even, for the
// channel's share x (before limiting it to −1..1) of the colour's extent k about l; distance
// receives its distance from the value. The value lies in 0..255 up to roundings, which leave
// the rounded channel there.
ZTK_AVX2_FMA_INLINE __m256i RoundedChannel8(__m256 x, __m256 l, __m256 k, __m256& distance) {
  const __m256 share = _mm256_min_ps(_mm256_max_ps(x, _mm256_set1_ps(-1)), _mm256_set1_ps(1));
  const __m256 value = _mm256_fmadd_ps(k, share, l);
  const __m256 rounded = _mm256_round_ps(value, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
  distance = Magnitude(_mm256_sub_ps(value, rounded));
  return _mm256_cvttps_epi32(rounded);
}

// The colours of eight HSL colours; returns a bit for each lane with a channel near a rounding
// tie (lane k in bit k). The scalar conversion's piecewise-linear hue channels are, as functions
// of the sector position U, the lightness l = 255·L plus a share min(max(3 − 2·d, −1), 1) of the
// extent k = 255·S·min(L, 1 − L) at the circular distance d from the channel's own sector (red
// 0, green 2, blue 4): 3 − |2U − 4| for green, 3 − |2U − 8| for blue, and |2U − 6| − 3 for red,
// whose distance wraps at 6. With S = 0 the extent is 0 and every channel the lightness, as for
// the scalar greys.
ZTK_AVX2_FMA_INLINE int ColoursFromHSLSingle8(const THSLSingle8& hsl, TColours8& c) {
  const __m256 three = _mm256_set1_ps(3), full = _mm256_set1_ps(255);
  const __m256 l = _mm256_mul_ps(hsl.L, full);
  const __m256 darkest = _mm256_min_ps(hsl.L, _mm256_sub_ps(_mm256_set1_ps(1), hsl.L));
  const __m256 k = _mm256_mul_ps(_mm256_mul_ps(hsl.S, darkest), full);
  const __m256 twiceU = _mm256_add_ps(hsl.U, hsl.U);
  const __m256 redShare = _mm256_sub_ps(Magnitude(_mm256_sub_ps(twiceU, _mm256_set1_ps(6))), three);
  const __m256 greenShare = _mm256_sub_ps(three, Magnitude(_mm256_sub_ps(twiceU, _mm256_set1_ps(4))));
  const __m256 blueShare = _mm256_sub_ps(three, Magnitude(_mm256_sub_ps(twiceU, _mm256_set1_ps(8))));
  __m256 red, green, blue;
  c.R = RoundedChannel8(redShare, l, k, red);
  c.G = RoundedChannel8(greenShare, l, k, green);
  c.B = RoundedChannel8(blueShare, l, k, blue);
  // Near a tie: a distance above 1/2 less the margin, a limit rounded once (by less than 3·10^-8).
  const __m256 perExtent = _mm256_set1_ps(HSLTieMarginPerExtent);
  const __m256 limit = _mm256_fnmadd_ps(k, perExtent, _mm256_set1_ps(0.5f - HSLTieMargin));
  const __m256 farthest = _mm256_max_ps(red, _mm256_max_ps(green, blue));
  return _mm256_movemask_ps(_mm256_cmp_ps(farthest, limit, _CMP_GT_OQ));
}

// The lanes of eight pairs of source colours f and destination colours b whose exchanged
// saturation is 0 (lane k in bit k).
template <TZTKBlendMode Mode>
ZTK_AVX2_INLINE int GreyLanes8(const TColours8& f, const TColours8& b) {
  using M = TZTKBlendMode;
  const TColours8& saturation = Mode == M::Color || Mode == M::Saturation ? f : b;
  return _mm256_movemask_ps(
      _mm256_castsi256_ps(_mm256_cmpeq_epi32(LargestChannel8(saturation), SmallestChannel8(saturation))));
}

// Greys, whose ties are common (the lightness of every odd channel sum), need not take the exact
// route: replaces the colours c of the lanes in greys (lane k in bit k) with the scalar grey of
// the colours whose lightness the mode takes.
ZTK_AVX2_INLINE void TakeGreys8(const TColours8& lightness, int greys, TColours8& c) {
  const __m256i channel = ScalarGrey8(LargestChannel8(lightness), SmallestChannel8(lightness));
  const __m256i lanes = LaneMask8(greys);
  c.R = _mm256_blendv_epi8(c.R, channel, lanes);
  c.G = _mm256_blendv_epi8(c.G, channel, lanes);
  c.B = _mm256_blendv_epi8(c.B, channel, lanes);
}
