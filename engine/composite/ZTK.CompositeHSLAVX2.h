#pragma once
// The line routines of the HSL blend modes with AVX2. The conversions to hue, saturation and
// lightness and back run on eight pixels at a time and give the colours of ZTK.ColorConversion.cpp
// bit for bit: each lane performs its operations with the same roundings to single precision,
// and its branches become selects. A step whose double-precision result rounds once to a single
// is a single-precision step, so single lanes serve wherever the operands are singles and the
// exact result fits a double; the others run in double lanes. From 16-bit channels, whose scaled
// values are exact singles, the conversion to HSL is single lanes throughout and the conversion
// back mostly so. From 8-bit channels the exact conversions (in double lanes) serve the pixels
// with a channel near a rounding tie, and the single lanes of ZTK.CompositeHSLSingleAVX2.h the
// others. The weights, alphas and mixes are vector code as well.

#include "engine/composite/ZTK.CompositeAVX2.h"
#include "engine/composite/ZTK.CompositeHSLSingleAVX2.h"
#include "engine/composite/ZTK.CompositeKernels.h"

#include <array>
#include <cstring>
#include <type_traits>

// Eight double lanes in two registers. Every operation is issued for both halves together, so
// that two independent chains of the conversions' long dependent sequences are in flight.
struct TDouble8 {
  __m256d Lo, Hi;
};

ZTK_AVX2_INLINE TDouble8 Splat(double v) { return {_mm256_set1_pd(v), _mm256_set1_pd(v)}; }

ZTK_AVX2_INLINE TDouble8 operator+(TDouble8 a, TDouble8 b) {
  return {_mm256_add_pd(a.Lo, b.Lo), _mm256_add_pd(a.Hi, b.Hi)};
}

ZTK_AVX2_INLINE TDouble8 operator-(TDouble8 a, TDouble8 b) {
  return {_mm256_sub_pd(a.Lo, b.Lo), _mm256_sub_pd(a.Hi, b.Hi)};
}

ZTK_AVX2_INLINE TDouble8 operator*(TDouble8 a, TDouble8 b) {
  return {_mm256_mul_pd(a.Lo, b.Lo), _mm256_mul_pd(a.Hi, b.Hi)};
}

ZTK_AVX2_INLINE TDouble8 operator/(TDouble8 a, TDouble8 b) {
  return {_mm256_div_pd(a.Lo, b.Lo), _mm256_div_pd(a.Hi, b.Hi)};
}

// The rounding of static_cast<float>, the value kept in the double lane.
ZTK_AVX2_INLINE TDouble8 ToSingle(TDouble8 a) {
  return {_mm256_cvtps_pd(_mm256_cvtpd_ps(a.Lo)), _mm256_cvtps_pd(_mm256_cvtpd_ps(a.Hi))};
}

// Eight singles in one register, for the steps whose operands are all singles: there the double
// operation rounded to single precision is the single-precision operation (a double carries more
// than twice a single's digits), and one instruction serves eight lanes.
ZTK_AVX2_INLINE __m256 ToSingles(TDouble8 a) { return _mm256_set_m128(_mm256_cvtpd_ps(a.Hi), _mm256_cvtpd_ps(a.Lo)); }

ZTK_AVX2_INLINE TDouble8 ToDouble(__m256 a) {
  return {_mm256_cvtps_pd(_mm256_castps256_ps128(a)), _mm256_cvtps_pd(_mm256_extractf128_ps(a, 1))};
}

// Comparisons give lane masks; the ordered ones are false where a lane is NaN, as in C++.
template <int Predicate>
ZTK_AVX2_INLINE TDouble8 Compare(TDouble8 a, TDouble8 b) {
  return {_mm256_cmp_pd(a.Lo, b.Lo, Predicate), _mm256_cmp_pd(a.Hi, b.Hi, Predicate)};
}

ZTK_AVX2_INLINE TDouble8 Less(TDouble8 a, TDouble8 b) { return Compare<_CMP_LT_OQ>(a, b); }

ZTK_AVX2_INLINE TDouble8 Equal(TDouble8 a, TDouble8 b) { return Compare<_CMP_EQ_OQ>(a, b); }

ZTK_AVX2_INLINE TDouble8 Select(TDouble8 mask, TDouble8 ifTrue, TDouble8 ifFalse) {
  return {_mm256_blendv_pd(ifFalse.Lo, ifTrue.Lo, mask.Lo), _mm256_blendv_pd(ifFalse.Hi, ifTrue.Hi, mask.Hi)};
}

// a where the mask is set, +0 elsewhere.
ZTK_AVX2_INLINE TDouble8 Keep(TDouble8 mask, TDouble8 a) {
  return {_mm256_and_pd(mask.Lo, a.Lo), _mm256_and_pd(mask.Hi, a.Hi)};
}

// Exact for the values they see: channels are finite and not negative, so these are std::max
// and std::min; Min's first operand is never NaN where its result is used.
ZTK_AVX2_INLINE TDouble8 Max(TDouble8 a, TDouble8 b) { return {_mm256_max_pd(a.Lo, b.Lo), _mm256_max_pd(a.Hi, b.Hi)}; }

ZTK_AVX2_INLINE TDouble8 Min(TDouble8 a, TDouble8 b) { return {_mm256_min_pd(a.Lo, b.Lo), _mm256_min_pd(a.Hi, b.Hi)}; }

ZTK_AVX2_INLINE TDouble8 ToDouble(__m256i v) {
  return {_mm256_cvtepi32_pd(_mm256_castsi256_si128(v)), _mm256_cvtepi32_pd(_mm256_extracti128_si256(v, 1))};
}

// Whole numbers in the range of int32_t.
ZTK_AVX2_INLINE __m256i ToInt(TDouble8 a) {
  return _mm256_set_m128i(_mm256_cvttpd_epi32(a.Hi), _mm256_cvttpd_epi32(a.Lo));
}

// Eight HSL colours; every lane holds a single-precision value, as the scalar code stores it.
struct THSL8 {
  TDouble8 H, S, L;
};

