/*
 * Halves a block of pixels in both directions by handing each 2 x 2 quad of source pixels to a
 * small routine that writes one output pixel. ReduceBlock turns the pixel size into a channel type
 * and count, Reduce picks the routine for the kind, and ForEachQuad walks the block. The channel
 * traits keep the alpha weighting in integers, so that a shift replaces the division.
 */
#include "engine/ZTK.TileReduction.h"

#include <algorithm>
#include <cstring>

namespace {

// Channel traits: the type, the full value and the shift that divides a sum of four
// alpha-weighted channels by four times full.
struct TChannels8 {
  using T = uint8_t;
  static constexpr uint64_t Full = 255;
  // (Σ (alpha + 1)·c) >> 10: alpha + 1 maps 255 onto 256.
  static constexpr uint64_t Weight(uint64_t alpha) { return alpha + 1; }
  static constexpr int PremultShift = 10;
};

// Full is 2 to the 15th here, so alpha needs no adjustment: four full pixels sum to 2 to the 32nd,
// and shifting by 15 + 2 bits gives 32768 again. That sum needs the 64-bit type.
struct TChannels16 {
  using T = uint16_t;
  static constexpr uint64_t Full = 32768;
  static constexpr uint64_t Weight(uint64_t alpha) { return alpha; }
  static constexpr int PremultShift = 17;
};

// The four source pixels of output pixel (l, k) and where it goes.
template <class C, int N>
struct TQuad {
  const typename C::T *A, *B, *Cc, *D;
  typename C::T* Out;
};

// An odd last column or row is dropped: a width of 5 gives 2 output pixels. Source rows follow
// each other without gaps, while dstStride counts bytes and is therefore added before the cast to
// T.
template <class C, int N, class Reduce>
void ForEachQuad(const uint8_t* src, int32_t srcWidth, int32_t srcHeight, uint8_t* dst, int32_t dstStride,
                 Reduce reduce) {
  using T = typename C::T;
  const auto* pixels = reinterpret_cast<const T*>(src);
  for (int32_t k = 0; k < srcHeight / 2; ++k) {
    const T* row0 = pixels + std::size_t(2 * k) * srcWidth * N;
    const T* row1 = row0 + std::size_t(srcWidth) * N;
    T* out = reinterpret_cast<T*>(dst + std::size_t(k) * dstStride);
    for (int32_t l = 0; l < srcWidth / 2; ++l) {
      const int32_t x = 2 * l * N;
      reduce(TQuad<C, N>{row0 + x, row0 + x + N, row1 + x, row1 + x + N, out + l * N});
    }
  }
}

template <class C, int N>
void AverageChannels(const TQuad<C, N>& q) {
  for (int c = 0; c < N; ++c) {
    // Adding 2 before the shift rounds to nearest: 1, 2, 2, 2 sum to 7 and give 2, not 1.
    const uint32_t sum = uint32_t(q.A[c]) + q.B[c] + q.Cc[c] + q.D[c];
    q.Out[c] = static_cast<typename C::T>((sum + 2) >> 2);
  }
}

// RGBA averaged premultiplied by alpha: transparent quads give (0, 0, 0, 0), opaque quads
// plain averages.
template <class C>
void AveragePremultiplied(const TQuad<C, 4>& q) {
  using T = typename C::T;
  const T* px[4] = {q.A, q.B, q.Cc, q.D};
  // Out-of-range 16-bit channels of damaged pixels read as full.
  const auto at = [&px](int p, int c) { return std::min<uint64_t>(px[p][c], C::Full); };
  const uint64_t f = at(0, 3) + at(1, 3) + at(2, 3) + at(3, 3);
  if (f == 0) {
    std::fill(q.Out, q.Out + 4, T(0));
    return;
  }
  // Opaque quads take the rounding average, because the weighted sum below truncates: 8-bit 1, 2,
  // 2, 2 would come out as 1.
  if (f == 4 * C::Full) {
    AverageChannels<C, 4>(q);
    return;
  }
  // Two opaque 8-bit pixels of 200 beside two transparent black ones give 2 * 256 * 200 >> 10 =
  // 100, with alpha (510 + 2) >> 2 = 128.
  for (int c = 0; c < 3; ++c) {
    uint64_t sum = 0;
    for (int p = 0; p < 4; ++p) sum += C::Weight(at(p, 3)) * at(p, c);
    q.Out[c] = static_cast<T>(sum >> C::PremultShift);
  }
  q.Out[3] = static_cast<T>((f + 2) >> 2);
}

template <class C, int N>
void Reduce(TZTKReduction kind, const uint8_t* src, int32_t w, int32_t h, uint8_t* dst, int32_t stride) {
  // Decided at compile time, since AveragePremultiplied accepts four-channel quads only.
  if constexpr (N == 4) {
    if (kind == TZTKReduction::Linear) {
      ForEachQuad<C, 4>(src, w, h, dst, stride,
                        [](const TQuad<C, 4>& q) { std::memcpy(q.Out, q.A, sizeof(typename C::T) * 4); });
      return;
    }
    if (kind == TZTKReduction::AverageFirst) {
      ForEachQuad<C, 4>(src, w, h, dst, stride, &AveragePremultiplied<C>);
      return;
    }
  }
  ForEachQuad<C, N>(src, w, h, dst, stride, &AverageChannels<C, N>);
}

}  // namespace

void ReduceBlock(TZTKReduction kind, int32_t bpp, const uint8_t* src, int32_t srcWidth, int32_t srcHeight,
                 uint8_t* dst, int32_t dstStride) {
  switch (bpp) {
    case 1: return Reduce<TChannels8, 1>(kind, src, srcWidth, srcHeight, dst, dstStride);
    case 3: return Reduce<TChannels8, 3>(kind, src, srcWidth, srcHeight, dst, dstStride);
    case 4: return Reduce<TChannels8, 4>(kind, src, srcWidth, srcHeight, dst, dstStride);
    case 2: return Reduce<TChannels16, 1>(kind, src, srcWidth, srcHeight, dst, dstStride);
    case 6: return Reduce<TChannels16, 3>(kind, src, srcWidth, srcHeight, dst, dstStride);
    case 8: return Reduce<TChannels16, 4>(kind, src, srcWidth, srcHeight, dst, dstStride);
    default: return;
  }
}
