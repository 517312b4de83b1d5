#pragma once
// The per-row work of the warp brush: mask values weighed into pushes, pushes added to the
// displacement field, displacement vectors mapped to source positions, and pixels mixed
// bilinearly from the stroke-start window. The plain routines serve every format and CPU. On
// CPUs with AVX2 the weighing takes four pixels (two along a pattern), the pushes two, the
// mapping of the brush's own field (scales of 1, no destination offset) four and the RGBA8 mix
// two pixels at a time, every lane through the plain routine's steps, so that the results are
// the same to the bit.

#include "paintcore/Core.PaintCore.Buffer.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Warp.Transformation.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <immintrin.h>
#include <type_traits>

namespace PaintCoreWarpRows {

// Marks a pixel that keeps its own colour, in place of a source position: {Unmoved, 0}.
constexpr int32_t Unmoved = INT32_MIN;

using TMapping = TPaintCoreWarpTransformation::TMapping;

// A pixel's push of the current dab, 16.16.
struct TPush {
  int64_t X = 0, Y = 0;
};

inline int32_t Saturate(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// How far a dab's pushes reach into the field: the four vectors around every pushed position
// (Right and Bottom exclusive).
struct TReach {
  int64_t Left, Top, Right, Bottom;
};

// The push of a pixel with the mask value value (selection applied) at the opacity o (1 is
// 32768), along the pattern vector b, by the movement delta (16.16 both). The weight is at
// most 1 and every vector and movement a 32-bit 16.16 value, so each product stays far inside
// the range the fast rounding needs.
inline TPush PushOf(uint16_t value, uint32_t o, const TPaintCoreFixedPoint& b, const TPaintCoreFixedPoint& delta) {
  const uint32_t weight = (uint32_t(value) * o) >> 15;
  const double wf = PaintCoreWarpNearest(double(static_cast<float>(weight) / 32768.0f) * 65536.0);
  return {static_cast<int64_t>(PaintCoreWarpNearest(PaintCoreWarpNearest(b.X / 65536.0 * wf) / 65536.0 * delta.X)),
          static_cast<int64_t>(PaintCoreWarpNearest(PaintCoreWarpNearest(b.Y / 65536.0 * wf) / 65536.0 * delta.Y))};
}

// Grows reach by the push of the pixel at (x, y), if it moves.
inline void Reach(TReach& reach, int32_t x, int32_t y, const TPush& push) {
  if (push.X == 0 && push.Y == 0) return;
  const int64_t px = (int64_t(x) * 65536 + push.X) >> 16, py = (int64_t(y) * 65536 + push.Y) >> 16;
  reach = {std::min(reach.Left, px), std::min(reach.Top, py), std::max(reach.Right, px + 2),
           std::max(reach.Bottom, py + 2)};
}

// The pushes of count pixels of row y from x = left on, without a selection: PushOf of each
// mask value (0 pushes nothing) along its pattern vector, or along twice the mask value where
// pattern is null; reach grows by every push.
using TWeighProc = void (*)(const uint16_t* mask, const TPaintCoreFixedPoint* pattern, uint32_t o,
                            const TPaintCoreFixedPoint& delta, int32_t left, int32_t y, int32_t count, TPush* push,
                            TReach& reach);
void WeighScalar(const uint16_t* mask, const TPaintCoreFixedPoint* pattern, uint32_t o,
                 const TPaintCoreFixedPoint& delta, int32_t left, int32_t y, int32_t count, TPush* push,
                 TReach& reach);
// The AVX2 routine, or nullptr when the CPU lacks AVX2.
TWeighProc WeighVector();
// The fastest routine of the CPU.
TWeighProc WeighFor();

// The new vectors of count pixels of row y from x = left on: each push added to the field's
// vector where the push takes the pixel (interpolated), or to the pixel's own vector where it
// is not pushed, kept to 32 bits.
using TPushProc = void (*)(const TPaintCoreTiledVectorMap& field, int32_t left, int32_t y, const TPush* push,
                           int32_t count, TPaintCoreFixedPoint* out);
void PushScalar(const TPaintCoreTiledVectorMap& field, int32_t left, int32_t y, const TPush* push, int32_t count,
                TPaintCoreFixedPoint* out);
// The AVX2 routine, or nullptr when the CPU lacks AVX2.
TPushProc PushVector();
// The fastest routine of the CPU.
TPushProc PushFor();

// Maps count pixels of row y from x = left on: source[c] is where the pixel with the vector
// v[c] is fetched from (1/256 pixel), or {Unmoved, 0} where v[c] is (0, 0) or the whole
// source position lies outside 0..last.X x 0..last.Y. band grows by every whole source
// position kept (Right and Bottom inclusive).
using TMapProc = void (*)(const TMapping& mapping, int32_t left, int32_t y, const TPaintCoreFixedPoint* v,
                          int32_t count, TPoint last, TPoint* source, TRect& band);
void MapScalar(const TMapping& mapping, int32_t left, int32_t y, const TPaintCoreFixedPoint* v, int32_t count,
               TPoint last, TPoint* source, TRect& band);
// The AVX2 routine for this mapping, or nullptr when the CPU lacks AVX2 or the mapping scales
// or offsets the destination.
TMapProc MapVector(const TMapping& mapping);
// The fastest routine for the mapping.
TMapProc MapFor(const TMapping& mapping);

// How a plane's pixels are sampled: the channel that weighs the others (alpha, or the depth
// of a normal-map pixel), -1 for none; what lies outside the window.
template <class P>
struct TPlane;
template <>
struct TPlane<TColorRGB8> {
  using C = uint8_t;
  static constexpr int32_t N = 3, Weight = -1;
};
template <>
struct TPlane<TColorRGB16> {
  using C = uint16_t;
  static constexpr int32_t N = 3, Weight = -1;
};
template <>
struct TPlane<TColorRGBA8> {
  using C = uint8_t;
  static constexpr int32_t N = 4, Weight = 3;
  static constexpr TColorRGBA8 Outside{0, 0, 0, 0};
};
template <>
struct TPlane<TColorRGBA16> {
  using C = uint16_t;
  static constexpr int32_t N = 4, Weight = 3;
  static constexpr TColorRGBA16 Outside{0, 0, 0, 0};
};
template <>
struct TPlane<TColorImp8> {
  using C = uint8_t;
  static constexpr int32_t N = 3, Weight = 2;
  static constexpr TColorImp8 Outside{128, 128, 0};
};
template <>
struct TPlane<TColorImp16> {
  using C = uint16_t;
  static constexpr int32_t N = 3, Weight = 2;
  static constexpr TColorImp16 Outside{0x4040, 0x4040, 0};
};

// Four single-precision lanes, for the channels of one pixel.
using TLanes [[gnu::vector_size(16)]] = float;

// The N channels of a pixel in lanes, the rest 0: the channels widened in integer lanes and
// converted together (every channel value is exact in single precision).
template <class C, int32_t N>
TLanes LoadLanes(const C* p) {
  __m128i v;
  if constexpr (sizeof(C) == 1) {
    uint32_t bytes = 0;
    std::memcpy(&bytes, p, N);
    v = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int32_t(bytes)), _mm_setzero_si128()),
                           _mm_setzero_si128());
  } else {
    uint64_t words = 0;
    std::memcpy(&words, p, N * sizeof(C));
    v = _mm_unpacklo_epi16(_mm_cvtsi64_si128(int64_t(words)), _mm_setzero_si128());
  }
  return _mm_cvtepi32_ps(v);
}