// ToHSL of eight 8-bit colours. The channels are the singles UnitChannel8, as the scalar
// conversion rounds them: for 8-bit channels i, the single nearest to i · HSLInv255 is the
// quotient i / 255 in single precision (their binary expansions repeat every eight bits, far
// from any tie).
ZTK_AVX2_INLINE THSL8 ToHSL8(const TColours8& c) {
  const TDouble8 half = Splat(0.5);
  const TDouble8 r = ToDouble(UnitChannel8(c.R)), g = ToDouble(UnitChannel8(c.G)), b = ToDouble(UnitChannel8(c.B));
  const TDouble8 max = Max(r, Max(g, b)), min = Min(r, Min(g, b));
  const TDouble8 sum = max + min;
  const TDouble8 l = ToSingle(sum * half);
  const TDouble8 d = ToSingle(max - min);
  const TDouble8 s = ToSingle(d / Select(Less(l, half), sum, Splat(2) - max - min));
  const TDouble8 redMax = Equal(r, max), greenMax = Equal(g, max);
  const TDouble8 sector = Select(redMax, g - b, Select(greenMax, b - r, r - g)) / d;
  __m256 h = ToSingles(Select(redMax, sector, sector + Select(greenMax, Splat(2), Splat(4))));
  h = _mm256_div_ps(h, _mm256_set1_ps(6));
  h = _mm256_blendv_ps(h, _mm256_add_ps(h, _mm256_set1_ps(1)), _mm256_cmp_ps(h, _mm256_setzero_ps(), _CMP_LT_OQ));
  // Greys have hue and saturation 0; their lanes above divided by zero.
  const TDouble8 colour = Compare<_CMP_NEQ_OQ>(max, min);
  return {Keep(colour, ToDouble(h)), Keep(colour, s), l};
}

// HueChannel: one channel of the conversion back for the wrapped hue positions t. Its two
// slopes are one expression, p + (q − p)·x·6, with x = t or 2/3 − t. Its tests t·6 < 1 and
// t·3 < 2, exact products of a single, compare t with 1/6 and 2/3 instead: no single lies
// between those and their nearest doubles.
ZTK_AVX2_INLINE TDouble8 HueChannel8(TDouble8 p, TDouble8 q, TDouble8 t) {
  const TDouble8 twoThirds = Splat(HSLTwoThirds);
  const TDouble8 rising = Less(t, Splat(1.0 / 6));
  const TDouble8 slope = ToSingle(p + (q - p) * Select(rising, t, twoThirds - t) * Splat(6));
  const TDouble8 v = Select(Less(t, twoThirds), slope, p);
  return Select(rising, slope, Select(Less(t, Splat(0.5)), q, v));
}

// The hue position t of a channel, rounded to a single, wrapped into 0..1.
ZTK_AVX2_INLINE TDouble8 Wrap(TDouble8 t) {
  const __m256 single = ToSingles(t);
  return ToDouble(_mm256_sub_ps(single, _mm256_floor_ps(single)));
}

// RoundChannel of value · full: 0 unless positive, else limited to full and rounded half to even.
ZTK_AVX2_INLINE __m256i RoundChannel8(TDouble8 value, TDouble8 full) {
  const TDouble8 scaled = value * full;
  const TDouble8 limited = Min(scaled, full);
  const TDouble8 rounded = {_mm256_round_pd(limited.Lo, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC),
                            _mm256_round_pd(limited.Hi, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC)};
  return ToInt(Keep(Compare<_CMP_GT_OQ>(scaled, Splat(0)), rounded));
}

// FromHSL of eight colours in the scale 0..full. A grey (S = 0) takes L for every channel.
ZTK_AVX2_INLINE TColours8 FromHSL8(const THSL8& hsl, double full) {
  const TDouble8 l = hsl.L, s = hsl.S;
  const TDouble8 dark = Compare<_CMP_LE_OQ>(l, Splat(0.5));
  const TDouble8 q = ToSingle(Select(dark, l * (s + Splat(1)), (l + s) - l * s));
  const TDouble8 p = ToSingle(l * Splat(2) - q);
  const TDouble8 grey = Equal(s, Splat(0)), third = Splat(HSLOneThird), full8 = Splat(full);
  return {RoundChannel8(Select(grey, l, HueChannel8(p, q, Wrap(hsl.H + third))), full8),
          RoundChannel8(Select(grey, l, HueChannel8(p, q, Wrap(hsl.H))), full8),
          RoundChannel8(Select(grey, l, HueChannel8(p, q, Wrap(hsl.H - third))), full8)};
}

// The HSL colours of a mode from the source's and the destination's (eight of each, in lanes of
// either width): Color takes the lightness from the destination, Hue saturation and lightness,
// Saturation hue and lightness, Luminance hue and saturation.
template <TZTKBlendMode Mode, class THSL>
ZTK_AVX2_INLINE THSL ExchangeComponents(const THSL& source, const THSL& dest) {
  using M = TZTKBlendMode;
  if constexpr (Mode == M::Color) return {source.H, source.S, dest.L};
  else if constexpr (Mode == M::Hue) return {source.H, dest.S, dest.L};
  else if constexpr (Mode == M::Saturation) return {dest.H, source.S, dest.L};
  else return {dest.H, dest.S, source.L};
}

// The HSL colours whose conversion back BlendHSL gives for eight 8-bit source colours f onto
// eight destination colours b; the components the mode does not take from a colour are never
// computed.
template <TZTKBlendMode Mode>
ZTK_AVX2_INLINE THSL8 ExchangedHSL8(const TColours8& f, const TColours8& b) {
  return ExchangeComponents<Mode>(ToHSL8(f), ToHSL8(b));
}

// The colour channels of eight BGRA pixels in 32-bit lanes.
ZTK_AVX2_INLINE TColours8 ColourChannels8(__m256i pixels) {
  const __m256i low = _mm256_set1_epi32(0xFF);
  return {_mm256_and_si256(_mm256_srli_epi32(pixels, 16), low), _mm256_and_si256(_mm256_srli_epi32(pixels, 8), low),
          _mm256_and_si256(pixels, low)};
}

// floor(x / 255) for x in 0..65025 per 32-bit lane: the MulDiv255Table entry.
ZTK_AVX2_INLINE __m256i DivideBy255x32(__m256i x) {
  return _mm256_srli_epi32(_mm256_add_epi32(_mm256_add_epi32(x, _mm256_srli_epi32(x, 8)), _mm256_set1_epi32(1)), 8);
}

// Eight BGRA pixels of the colours c, with alpha 0.
ZTK_AVX2_INLINE __m256i ColourPixels8(const TColours8& c) {
  return _mm256_or_si256(_mm256_or_si256(_mm256_slli_epi32(c.R, 16), _mm256_slli_epi32(c.G, 8)), c.B);
}

// HSLColour's mix of eight pixels d towards the colours of the pixels colour with the weights w
// (0..255), the alphas those of alpha24 (each times 2^24). Mix<TChannel8> is the interpolation
// with the weight 255 taken as 256, which gives the colour itself; the weight 0 keeps d's.
ZTK_AVX2_INLINE __m256i MixPixels8(__m256i colour, __m256i d, __m256i w, __m256i alpha24) {
  const __m256i weight = _mm256_sub_epi32(w, _mm256_cmpeq_epi32(w, _mm256_set1_epi32(255)));
  return LerpPixels8(colour, d, OddChannels(colour), OddChannels(d), weight, alpha24);
}

// The coverage MulDivFull(sa, m) of eight RGBA8 sources s with master alpha m (0..255).
template <class TM>
ZTK_AVX2_INLINE __m256i Coverage8(__m256i s, TM m) {
  const __m256i sa = _mm256_srli_epi32(s, 24);
  return m == 255 ? sa : DivideBy255x32(_mm256_mullo_epi32(sa, _mm256_set1_epi32(m)));
}

// THSLKernel onto eight RGBA8 pixels d from eight RGBA8 pixels s whose converted colours are c,
// with master alpha m (0..255). The cases of HSLOver become selects: a transparent source keeps
// the pixel, a transparent destination takes the source with alpha ca, an opaque one mixes with
// the weight ca, and others with WeightOver's quotient, exact in single precision (below 2^16,
// at least 1/255 from the next integer).
template <class TM>
ZTK_AVX2_INLINE __m256i HSLOverRGBA8(__m256i s, __m256i d, const TColours8& c, TM m) {
  const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi32(255), one = _mm256_set1_epi32(256);
  const __m256i ca = Coverage8(s, m), colour = ColourPixels8(c);
  // Eight opaque pixels, the common case: the weight ca, the alpha kept.
  if (AllOpaque(d)) return MixPixels8(colour, d, ca, _mm256_set1_epi32(int(0xFF000000)));
  const __m256i da = _mm256_srli_epi32(d, 24);
  const __m256i opaque = _mm256_cmpeq_epi32(da, full);
  const __m256i alpha = _mm256_add_epi32(da, _mm256_srli_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(one, da), ca), 8));
  const __m256i rest = _mm256_srli_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(one, ca), da), 8);
  const __m256i den = _mm256_max_epi32(_mm256_set1_epi32(1), _mm256_add_epi32(ca, rest));
  const __m256i quotient =
      _mm256_cvttps_epi32(_mm256_div_ps(_mm256_cvtepi32_ps(_mm256_slli_epi32(ca, 8)), _mm256_cvtepi32_ps(den)));
  const __m256i w = _mm256_min_epi32(_mm256_blendv_epi8(quotient, ca, opaque), full);
  const __m256i mixed = MixPixels8(colour, d, w, _mm256_slli_epi32(_mm256_blendv_epi8(alpha, full, opaque), 24));
  const __m256i taken = _mm256_or_si256(_mm256_and_si256(s, _mm256_set1_epi32(0x00FFFFFF)), _mm256_slli_epi32(ca, 24));
  const __m256i over = _mm256_blendv_epi8(mixed, taken, _mm256_cmpeq_epi32(da, zero));
  return _mm256_blendv_epi8(over, d, _mm256_cmpeq_epi32(_mm256_srli_epi32(s, 24), zero));
}

// THSLKernel onto eight RGB8 pixels d (in 32-bit lanes) from eight RGBA8 pixels s whose
// converted colours are c: HSLColour with the weight ca (0 for a transparent source leaves the
// colour as it was).
template <class TM>
ZTK_AVX2_INLINE __m256i HSLColourRGB8(__m256i s, __m256i d, const TColours8& c, TM m) {
  return MixPixels8(ColourPixels8(c), d, Coverage8(s, m), _mm256_setzero_si256());
}

// One channel of eight colours in 32-bit lanes.
template <class C>
ZTK_AVX2_INLINE __m256i ChannelLanes8(const TColour<C> (&c)[8], typename C::Wide TColour<C>::*channel) {
  return _mm256_setr_epi32(int32_t(c[0].*channel), int32_t(c[1].*channel), int32_t(c[2].*channel),
                           int32_t(c[3].*channel), int32_t(c[4].*channel), int32_t(c[5].*channel),
                           int32_t(c[6].*channel), int32_t(c[7].*channel));
}

template <class C>
ZTK_AVX2_INLINE TColours8 ColourLanes8(const TColour<C> (&c)[8]) {
  return {ChannelLanes8(c, &TColour<C>::R), ChannelLanes8(c, &TColour<C>::G), ChannelLanes8(c, &TColour<C>::B)};
}

// The colour channels of eight RGBA8 or RGB8 pixels in 32-bit lanes.
template <class F>
ZTK_AVX2_INLINE TColours8 LoadColours8(const typename F::Pixel* p) {
  static_assert(std::is_same_v<F, TRGBA8Format> || std::is_same_v<F, TRGB8Format>);
  if constexpr (std::is_same_v<F, TRGBA8Format>) return ColourChannels8(Load32Bytes(p));
  else return ColourChannels8(LoadRGB8x8(p));
}

// Eight source pixels as RGBA8, narrowed through Channel16To8 if they are 16-bit.
template <class F>
ZTK_AVX2_INLINE __m256i SourcePixels8(const typename F::Pixel* p) {
  static_assert(std::is_same_v<F, TRGBA8Format> || std::is_same_v<F, TRGBA16Format>);
  if constexpr (std::is_same_v<F, TRGBA8Format>) return Load32Bytes(p);
  else return NarrowPixels16To8(p);
}

// Eight source pixels under way onto 8-bit destinations: their colour channels and the pixels
// as RGBA8 (SourcePixels8), narrowed once for both uses.
struct TSourceBlock8 {
  TColours8 Colours;
  __m256i Pixels;
};

// Loads eight source pixels; false if all eight have alpha 0 once narrowed to 8 bits, which
// leaves their pixels alone.
template <class S>
ZTK_AVX2_INLINE bool LoadVisibleSources8(const typename S::Pixel* p, TSourceBlock8& block) {
  block.Pixels = SourcePixels8<S>(p);
  if (_mm256_testz_si256(block.Pixels, _mm256_set1_epi32(int(0xFF000000)))) return false;
  block.Colours = ColourChannels8(block.Pixels);
  return true;
}