// Each lane kept to 0..full (NaN gives 0) and then rounded to the nearest whole number, halves
// to even in the processor's default mode; clamping first gives the same as clamping the
// rounded value.
inline TLanes RoundLanes(TLanes v, float full) {
  const __m128 kept = _mm_min_ps(_mm_max_ps(v, _mm_setzero_ps()), _mm_set1_ps(full));
  return _mm_cvtepi32_ps(_mm_cvtps_epi32(kept));
}

// The bilinear weight of a fraction f of 1/256 pixel, 1 - (255 - f) / 255, in single precision.
inline const std::array<float, 256>& FractionWeights() {
  static const std::array<float, 256> weights = [] {
    std::array<float, 256> w{};
    for (int32_t f = 0; f < 256; ++f) w[std::size_t(f)] = 1.0f - float(255 - f) / 255.0f;
    return w;
  }();
  return weights;
}

// The bilinear mix of the four pixels around a source position, weighted wx across and wy
// down, into out. With a weight channel the others are mixed weighted by it; where it comes
// to 0 the others are left as they are.
template <class T>
inline void MixPixel(const typename T::C* p00, const typename T::C* p10, const typename T::C* p01,
                     const typename T::C* p11, float wx, float wy, typename T::C* out) {
  using C = typename T::C;
  constexpr float full = sizeof(C) == 1 ? 255.0f : 65535.0f;
  const TLanes l00 = LoadLanes<C, T::N>(p00), l10 = LoadLanes<C, T::N>(p10);
  const TLanes l01 = LoadLanes<C, T::N>(p01), l11 = LoadLanes<C, T::N>(p11);
  // All channels at once, each lane through the same single-precision steps.
  const float rx = 1 - wx, ry = 1 - wy;
  const auto mix = [=](TLanes v00, TLanes v10, TLanes v01, TLanes v11) {
    return ry * (rx * v00 + wx * v10) + wy * (rx * v01 + wx * v11);
  };
  if constexpr (T::Weight < 0) {
    const TLanes m = RoundLanes(mix(l00, l10, l01, l11), full);
    for (int32_t ch = 0; ch < T::N; ++ch) out[ch] = static_cast<C>(m[ch]);
  } else {
    constexpr int32_t a = T::Weight;
    const float weight = mix(l00, l10, l01, l11)[a];
    // Nearest, halves to even, kept to the channel's range: a mix of channels is at most the
    // channel's full value.
    const double nearest = PaintCoreWarpNearest(double(weight));
    const C kept = nearest > 0 ? static_cast<C>(nearest < double(full) ? nearest : double(full)) : C(0);
    out[a] = kept;
    if (kept == 0) return;
    const TLanes m = RoundLanes(mix(l00 * l00[a], l10 * l10[a], l01 * l01[a], l11 * l11[a]) / weight, full);
    for (int32_t ch = 0; ch < T::N; ++ch)
      if (ch != a) out[ch] = static_cast<C>(m[ch]);
  }
}