// Eight 16-bit pixels with their channels in 32-bit lanes (alpha Full for formats without one).
// Lane k holds the pixel HSL16Pixel[k]: the order in which two in-lane shuffles leave the pixels
// of two registers, kept through the whole computation and undone when the pixels are stored.
struct TPixels16x8 {
  TColours8 Colours;
  __m256i A;
};

inline constexpr int HSL16Pixel[8] = {0, 1, 4, 5, 2, 3, 6, 7};

template <class F>
ZTK_AVX2_INLINE TPixels16x8 LoadPixels16x8(const typename F::Pixel* p) {
  if constexpr (std::is_same_v<F, TRGBA16Format>) {
    // Each pixel is the 32-bit words B | G << 16 and R | A << 16.
    const __m256 first = _mm256_castsi256_ps(Load32Bytes(p)), second = _mm256_castsi256_ps(Load32Bytes(p + 4));
    const __m256i bg = _mm256_castps_si256(_mm256_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0)));
    const __m256i ra = _mm256_castps_si256(_mm256_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1)));
    const __m256i low = _mm256_set1_epi32(0xFFFF);
    return {{_mm256_and_si256(ra, low), _mm256_srli_epi32(bg, 16), _mm256_and_si256(bg, low)},
            _mm256_srli_epi32(ra, 16)};
  } else {
    TColour<TChannel16> c[8];
    for (int k = 0; k < 8; ++k) c[k] = Load<F>(p[HSL16Pixel[k]]);
    return {ColourLanes8(c), ChannelLanes8(c, &TColour<TChannel16>::A)};
  }
}

template <class F>
ZTK_AVX2_INLINE void StorePixels16x8(typename F::Pixel* p, const TPixels16x8& v) {
  if constexpr (std::is_same_v<F, TRGBA16Format>) {
    const __m256i bg = _mm256_or_si256(v.Colours.B, _mm256_slli_epi32(v.Colours.G, 16));
    const __m256i ra = _mm256_or_si256(v.Colours.R, _mm256_slli_epi32(v.A, 16));
    Store32Bytes(p, _mm256_unpacklo_epi32(bg, ra));
    Store32Bytes(p + 4, _mm256_unpackhi_epi32(bg, ra));
  } else {
    alignas(32) int32_t r[8], g[8], b[8];
    Store32Bytes(r, v.Colours.R), Store32Bytes(g, v.Colours.G), Store32Bytes(b, v.Colours.B);
    for (int k = 0; k < 8; ++k) {
      typename F::Pixel& px = p[HSL16Pixel[k]];
      px.B = uint16_t(b[k]), px.G = uint16_t(g[k]), px.R = uint16_t(r[k]);
    }
  }
}

// Eight HSL colours of 16-bit channels in single lanes, each component as the scalar code
// stores it.
struct THSL16 {
  __m256 H, S, L;
};

// ToHSL of eight colours of 16-bit channels (any 16-bit value), bit for bit, in single lanes.
// The scaled channels are multiples of 2^-15 below 2, so their sums and differences, and those
// with 2, are exact, and each quotient the scalar code rounds to a single is the single quotient
// of two integers: D / (max + min) or D / (2^16 − max − min) for the saturation, with D the
// extent, and for the hue (G − B) / D, or for a green or blue maximum (B − R + 2·D) / D and
// (R − G + 4·D) / D. The scalar code rounds those sums in double precision before it rounds them
// to singles, but a quotient of integers below 2^17 that is not halfway between two singles lies
// at least 2^-41 from that point, far beyond the double roundings' 2^-51.
ZTK_AVX2_INLINE THSL16 ToHSL16(const TColours8& c) {
  const __m256i max = LargestChannel8(c), min = SmallestChannel8(c);
  const __m256i extent = _mm256_sub_epi32(max, min), sum = _mm256_add_epi32(max, min);
  const __m256 l = _mm256_mul_ps(_mm256_cvtepi32_ps(sum), _mm256_set1_ps(1.0f / 65536));
  const __m256i dark = _mm256_cmpgt_epi32(_mm256_set1_epi32(32768), sum);
  const __m256i divisor = _mm256_blendv_epi8(_mm256_sub_epi32(_mm256_set1_epi32(65536), sum), sum, dark);
  const __m256 d = _mm256_cvtepi32_ps(extent);
  const __m256 s = _mm256_div_ps(d, _mm256_cvtepi32_ps(divisor));
  const __m256i redMax = _mm256_cmpeq_epi32(c.R, max), greenMax = _mm256_cmpeq_epi32(c.G, max);
  const __m256i twice = _mm256_add_epi32(extent, extent);
  const __m256i greenSector = _mm256_add_epi32(_mm256_sub_epi32(c.B, c.R), twice);
  const __m256i blueSector = _mm256_add_epi32(_mm256_sub_epi32(c.R, c.G), _mm256_add_epi32(twice, twice));
  const __m256i position = _mm256_blendv_epi8(_mm256_blendv_epi8(blueSector, greenSector, greenMax),
                                              _mm256_sub_epi32(c.G, c.B), redMax);
  __m256 h = _mm256_div_ps(_mm256_div_ps(_mm256_cvtepi32_ps(position), d), _mm256_set1_ps(6));
  h = _mm256_blendv_ps(h, _mm256_add_ps(h, _mm256_set1_ps(1)), _mm256_cmp_ps(h, _mm256_setzero_ps(), _CMP_LT_OQ));
  // Greys have hue and saturation 0; their lanes above divided by zero.
  const __m256 colour = _mm256_castsi256_ps(_mm256_xor_si256(_mm256_cmpeq_epi32(extent, _mm256_setzero_si256()),
                                                             _mm256_set1_epi32(-1)));
  return {_mm256_and_ps(colour, h), _mm256_and_ps(colour, s), l};
}

// The HSL colours whose conversion back BlendHSL gives for eight 16-bit source colours f onto
// eight destination colours b; the components not taken are never computed.
template <TZTKBlendMode Mode>
ZTK_AVX2_INLINE THSL16 ExchangedHSL16(const TColours8& f, const TColours8& b) {
  return ExchangeComponents<Mode>(ToHSL16(f), ToHSL16(b));
}


// The singles just above 1/6 and 2/3: for a single t, the scalar tests t·6 < 1 and t·3 < 2
// (exact products in double precision) are t < these.
inline constexpr float HSLSixthAbove = 0x1.555556p-3f;
inline constexpr float HSLTwoThirdsAbove = 0x1.555556p-1f;

// t − Floor(t) for a single t, rounded to a single as the scalar code rounds the exact difference.
ZTK_AVX2_INLINE __m256 Wrapped(__m256 t) { return _mm256_sub_ps(t, _mm256_floor_ps(t)); }

// The slope p + (q − p)·x·6 of the conversion back for the wrapped hue positions t, with x = t
// below 1/6 and 2/3 − t above. It rounds in double precision before its rounding to a single, and
// is computed in double lanes from pd = p and qp = q − p.
ZTK_AVX2_INLINE __m256 Slope16(__m256 t, TDouble8 pd, TDouble8 qp) {
  const TDouble8 td = ToDouble(t);
  const TDouble8 x = Select(Less(td, Splat(1.0 / 6)), td, Splat(HSLTwoThirds) - td);
  return ToSingles(pd + qp * x * Splat(6));
}

// The lanes whose hue position t lies on a slope: below 1/6, or from 1/2 to below 2/3.
ZTK_AVX2_INLINE __m256 OnSlope16(__m256 t) {
  const __m256 rising = _mm256_cmp_ps(t, _mm256_set1_ps(HSLSixthAbove), _CMP_LT_OQ);
  const __m256 falling = _mm256_andnot_ps(_mm256_cmp_ps(t, _mm256_set1_ps(0.5f), _CMP_LT_OQ),
                                          _mm256_cmp_ps(t, _mm256_set1_ps(HSLTwoThirdsAbove), _CMP_LT_OQ));
  return _mm256_or_ps(rising, falling);
}

// One channel of FromHSL16 in the scale 0..32768 for the wrapped hue positions t: the slope in
// the lanes of onSlope, else q below 1/2 and p from there on; then RoundChannel. These steps
// round once to a single in either precision (their exact results need no more than a double's
// digits, the scaling by 32768 none), and run in single lanes. Where every value is known to be
// finite and not negative (NonNegative), RoundChannel's 0 for the others needs no test.
template <bool NonNegative>
ZTK_AVX2_INLINE __m256i HueChannel16(__m256 t, __m256 slope, __m256 onSlope, __m256 p, __m256 q) {
  const __m256 level = _mm256_blendv_ps(p, q, _mm256_cmp_ps(t, _mm256_set1_ps(0.5f), _CMP_LT_OQ));
  const __m256 full = _mm256_set1_ps(32768), scaled = _mm256_mul_ps(_mm256_blendv_ps(level, slope, onSlope), full);
  const __m256 rounded = _mm256_round_ps(_mm256_min_ps(scaled, full), _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
  if constexpr (NonNegative) return _mm256_cvttps_epi32(rounded);
  else return _mm256_cvttps_epi32(_mm256_and_ps(_mm256_cmp_ps(scaled, _mm256_setzero_ps(), _CMP_GT_OQ), rounded));
}

// q of the conversion back of eight HSL colours, as the scalar code rounds it: in double lanes.
ZTK_AVX2_INLINE __m256 ScalarQ16(const THSL16& hsl) {
  const TDouble8 l = ToDouble(hsl.L), s = ToDouble(hsl.S);
  const TDouble8 dark = Compare<_CMP_LE_OQ>(l, Splat(0.5));
  return ToSingles(Select(dark, l * (s + Splat(1)), (l + s) - l * s));
}

// The same q in single lanes, L·S + L up to the middle lightness and S·(1 − L) + L above it
// (where 1 − L is exact), each rounded once. It equals ScalarQ16 where L is a multiple of 2^-16
// in 0..1, as the lightness of every 16-bit colour in range is, and S is 0 or in 2^-12..1: then
// S is a multiple of 2^-35, and the exact value and every step of the scalar code's are
// multiples of 2^-51 below 2, exact in double precision, so both round the exact value once.
ZTK_AVX2_FMA_INLINE __m256 FusedQ16(const THSL16& hsl) {
  const __m256 dark = _mm256_cmp_ps(hsl.L, _mm256_set1_ps(0.5f), _CMP_LE_OQ);
  const __m256 bright = _mm256_fmadd_ps(hsl.S, _mm256_sub_ps(_mm256_set1_ps(1), hsl.L), hsl.L);
  return _mm256_blendv_ps(bright, _mm256_fmadd_ps(hsl.L, hsl.S, hsl.L), dark);
}

// Every lane's lightness at most 1 and saturation 0 or in 2^-12..1, where FusedQ16 serves the
// lightnesses of 16-bit colours.
ZTK_AVX2_INLINE bool FusesQ16(const THSL16& hsl) {
  const __m256 one = _mm256_set1_ps(1);
  const __m256 range = _mm256_and_ps(_mm256_cmp_ps(hsl.S, _mm256_set1_ps(0x1p-12f), _CMP_GE_OQ),
                                     _mm256_cmp_ps(hsl.S, one, _CMP_LE_OQ));
  const __m256 saturation = _mm256_or_ps(range, _mm256_cmp_ps(hsl.S, _mm256_setzero_ps(), _CMP_EQ_OQ));
  return _mm256_movemask_ps(_mm256_and_ps(saturation, _mm256_cmp_ps(hsl.L, one, _CMP_LE_OQ))) == 0xFF;
}

// FromHSL of eight colours of 16-bit channels with their q, bit for bit. The hue positions of
// red and blue, H ± 1/3, round in double precision first and are computed in double lanes;
// p = 2·L − q and q − p are exact in double precision (q lies between L and a few times 2^16).
// A grey needs no case of its own: with S = 0, q = p = L and every channel is L, as the scalar
// grey is. The three positions lie a third of a turn apart, so one of them is on a slope; only
// where the roundings of the positions put none or two there are three slopes computed.
// NonNegative may be set where FusesQ16 holds: there L lies in 0..1 and S in 0..1, so q lies in
// L..1 and p = 2·L − q (rounded) in 0..L, q − p and the slope's x are not negative (x = 2/3 − t
// for t below the single just above 2/3 is positive), and every value is finite and not negative.
template <bool NonNegative = false>
ZTK_AVX2_INLINE TColours8 FromHSL16(const THSL16& hsl, __m256 q) {
  const __m256 p = _mm256_sub_ps(_mm256_add_ps(hsl.L, hsl.L), q);
  const TDouble8 pd = ToDouble(p), qp = ToDouble(q) - pd;
  const TDouble8 h = ToDouble(hsl.H), third = Splat(HSLOneThird);
  const __m256 tR = Wrapped(ToSingles(h + third)), tG = Wrapped(hsl.H), tB = Wrapped(ToSingles(h - third));
  const __m256 onR = OnSlope16(tR), onG = OnSlope16(tG), onB = OnSlope16(tB);
  const __m256i slopes = _mm256_add_epi32(_mm256_add_epi32(_mm256_castps_si256(onR), _mm256_castps_si256(onG)),
                                          _mm256_castps_si256(onB));
  if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(slopes, _mm256_set1_epi32(-1))) == -1) {
    const __m256 slope = Slope16(_mm256_blendv_ps(_mm256_blendv_ps(tB, tG, onG), tR, onR), pd, qp);
    return {HueChannel16<NonNegative>(tR, slope, onR, p, q), HueChannel16<NonNegative>(tG, slope, onG, p, q),
            HueChannel16<NonNegative>(tB, slope, onB, p, q)};
  }
  return {HueChannel16<NonNegative>(tR, Slope16(tR, pd, qp), onR, p, q),
          HueChannel16<NonNegative>(tG, Slope16(tG, pd, qp), onG, p, q),
          HueChannel16<NonNegative>(tB, Slope16(tB, pd, qp), onB, p, q)};
}