// Mixes count pixels into out from their source positions (1/256 pixel, layer coordinates;
// Unmoved pixels are left alone) in the window in, which covers area of the layer. A
// neighbour beyond the window is the nearest edge pixel (no weight channel) or the outside
// value.
template <class P>
void MixScalar(const TPaintCoreBufferView& in, const TRect& area, const TPoint* source, int32_t count, P* out) {
  using T = TPlane<P>;
  using C = typename T::C;
  static_assert(sizeof(P) == T::N * sizeof(C));
  const float* fraction = FractionWeights().data();
  const auto stride = std::size_t(in.Width) * sizeof(P);
  const auto at = [&](int32_t x, int32_t y) -> const C* {
    if constexpr (T::Weight < 0) {
      x = std::clamp(x, area.Left, area.Right - 1);
      y = std::clamp(y, area.Top, area.Bottom - 1);
    } else if (x < area.Left || y < area.Top || x >= area.Right || y >= area.Bottom) {
      return reinterpret_cast<const C*>(&T::Outside);
    }
    return reinterpret_cast<const C*>(in.Pixel(x - area.Left, y - area.Top));
  };
  for (int32_t i = 0; i < count; ++i) {
    const TPoint s = source[i];
    if (s.X == Unmoved) continue;
    const int32_t x0 = s.X >> 8, y0 = s.Y >> 8;
    const C *p00, *p10, *p01, *p11;
    if (x0 >= area.Left && y0 >= area.Top && x0 < area.Right - 1 && y0 < area.Bottom - 1) {
      p00 = reinterpret_cast<const C*>(in.Pixel(x0 - area.Left, y0 - area.Top));
      p10 = p00 + T::N;
      p01 = reinterpret_cast<const C*>(reinterpret_cast<const uint8_t*>(p00) + stride);
      p11 = p01 + T::N;
    } else {
      p00 = at(x0, y0);
      p10 = at(x0 + 1, y0);
      p01 = at(x0, y0 + 1);
      p11 = at(x0 + 1, y0 + 1);
    }
    MixPixel<T>(p00, p10, p01, p11, fraction[s.X & 255], fraction[s.Y & 255], reinterpret_cast<C*>(out + i));
  }
}

using TMixRGBA8Proc = void (*)(const TPaintCoreBufferView& in, const TRect& area, const TPoint* source,
                               int32_t count, TColorRGBA8* out);
// The AVX2 routine of MixScalar<TColorRGBA8>, or nullptr when the CPU lacks AVX2.
TMixRGBA8Proc MixRGBA8Vector();

// The fastest routine for the format.
template <class P>
void Mix(const TPaintCoreBufferView& in, const TRect& area, const TPoint* source, int32_t count, P* out) {
  if constexpr (std::is_same_v<P, TColorRGBA8>) {
    static const TMixRGBA8Proc vector = MixRGBA8Vector();
    if (vector != nullptr) return vector(in, area, source, count, out);
  }
  MixScalar<P>(in, area, source, count, out);
}

}  // namespace PaintCoreWarpRows