// Mix<TChannel16>(x, y, w) per 32-bit lane for in-range channels and w in 0..32768: the sum
// stays below 2^31, and with the full scale a power of two the interpolation gives x at w = 0
// and y at w = 32768.
ZTK_AVX2_INLINE __m256i Mix16x32(__m256i x, __m256i y, __m256i w) {
  const __m256i lerp = _mm256_add_epi32(_mm256_slli_epi32(x, 15), _mm256_mullo_epi32(_mm256_sub_epi32(y, x), w));
  return _mm256_srli_epi32(lerp, 15);
}

// One channel of HSLOver16: the destination's mixed towards the colour's with the weights w, the
// source's in the lanes of taken, the destination's in those of kept.
ZTK_AVX2_INLINE __m256i OverChannel16(__m256i source, __m256i dest, __m256i colour, __m256i w, __m256i taken,
                                      __m256i kept) {
  return _mm256_blendv_epi8(_mm256_blendv_epi8(Mix16x32(dest, colour, w), source, taken), dest, kept);
}

// THSLKernel from eight RGBA16 sources f onto eight 16-bit pixels b whose converted colours are
// c, with every channel and the master alpha m in range (at most 32768), where the kernel's
// 64-bit arithmetic fits 32-bit lanes. As onto RGBA8, the cases of HSLOver become selects, but
// with the full scale a power of two WeightOver's general formulas give its opaque case (weight
// ca, alpha 32768) and the alpha ca over a transparent destination. Their quotient, below 2^16
// and at least 2^-15 from the next integer, is exact in double precision. Eight opaque
// destinations, the common case, need none, nor any select: no lane takes the source, and a
// transparent source has the weight 0, whose mix is the destination.
template <class D, class TM>
ZTK_AVX2_INLINE TPixels16x8 HSLOver16(const TPixels16x8& f, const TPixels16x8& b, const TColours8& c, TM m) {
  const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi32(32768);
  const __m256i ca = m == 32768 ? f.A : _mm256_srli_epi32(_mm256_mullo_epi32(f.A, _mm256_set1_epi32(int32_t(m))), 15);
  if (!D::HasAlpha || _mm256_movemask_epi8(_mm256_cmpeq_epi32(b.A, full)) == -1)
    return {{Mix16x32(b.Colours.R, c.R, ca), Mix16x32(b.Colours.G, c.G, ca), Mix16x32(b.Colours.B, c.B, ca)}, b.A};
  const __m256i da = b.A;
  const __m256i alpha = _mm256_add_epi32(da, _mm256_srli_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(full, da), ca), 15));
  const __m256i rest = _mm256_srli_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(full, ca), da), 15);
  const __m256i den = _mm256_max_epi32(_mm256_set1_epi32(1), _mm256_add_epi32(ca, rest));
  const TDouble8 quotient = ToDouble(_mm256_slli_epi32(ca, 15)) / ToDouble(den);
  const __m256i w = _mm256_min_epi32(ToInt(quotient), full);
  const __m256i taken = _mm256_cmpeq_epi32(da, zero);
  const __m256i kept = _mm256_cmpeq_epi32(f.A, zero);
  return {{OverChannel16(f.Colours.R, b.Colours.R, c.R, w, taken, kept),
           OverChannel16(f.Colours.G, b.Colours.G, c.G, w, taken, kept),
           OverChannel16(f.Colours.B, b.Colours.B, c.B, w, taken, kept)},
          _mm256_blendv_epi8(alpha, b.A, kept)};
}

// Some channel of eight source or destination pixels lies above 32768. RGBA16 pixels are tested
// as they lie in memory, sixteen channels to a register: a channel's excess over 32768,
// saturated at 0, is not 0.
template <class S, class D>
ZTK_AVX2_INLINE bool OutOfRange16x8(const typename S::Pixel* src, const typename D::Pixel* dst, const TPixels16x8& f,
                                    const TPixels16x8& b) {
  if constexpr (std::is_same_v<S, TRGBA16Format> && std::is_same_v<D, TRGBA16Format>) {
    const __m256i source = _mm256_max_epu16(Load32Bytes(src), Load32Bytes(src + 4));
    const __m256i dest = _mm256_max_epu16(Load32Bytes(dst), Load32Bytes(dst + 4));
    const __m256i excess = _mm256_subs_epu16(_mm256_max_epu16(source, dest), _mm256_set1_epi16(int16_t(32768)));
    return !_mm256_testz_si256(excess, excess);
  } else {
    const __m256i source = _mm256_max_epu32(_mm256_max_epu32(f.Colours.R, f.Colours.G), _mm256_max_epu32(f.Colours.B, f.A));
    const __m256i dest = _mm256_max_epu32(_mm256_max_epu32(b.Colours.R, b.Colours.G), _mm256_max_epu32(b.Colours.B, b.A));
    const __m256i excess = _mm256_cmpgt_epi32(_mm256_max_epu32(source, dest), _mm256_set1_epi32(32768));
    return !_mm256_testz_si256(excess, excess);
  }
}

// The kernel on eight pixels with the converted colours c in lanes of int32_t, one array per
// channel (R, G, B): with the scalar kernel's arithmetic, given the colours.
template <class K, class TM>
ZTK_AVX2_INLINE void ApplyWithColours(const typename K::Source::Pixel& f, typename K::Dest::Pixel& b, TM m,
                                      const int32_t (&c)[3][8], int k) {
  using C = typename K::Dest::Channels;
  K::ApplyWith(f, b, m, [&](const auto&, const TColour<C>&) { return TColour<C>{c[2][k], c[1][k], c[0][k], C::Full}; });
}

// The kernel onto eight 16-bit pixels b from the sources f, whose converted colours are c:
// vectors when every channel is in range; damaged pixels and master alphas above 32768 need the
// scalar kernel's 64-bit arithmetic.
template <class K, class TM>
ZTK_AVX2_INLINE void FinishHSL16(const typename K::Source::Pixel* src, typename K::Dest::Pixel* dst,
                                 const TPixels16x8& f, const TPixels16x8& b, const TColours8& c, TM m) {
  using D = typename K::Dest;
  if (m <= 32768 && !OutOfRange16x8<typename K::Source, D>(src, dst, f, b)) {
    StorePixels16x8<D>(dst, HSLOver16<D>(f, b, c, m));
  } else {
    alignas(32) int32_t colours[3][8];
    Store32Bytes(colours[0], c.R), Store32Bytes(colours[1], c.G), Store32Bytes(colours[2], c.B);
    for (int k = 0; k < 8; ++k) ApplyWithColours<K>(src[HSL16Pixel[k]], dst[HSL16Pixel[k]], m, colours, k);
  }
}

// Eight RGBA8 or RGB8 pixels, in 32-bit lanes.
template <class D>
ZTK_AVX2_INLINE __m256i LoadPixels8(const typename D::Pixel* p) {
  static_assert(std::is_same_v<D, TRGBA8Format> || std::is_same_v<D, TRGB8Format>);
  if constexpr (D::HasAlpha) return Load32Bytes(p);
  else return LoadRGB8x8(p);
}

// The kernel onto eight 8-bit pixels d from eight sources s (as RGBA8) whose converted colours
// are c.
template <class D, class TM>
ZTK_AVX2_INLINE __m256i HSLPixels8(__m256i s, __m256i d, const TColours8& c, TM m) {
  if constexpr (D::HasAlpha) return HSLOverRGBA8(s, d, c, m);
  else return HSLColourRGB8(s, d, c, m);
}

// Lane orders for eight lanes of which those in a mask (lane k in bit k) come first.
inline constexpr auto HSLLanesFirst = [] {
  std::array<uint64_t, 256> orders{};
  for (uint32_t mask = 0; mask < 256; ++mask) {
    int n = 0;
    for (int k = 0; k < 8; ++k)
      if (mask & (1u << k)) orders[mask] |= uint64_t(k) << (8 * n++);
  }
  return orders;
}();

// The pixels of a run onto 8-bit channels whose colours need the exact conversion: their places,
// their sources (as RGBA8) and their destinations as they were. The blocks store every pixel
// with its single-precision colour; groups of eight of these are converted in double lanes and
// stored over them.
template <class K>
class TExactHSLPixels8 {
public:
  using S = typename K::Source;
  using D = typename K::Dest;

  // Adds the pixels at + k, with the sources s and destinations d of the block, for the lanes k
  // in lanes (lane k in bit k), and converts a group of eight once there is one.
  template <class TM>
  ZTK_AVX2_INLINE void Add(typename D::Pixel* dst, uint32_t at, int lanes, __m256i s, __m256i d, TM m) {
    const __m256i order = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&HSLLanesFirst[lanes])));
    const __m256i places = _mm256_add_epi32(_mm256_set1_epi32(int32_t(at)), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    Store32Bytes(FAt + FCount, _mm256_permutevar8x32_epi32(places, order));
    Store32Bytes(FSource + FCount, _mm256_permutevar8x32_epi32(s, order));
    Store32Bytes(FDest + FCount, _mm256_permutevar8x32_epi32(d, order));
    FCount += uint32_t(__builtin_popcount(unsigned(lanes)));
    if (FCount < 8) return;
    Finish(dst, m, 8);
    FCount -= 8;
    Store32Bytes(FAt, Load32Bytes(FAt + 8));
    Store32Bytes(FSource, Load32Bytes(FSource + 8));
    Store32Bytes(FDest, Load32Bytes(FDest + 8));
  }

  // The pixels left at the end of a run: a single one (the common case in short runs, such as
  // the rows of a tile) costs less with the scalar kernel, from its destination as it was.
  template <class TM>
  ZTK_AVX2_INLINE void FinishRun(const typename S::Pixel* src, typename D::Pixel* dst, TM m) {
    if (FCount == 1) {
      typename D::Pixel& b = dst[FAt[0]];
      std::memcpy(&b, &FDest[0], sizeof b);
      K::Apply(src[FAt[0]], b, m);
    } else if (FCount > 1) {
      Finish(dst, m, FCount);
    }
    FCount = 0;
  }

private:
  // The kernel on the first count pixels gathered, with their exact colours.
  template <class TM>
  ZTK_AVX2_INLINE void Finish(typename D::Pixel* dst, TM m, uint32_t count) {
    const __m256i s = Load32Bytes(FSource), d = Load32Bytes(FDest);
    const TColours8 c = FromHSL8(ExchangedHSL8<K::Mode>(ColourChannels8(s), ColourChannels8(d)), TChannel8::Full);
    alignas(32) uint32_t pixels[8];
    Store32Bytes(pixels, HSLPixels8<D>(s, d, c, m));
    for (uint32_t k = 0; k < count; ++k) std::memcpy(&dst[FAt[k]], &pixels[k], sizeof(typename D::Pixel));
  }

  // Room for a group and the pixels of the block that completed it.
  alignas(32) uint32_t FAt[16] = {}, FSource[16] = {}, FDest[16] = {};
  uint32_t FCount = 0;
};

// FromHSL16 of eight HSL colours of a run's 16-bit colours, whose lightnesses are multiples of
// 2^-16: with the fused q and without the tests for negative values where FusesQ16 holds.
ZTK_AVX2_FMA_INLINE TColours8 RunFromHSL16(const THSL16& hsl) {
  return FusesQ16(hsl) ? FromHSL16<true>(hsl, FusedQ16(hsl)) : FromHSL16(hsl, ScalarQ16(hsl));
}

// The conversion back of a block of eight pixels onto 16-bit channels, whose HSL colours are hsl,
// its pixels stored. They are loaded again (its destinations are not yet stored), which costs
// less than keeping them in registers across the next block.
template <class K, class TM>
ZTK_AVX2_FMA_INLINE void FinishHSLBlock16(const typename K::Source::Pixel* src, typename K::Dest::Pixel* dst,
                                          const THSL16& hsl, TM m) {
  FinishHSL16<K>(src, dst, LoadPixels16x8<typename K::Source>(src), LoadPixels16x8<typename K::Dest>(dst),
                 RunFromHSL16(hsl), m);
}

// The kernel's run eight pixels at a time onto 16-bit channels, skipping eight transparent
// sources. The conversion of each block to HSL is issued together with the conversion back of
// the block before, so that the two long dependency chains overlap.
template <class K, class TM>
[[gnu::target("avx2,fma")]] void HSLRun16AVX2(const typename K::Source::Pixel* src, typename K::Dest::Pixel* dst,
                                             uint32_t count, TM m) {
  using S = typename K::Source;
  using D = typename K::Dest;
  static_assert(std::is_same_v<S, TRGBA16Format>);
  bool pending = false;
  uint32_t at = 0;
  // Set before its first use (pending); the value is only for the compiler, which cannot see that.
  THSL16 hsl{};
  uint32_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const TPixels16x8 f = LoadPixels16x8<S>(src + i);
    if (_mm256_testz_si256(f.A, f.A)) continue;
    const THSL16 next = ExchangedHSL16<K::Mode>(f.Colours, LoadPixels16x8<D>(dst + i).Colours);
    if (pending) FinishHSLBlock16<K>(src + at, dst + at, hsl, m);
    pending = true, at = i, hsl = next;
  }
  if (pending) FinishHSLBlock16<K>(src + at, dst + at, hsl, m);
  CombineRun<K>(src + i, dst + i, count - i, m);
}

// A block of eight pixels onto 8-bit channels between its conversion to HSL and its conversion
// back: its place, its sources (as RGBA8), its destinations and the lanes whose exchanged
// saturation is 0.
struct THSLBlock8 {
  uint32_t At;
  __m256i Source, Dest;
  THSLSingle8 HSL;
  int Greys;
};

// The conversion back of a block, its pixels stored; those with a channel near a rounding tie
// go to the exact conversion.
template <class K, class TM>
ZTK_AVX2_FMA_INLINE void FinishHSLBlock8(const THSLBlock8& block, typename K::Dest::Pixel* dst,
                                         TExactHSLPixels8<K>& exact, TM m) {
  using D = typename K::Dest;
  using M = TZTKBlendMode;
  TColours8 c;
  const int near = ColoursFromHSLSingle8(block.HSL, c);
  if ((near & block.Greys) != 0)
    TakeGreys8(ColourChannels8(K::Mode == M::Luminance ? block.Source : block.Dest), near & block.Greys, c);
  const int nearTies = near & ~block.Greys;
  const __m256i pixels = HSLPixels8<D>(block.Source, block.Dest, c, m);
  if constexpr (D::HasAlpha) Store32Bytes(dst + block.At, pixels);
  else StoreRGB8x8(dst + block.At, pixels);
  if (nearTies != 0) exact.Add(dst, block.At, nearTies, block.Source, block.Dest, m);
}

// The kernel's run eight pixels at a time onto 8-bit channels, skipping eight transparent
// sources: the colours in single precision, those with a channel near a rounding tie gathered
// for the exact conversion. As onto 16-bit channels, each block's conversion to HSL is issued
// together with the conversion back of the block before.
template <class K, class TM>
[[gnu::target("avx2,fma")]] void HSLRun8AVX2(const typename K::Source::Pixel* src, typename K::Dest::Pixel* dst,
                                            uint32_t count, TM m) {
  using D = typename K::Dest;
  TExactHSLPixels8<K> exact;
  bool pending = false;
  // Set before its first use (pending); the value is only for the compiler, which cannot see that.
  THSLBlock8 block{};
  uint32_t i = 0;
  for (; i + 8 <= count; i += 8) {
    TSourceBlock8 source;
    if (!LoadVisibleSources8<typename K::Source>(src + i, source)) continue;
    const __m256i d = LoadPixels8<D>(dst + i);
    const TColours8 b = ColourChannels8(d);
    const THSLBlock8 next{i, source.Pixels, d, ExchangedHSLSingle8<K::Mode>(source.Colours, b),
                          GreyLanes8<K::Mode>(source.Colours, b)};
    if (pending) FinishHSLBlock8<K>(block, dst, exact, m);
    pending = true, block = next;
  }
  if (pending) FinishHSLBlock8<K>(block, dst, exact, m);
  exact.FinishRun(src, dst, m);
  CombineRun<K>(src + i, dst + i, count - i, m);
}

template <class K, class TM>
ZTK_AVX2_INLINE void HSLRunAVX2(const typename K::Source::Pixel* src, typename K::Dest::Pixel* dst, uint32_t count,
                                TM m) {
  if constexpr (std::is_same_v<typename K::Dest::Channels, TChannel8>) HSLRun8AVX2<K>(src, dst, count, m);
  else HSLRun16AVX2<K>(src, dst, count, m);
}

// As CombineLine, with a full master alpha a constant of the loop.
template <class K>
[[gnu::target("avx2")]] void HSLLineAVX2(const void* Src, void* Dst, uint32_t Count, uint16_t M, const TZTKImpastoLight*) {
  using C = typename K::Dest::Channels;
  const auto* src = static_cast<const typename K::Source::Pixel*>(Src);
  auto* dst = static_cast<typename K::Dest::Pixel*>(Dst);
  const typename C::Wide m = WorkingMaster<typename K::Source, typename K::Dest>(M);
  if (m == C::Full) HSLRunAVX2<K>(src, dst, Count, std::integral_constant<typename C::Wide, C::Full>());
  else HSLRunAVX2<K>(src, dst, Count, m);
}

// The AVX2 line routines of the four HSL modes from S onto D, in place of the scalar ones; they
// need FMA as well.
template <class S, class D>
void RegisterHSLModesAVX2(TZTKCompositeRegistrar& registrar) {
  using M = TZTKBlendMode;
  registrar.SetLine(D::Format, M::Color, &HSLLineAVX2<THSLKernel<S, D, M::Color>>);
  registrar.SetLine(D::Format, M::Hue, &HSLLineAVX2<THSLKernel<S, D, M::Hue>>);
  registrar.SetLine(D::Format, M::Saturation, &HSLLineAVX2<THSLKernel<S, D, M::Saturation>>);
  registrar.SetLine(D::Format, M::Luminance, &HSLLineAVX2<THSLKernel<S, D, M::Luminance>>);
}
