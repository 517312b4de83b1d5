#include "core/bitmap/Core.Bitmap.Scale.Resample.h"

#include "core/Core.TargetClones.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <tuple>

#include <immintrin.h>

// Pixels are read as whole words and sums narrowed by picking the low bytes of their lanes.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr int64_t kNarrowLimit = std::numeric_limits<int32_t>::max();

// The vertical pass's inner loops run over whole window rows, so they vectorise; the
// processor's widest vectors are used where present.
template <class TSum, class T>
void MultiplyRow(TSum* sums, const T* src, int32_t weight, size_t count) {
  for (size_t i = 0; i < count; ++i) sums[i] = static_cast<TSum>(weight) * src[i];
}

template <class TSum, class T>
void MultiplyAddRow(TSum* sums, const T* src, int32_t weight, size_t count) {
  for (size_t i = 0; i < count; ++i) sums[i] += static_cast<TSum>(weight) * src[i];
}

VELMIRA_AVX2_CLONES void MultiplyRow8(int32_t* sums, const uint8_t* src, int32_t weight,
                                                           size_t count) {
  MultiplyRow(sums, src, weight, count);
}

VELMIRA_AVX2_CLONES void MultiplyAddRow8(int32_t* sums, const uint8_t* src, int32_t weight,
                                                              size_t count) {
  MultiplyAddRow(sums, src, weight, count);
}

// Weights that are all non-negative and sum to 256 keep an 8-bit channel's vertical sum
// within 16 bits, so twice as many lanes fit a vector.
VELMIRA_AVX2_CLONES void MultiplyRow8To16(uint16_t* sums, const uint8_t* src, int32_t weight, size_t count) {
  for (size_t i = 0; i < count; ++i) sums[i] = static_cast<uint16_t>(static_cast<uint16_t>(weight) * src[i]);
}

VELMIRA_AVX2_CLONES void MultiplyAddRow8To16(uint16_t* sums, const uint8_t* src, int32_t weight, size_t count) {
  for (size_t i = 0; i < count; ++i) sums[i] = static_cast<uint16_t>(sums[i] + static_cast<uint16_t>(weight) * src[i]);
}

template <class TSum, class T>
void VerticalPass(const TMappingTableEntry& rows, const T* window, const TRect& rect, int channels, TSum* sums) {
  const size_t count = static_cast<size_t>(rect.Width()) * channels;
  for (size_t k = 0; k < rows.size(); ++k) {
    const T* src = window + static_cast<size_t>(rows[k].Position - rect.Top) * count;
    if constexpr (std::is_same_v<TSum, int32_t> && std::is_same_v<T, uint8_t>) {
      if (k == 0) MultiplyRow8(sums, src, rows[k].Weight, count);
      else MultiplyAddRow8(sums, src, rows[k].Weight, count);
    } else if constexpr (std::is_same_v<TSum, uint16_t>) {
      if (k == 0) MultiplyRow8To16(sums, src, rows[k].Weight, count);
      else MultiplyAddRow8To16(sums, src, rows[k].Weight, count);
    } else {
      if (k == 0) MultiplyRow(sums, src, rows[k].Weight, count);
      else MultiplyAddRow(sums, src, rows[k].Weight, count);
    }
  }
}

// The channels of one pixel from the low parts of its lanes. For 8-bit channels in 32-bit
// lanes the low bytes are picked with one shuffle rather than lane by lane.
template <int N, class T, class TTotals>
[[gnu::always_inline]] inline void StorePixel(const TTotals& totals, T* out) {
  using TPixel [[gnu::vector_size(4 * sizeof(T))]] = T;
  TPixel pixel;
  if constexpr (sizeof(T) == 1 && sizeof(totals[0]) == 4) {
    using TBytes [[gnu::vector_size(16)]] = uint8_t;
    const auto bytes = reinterpret_cast<TBytes>(totals);
    pixel = __builtin_shufflevector(bytes, bytes, 0, 4, 8, 12);
  } else {
    pixel = __builtin_convertvector(totals, TPixel);
  }
  std::memcpy(out, &pixel, N * sizeof(T));
}

// Four vertical sums widened to the totals' lanes. 16-bit sums are interleaved with zeros,
// which is one instruction where a conversion takes several.
template <class TSums, class TTotals, class TSum>
[[gnu::always_inline]] inline void LoadSums(const TSum* sums, TTotals& into) {
  if constexpr (std::is_same_v<TSum, uint16_t> && sizeof(TTotals) == 16) {
    using TWords [[gnu::vector_size(16)]] = uint16_t;
    TWords words = {};
    std::memcpy(&words, sums, 4 * sizeof(TSum));
    into = reinterpret_cast<TTotals>(__builtin_shufflevector(words, TWords{}, 0, 8, 1, 9, 2, 10, 3, 11));
  } else {
    TSums s;
    std::memcpy(&s, sums, sizeof(s));
    into = __builtin_convertvector(s, TTotals);
  }
}

// Each destination pixel: its padded list of points over the vertical sums, the channels of a
// pixel in one vector (three-channel sums are padded by one value, so four can be loaded).
// Corrected weights can be negative, so every filter can overshoot the channel range.
// Points is the list length when it is known while compiling (0: points), so that the short
// lists of the sharp filters run without an inner loop.
template <int N, int Points, class T, class TSum, class TAcc>
[[gnu::always_inline]] inline void HorizontalColumns(const TSum* sums, const int32_t* offsets, const int32_t* weights,
                                                     int points, int columns, TAcc limit, T* out) {
  using TSums [[gnu::vector_size(4 * sizeof(TSum))]] = TSum;
  using TTotals [[gnu::vector_size(4 * sizeof(TAcc))]] = TAcc;
  const int count = Points > 0 ? Points : points;
  for (int i = 0; i < columns; ++i, offsets += count, weights += count, out += N) {
    TTotals acc = {};
    for (int k = 0; k < count; ++k) {
      TTotals s;
      LoadSums<TSums>(sums + offsets[k], s);
      acc += static_cast<TAcc>(weights[k]) * s;
    }
    // 16-bit sums come with weights that are never negative: the totals stay in range.
    if constexpr (!std::is_same_v<TSum, uint16_t>) {
      acc = acc < 0 ? 0 : acc;
      acc = acc > limit ? limit : acc;
    }
    acc >>= 16;
    StorePixel<N>(acc, out);
  }
}

template <int N, class T, class TSum, class TAcc>
VELMIRA_AVX2_CLONES void HorizontalPass(const TSum* sums, const int32_t* offsets, const int32_t* weights, int points,
                                        int columns, TAcc limit, T* out) {
  switch (points) {
    case 1: return HorizontalColumns<N, 1>(sums, offsets, weights, points, columns, limit, out);
    case 2: return HorizontalColumns<N, 2>(sums, offsets, weights, points, columns, limit, out);
    case 3: return HorizontalColumns<N, 3>(sums, offsets, weights, points, columns, limit, out);
    case 4: return HorizontalColumns<N, 4>(sums, offsets, weights, points, columns, limit, out);
    default: return HorizontalColumns<N, 0>(sums, offsets, weights, points, columns, limit, out);
  }
}

template <class T, class TSum, class TAcc>
void HorizontalPassGray(const TSum* sums, const int32_t* offsets, const int32_t* weights, int points, int columns,
                        TAcc limit, T* out) {
  for (int i = 0; i < columns; ++i, offsets += points, weights += points) {
    TAcc acc = 0;
    for (int k = 0; k < points; ++k) acc += static_cast<TAcc>(weights[k]) * sums[offsets[k]];
    out[i] = static_cast<T>(std::clamp<TAcc>(acc, 0, limit) >> 16);
  }
}

template <class T, class TSum, class TAcc>
void HorizontalPass(int channels, const TSum* sums, const int32_t* offsets, const int32_t* weights, int points,
                    int columns, TAcc limit, T* out) {
  switch (channels) {
    case 1: return HorizontalPassGray(sums, offsets, weights, points, columns, limit, out);
    case 3: return HorizontalPass<3>(sums, offsets, weights, points, columns, limit, out);
    default: return HorizontalPass<4>(sums, offsets, weights, points, columns, limit, out);
  }
}

// Pixels as whole words (alpha in the top channel, little-endian), so that the loop runs
// without branches in vectors.
template <class TWord>
void FillTransparent(uint8_t* pixels, size_t count, TWord colour) {
  constexpr int alphaShift = sizeof(TWord) * 6;
  for (size_t i = 0; i < count; ++i) {
    TWord p;
    std::memcpy(&p, pixels + i * sizeof(TWord), sizeof(TWord));
    p = (p >> alphaShift) == 0 ? colour : p;
    std::memcpy(pixels + i * sizeof(TWord), &p, sizeof(TWord));
  }
}

VELMIRA_AVX2_CLONES void FillTransparent8(uint8_t* pixels, size_t count) {
  FillTransparent<uint32_t>(pixels, count, 0x00FFFFFFu);
}

VELMIRA_AVX2_CLONES void FillTransparent16(uint8_t* pixels, size_t count) {
  FillTransparent<uint64_t>(pixels, count, 0x0000'8000'8000'8000u);
}

// One source pixel per destination pixel, whole.
template <int Bpp>
void CopyPixels(const uint8_t* src, const int32_t* offsets, int columns, uint8_t* out) {
  for (int i = 0; i < columns; ++i) std::memcpy(out + static_cast<size_t>(i) * Bpp, src + offsets[i], Bpp);
}

// 16-bit vertical sums across, two points a step: their sums are interleaved and each pair is
// multiplied and added in one instruction. That instruction takes signed lanes, so the sums
// are moved down by 32768 (their top bit flipped) and the column's weights times 32768 are
// added back at the start. Weights are never negative and at most 32767 here; the totals
// fit 32 bits.
template <int N, int Pairs>
[[gnu::always_inline]] inline void PairedColumns(const uint16_t* sums, const int32_t* offsets, const int16_t* weights,
                                                 const int32_t* bias, int pairs, int columns, uint8_t* out) {
  const int count = Pairs > 0 ? Pairs : pairs;
  const __m128i flip = _mm_set1_epi16(static_cast<int16_t>(0x8000));
  for (int i = 0; i < columns; ++i, offsets += 2 * count, weights += 8 * count, out += N) {
    __m128i acc = _mm_set1_epi32(bias[i]);
    for (int k = 0; k < count; ++k) {
      const __m128i a = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(sums + offsets[2 * k]));
      const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(sums + offsets[2 * k + 1]));
      const __m128i ab = _mm_xor_si128(_mm_unpacklo_epi16(a, b), flip);
      acc = _mm_add_epi32(acc, _mm_madd_epi16(ab, _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 8 * k))));
    }
    const __m128i words = _mm_packs_epi32(_mm_srli_epi32(acc, 16), _mm_setzero_si128());
    const uint32_t pixel = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
    std::memcpy(out, &pixel, N);
  }
}

template <int N>
VELMIRA_AVX2_CLONES void PairedPass(const uint16_t* sums, const int32_t* offsets, const int16_t* weights,
                                    const int32_t* bias, int pairs, int columns, uint8_t* out) {
  switch (pairs) {
    case 1: return PairedColumns<N, 1>(sums, offsets, weights, bias, pairs, columns, out);
    case 2: return PairedColumns<N, 2>(sums, offsets, weights, bias, pairs, columns, out);
    case 3: return PairedColumns<N, 3>(sums, offsets, weights, bias, pairs, columns, out);
    default: return PairedColumns<N, 0>(sums, offsets, weights, bias, pairs, columns, out);
  }
}

// Window rows resampled across, four destination pixels of four 8-bit channels a step:
// each point's four source pixels are gathered into one vector, widened to 16-bit lanes and
// multiplied by their weights, so the totals never leave 16 bits.
template <int Points>
[[gnu::always_inline]] inline void AcrossGroups(const uint8_t* src, const int32_t* offsets, const uint16_t* weights,
                                                int points, int groups, uint16_t* out) {
  using TPixels [[gnu::vector_size(16)]] = uint32_t;
  using TBytes [[gnu::vector_size(16)]] = uint8_t;
  using TWords [[gnu::vector_size(32)]] = uint16_t;
  const int count = Points > 0 ? Points : points;
  const auto pixelAt = [src](int32_t offset) {
    uint32_t p;
    std::memcpy(&p, src + offset, sizeof(p));
    return p;
  };
  for (int g = 0; g < groups; ++g, offsets += 4 * count, weights += 16 * count, out += 16) {
    TWords acc = {};
    for (int k = 0; k < count; ++k) {
      const TPixels pixels = {pixelAt(offsets[k]), pixelAt(offsets[count + k]), pixelAt(offsets[2 * count + k]),
                              pixelAt(offsets[3 * count + k])};
      TWords w;
      std::memcpy(&w, weights + 16 * k, sizeof(w));
      acc += __builtin_convertvector(reinterpret_cast<TBytes>(pixels), TWords) * w;
    }
    std::memcpy(out, &acc, sizeof(acc));
  }
}

VELMIRA_AVX2_CLONES void AcrossPass(const uint8_t* src, const int32_t* offsets, const uint16_t* weights, int points,
                                    int groups, uint16_t* out) {
  switch (points) {
    case 1: return AcrossGroups<1>(src, offsets, weights, points, groups, out);
    case 2: return AcrossGroups<2>(src, offsets, weights, points, groups, out);
    case 3: return AcrossGroups<3>(src, offsets, weights, points, groups, out);
    default: return AcrossGroups<0>(src, offsets, weights, points, groups, out);
  }
}

// The same, eight destination pixels a step, where the source pixels of every point of the
// eight lie within eight consecutive pixels from Bases (-1 where they do not): those are
// loaded once, and each point picks its pixels among them with one permute.
template <int Points>
[[gnu::target("avx2")]] inline void AcrossEightsAVX2(const uint8_t* src, const int32_t* offsets, const uint16_t* weights,
                                                     const int32_t* bases, const uint8_t* picks, int points, int groups,
                                                     uint16_t* out) {
  const int count = Points > 0 ? Points : points;
  for (int g = 0; g + 2 <= groups; g += 2, offsets += 8 * count, weights += 32 * count, picks += 8 * count, out += 32) {
    const int32_t base = *bases++;
    if (base < 0) {
      AcrossGroups<Points>(src, offsets, weights, points, 2, out);
      continue;
    }
    const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + static_cast<size_t>(base) * 4));
    __m256i lo = _mm256_setzero_si256(), hi = _mm256_setzero_si256();
    for (int k = 0; k < count; ++k) {
      const __m256i pick = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(picks + 8 * k)));
      const __m256i picked = _mm256_permutevar8x32_epi32(pixels, pick);
      const __m256i w0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + 16 * k));
      const __m256i w1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + 16 * (count + k)));
      lo = _mm256_add_epi16(lo, _mm256_mullo_epi16(_mm256_cvtepu8_epi16(_mm256_castsi256_si128(picked)), w0));
      hi = _mm256_add_epi16(hi, _mm256_mullo_epi16(_mm256_cvtepu8_epi16(_mm256_extracti128_si256(picked, 1)), w1));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), lo);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 16), hi);
  }
  if (groups % 2 != 0) AcrossGroups<Points>(src, offsets, weights, points, 1, out);
}

[[gnu::target("avx2")]] void AcrossPassAVX2(const uint8_t* src, const int32_t* offsets, const uint16_t* weights,
                                            const int32_t* bases, const uint8_t* picks, int points, int groups,
                                            uint16_t* out) {
  switch (points) {
    case 1: return AcrossEightsAVX2<1>(src, offsets, weights, bases, picks, points, groups, out);
    case 2: return AcrossEightsAVX2<2>(src, offsets, weights, bases, picks, points, groups, out);
    case 3: return AcrossEightsAVX2<3>(src, offsets, weights, bases, picks, points, groups, out);
    default: return AcrossEightsAVX2<0>(src, offsets, weights, bases, picks, points, groups, out);
  }
}

// The destination row from its resampled window rows: whole rows of lanes, so they vectorise.
VELMIRA_AVX2_CLONES void DownOne(const uint16_t* __restrict a, uint32_t wa, size_t count, uint32_t limit,
                                 uint8_t* __restrict out) {
  for (size_t i = 0; i < count; ++i) out[i] = static_cast<uint8_t>(std::min(wa * a[i], limit) >> 16);
}

VELMIRA_AVX2_CLONES void DownTwo(const uint16_t* __restrict a, uint32_t wa, const uint16_t* __restrict b, uint32_t wb,
                                 size_t count, uint32_t limit, uint8_t* __restrict out) {
  for (size_t i = 0; i < count; ++i) out[i] = static_cast<uint8_t>(std::min(wa * a[i] + wb * b[i], limit) >> 16);
}

// The same with AVX2, sixteen lanes per multiply-add: the rows' values are interleaved, moved
// into signed lanes by flipping their top bit (the weights' sum times 32768 is added back),
// and the saturating packs give the clamp. Both weights are at least 0 and sum to at most
// 32767.
[[gnu::target("avx2")]] inline __m256i DownTwoWords(const uint16_t* a, const uint16_t* b, __m256i weights,
                                                    __m256i bias) {
  const __m256i flip = _mm256_set1_epi16(static_cast<int16_t>(0x8000));
  const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a));
  const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b));
  const __m256i lo = _mm256_madd_epi16(_mm256_xor_si256(_mm256_unpacklo_epi16(x, y), flip), weights);
  const __m256i hi = _mm256_madd_epi16(_mm256_xor_si256(_mm256_unpackhi_epi16(x, y), flip), weights);
  return _mm256_packs_epi32(_mm256_srli_epi32(_mm256_add_epi32(lo, bias), 16),
                            _mm256_srli_epi32(_mm256_add_epi32(hi, bias), 16));
}

[[gnu::target("avx2")]] void DownTwoAVX2(const uint16_t* a, uint32_t wa, const uint16_t* b, uint32_t wb, size_t count,
                                         uint32_t limit, uint8_t* out) {
  const __m256i weights = _mm256_set1_epi32(static_cast<int32_t>(wa | (wb << 16)));
  const __m256i bias = _mm256_set1_epi32(static_cast<int32_t>((wa + wb) * 32768));
  size_t i = 0;
  for (; i + 32 <= count; i += 32) {
    const __m256i bytes = _mm256_permute4x64_epi64(
        _mm256_packus_epi16(DownTwoWords(a + i, b + i, weights, bias), DownTwoWords(a + i + 16, b + i + 16, weights, bias)),
        0xD8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), bytes);
  }
  for (; i < count; ++i) out[i] = static_cast<uint8_t>(std::min(wa * a[i] + wb * b[i], limit) >> 16);
}

// The same in 512-bit vectors, where the processor has them: one fused multiply-add per
// sixteen lanes, the sums starting from the bias.
[[gnu::target("avx512bw,avx512vnni")]] inline __m512i DownTwoWords512(const uint16_t* a, const uint16_t* b,
                                                                      __m512i weights, __m512i bias) {
  const __m512i flip = _mm512_set1_epi16(static_cast<int16_t>(0x8000));
  const __m512i x = _mm512_loadu_si512(a);
  const __m512i y = _mm512_loadu_si512(b);
  const __m512i lo = _mm512_dpwssd_epi32(bias, _mm512_xor_si512(_mm512_unpacklo_epi16(x, y), flip), weights);
  const __m512i hi = _mm512_dpwssd_epi32(bias, _mm512_xor_si512(_mm512_unpackhi_epi16(x, y), flip), weights);
  return _mm512_packs_epi32(_mm512_srli_epi32(lo, 16), _mm512_srli_epi32(hi, 16));
}

[[gnu::target("avx512bw,avx512vnni")]] void DownTwoAVX512(const uint16_t* a, uint32_t wa, const uint16_t* b,
                                                          uint32_t wb, size_t count, uint32_t limit, uint8_t* out) {
  const __m512i weights = _mm512_set1_epi32(static_cast<int32_t>(wa | (wb << 16)));
  const __m512i bias = _mm512_set1_epi32(static_cast<int32_t>((wa + wb) * 32768));
  // The packs interleave the two halves per 128-bit lane; this puts the lanes back in order.
  const __m512i order = _mm512_set_epi64(7, 5, 3, 1, 6, 4, 2, 0);
  size_t i = 0;
  for (; i + 64 <= count; i += 64) {
    const __m512i bytes = _mm512_packus_epi16(DownTwoWords512(a + i, b + i, weights, bias),
                                              DownTwoWords512(a + i + 32, b + i + 32, weights, bias));
    _mm512_storeu_si512(out + i, _mm512_permutexvar_epi64(order, bytes));
  }
  if (i < count) DownTwoAVX2(a + i, wa, b + i, wb, count - i, limit, out + i);
}

VELMIRA_AVX2_CLONES void AddDown(uint32_t* __restrict totals, const uint16_t* __restrict a, uint32_t wa, size_t count,
                                 bool first) {
  if (first)
    for (size_t i = 0; i < count; ++i) totals[i] = wa * a[i];
  else
    for (size_t i = 0; i < count; ++i) totals[i] += wa * a[i];
}

VELMIRA_AVX2_CLONES void StoreDown(const uint32_t* __restrict totals, size_t count, uint32_t limit,
                                   uint8_t* __restrict out) {
  for (size_t i = 0; i < count; ++i) out[i] = static_cast<uint8_t>(std::min(totals[i], limit) >> 16);
}

}  // namespace

bool TResampleChannels::For(TZTKColorFormat format, TResampleChannels& channels) {
  const TZTKColorMode mode = ColorModeOf(format);
  if (mode == TZTKColorMode::None) return false;
  channels.Wide = mode == TZTKColorMode::RGB16;
  channels.Count = BytesPerPixel(format) / (channels.Wide ? 2 : 1);
  channels.Alpha = (format == TZTKColorFormat::RGBA8 || format == TZTKColorFormat::RGBA16) ? 3 : -1;
  return true;
}

TResampleColumns::TResampleColumns(const TMappingTable& table, const TResampleChannels& channels, int left, int right)
    : Left(left), Right(right) {
  const TMappingAxis& ax = table.AxisX();
  std::tie(X0, X1) = ax.PositionRange(left, right);
  if (X0 > X1) return;
  const int width = right - left;
  Points = ax.LongestOf(left, right);
  // Padded to whole fours of columns (weight 0 at the last column's pixels) for the pass
  // across; the other passes read only the piece's own columns.
  Groups = (width + 3) / 4;
  const size_t used = static_cast<size_t>(width) * Points;
  const size_t size = static_cast<size_t>(Groups) * 4 * Points;
  Offsets.resize(size);
  Weights.resize(size);
  for (int c = 0; c < Groups * 4; ++c) {
    const size_t from = static_cast<size_t>(std::min(left + c, right - 1)) * ax.Points;
    const bool padding = c >= width;
    for (int k = 0; k < Points; ++k) {
      Offsets[static_cast<size_t>(c) * Points + k] = (std::clamp(ax.Positions[from + k], X0, X1) - X0) * channels.Count;
      Weights[static_cast<size_t>(c) * Points + k] = padding ? 0 : ax.Weights[from + k];
    }
  }
  AcrossX = ax.LargestMagnitude(left, right);
  NonNegative = ax.NonNegative(left, right);
  Copy = !channels.Wide && Points == 1 &&
         std::all_of(Weights.begin(), Weights.begin() + static_cast<std::ptrdiff_t>(used),
                     [](int32_t w) { return w == 256; });
  AcrossFirst = !channels.Wide && channels.Count == 4 && NonNegative && width > X1 - X0 + 1 &&
                AcrossX * ZTKChannel8Full <= std::numeric_limits<uint16_t>::max();
  Pairs = (Points + 1) / 2;
  PairReady = !AcrossFirst && !channels.Wide && channels.Count >= 3 && NonNegative &&
              AcrossX <= std::numeric_limits<int16_t>::max() && Points > 1;
  if (PairReady) {
    PairOffsets.assign(static_cast<size_t>(width) * Pairs * 2, 0);
    PairWeights.assign(static_cast<size_t>(width) * Pairs * 8, 0);
    Bias.assign(width, 0);
    for (int c = 0; c < width; ++c)
      for (int k = 0; k < Points; ++k) {
        const size_t from = static_cast<size_t>(c) * Points + k;
        const size_t pair = static_cast<size_t>(c) * Pairs + k / 2;
        PairOffsets[pair * 2 + k % 2] = Offsets[from];
        for (int ch = 0; ch < 4; ++ch) PairWeights[pair * 8 + ch * 2 + k % 2] = static_cast<int16_t>(Weights[from]);
        Bias[c] += Weights[from] * 32768;
      }
  }
  if (!AcrossFirst) return;
  Weights16.resize(size * 4);
  for (size_t c = 0; c < size / Points; ++c)
    for (int k = 0; k < Points; ++k)
      std::fill_n(&Weights16[((c / 4 * Points + k) * 4 + c % 4) * 4], 4,
                  static_cast<uint16_t>(Weights[c * Points + k]));
  static const bool avx2 = __builtin_cpu_supports("avx2");
  Eights = avx2;
  if (!Eights) return;
  // Per eight columns: the first of the eight window pixels that all their points read, and
  // each point's pick among them; the last of them must lie in the window's row.
  const int eights = Groups / 2, windowWidth = X1 - X0 + 1;
  Bases.resize(eights);
  Picks.resize(static_cast<size_t>(eights) * Points * 8);
  for (int g = 0; g < eights; ++g) {
    const auto first = Offsets.begin() + static_cast<std::ptrdiff_t>(g) * 8 * Points;
    const auto [lo, hi] = std::minmax_element(first, first + 8 * Points);
    const int base = std::min(*lo / 4, windowWidth - 8);
    const bool fits = base >= 0 && *hi / 4 - base < 8;
    Bases[g] = fits ? base : -1;
    for (int c = 0; fits && c < 8; ++c)
      for (int k = 0; k < Points; ++k)
        Picks[(static_cast<size_t>(g) * Points + k) * 8 + c] = static_cast<uint8_t>(first[c * Points + k] / 4 - base);
  }
}

TResamplePiece::TResamplePiece(const TMappingTable& table, const TResampleChannels& channels, const TRect& piece)
    : TResamplePiece(table, channels, piece,
                     std::make_unique<TResampleColumns>(table, channels, piece.Left, piece.Right)) {}

TResamplePiece::TResamplePiece(const TMappingTable& table, const TResampleChannels& channels, const TRect& piece,
                               const TResampleColumns& columns)
    : TResamplePiece(table, channels, piece, nullptr, &columns) {}

TResamplePiece::TResamplePiece(const TMappingTable& table, const TResampleChannels& channels, const TRect& piece,
                               std::unique_ptr<TResampleColumns> own, const TResampleColumns* shared)
    : FTable(table), FChannels(channels), FPiece(piece), FOwnColumns(std::move(own)),
      FCols(shared ? *shared : *FOwnColumns) {
  const TMappingAxis& ay = table.AxisY();
  const auto [y0, y1] = ay.PositionRange(piece.Top, piece.Bottom);
  if (FCols.X0 > FCols.X1 || y0 > y1) return;
  FWindow = {FCols.X0, y0, FCols.X1 + 1, y1 + 1};

  const int64_t full = channels.Wide ? ZTKChannel16Full : ZTKChannel8Full;
  const int64_t sumBound = ay.LargestMagnitude(piece.Top, piece.Bottom) * full;
  const int64_t totalBound = FCols.AcrossX * sumBound;
  const bool nonNegative = ay.NonNegative(piece.Top, piece.Bottom) && FCols.NonNegative;
  FNarrow = (channels.Wide ? sumBound : totalBound) <= kNarrowLimit;
  FShort = FNarrow && !channels.Wide && sumBound <= std::numeric_limits<uint16_t>::max() && nonNegative;
  FColumnsFirst = FCols.AcrossFirst && nonNegative && totalBound <= kNarrowLimit;
  // The columns are ready for pairs wherever they are not for the pass across first, and the
  // latter fails only where the sums are not short.
  FPaired = FShort && FCols.PairReady;
  if (FColumnsFirst) {
    FColumnsDone.assign(FWindow.Height(), 0);
    FTotals.resize(static_cast<size_t>(piece.Width()) * 4);
    return;
  }
  const size_t sumsSize = static_cast<size_t>(FWindow.Width()) * channels.Count + 1;
  if (FShort) FSums16.resize(sumsSize);
  else if (FNarrow) FSums32.resize(sumsSize);
  else FSums64.resize(sumsSize);
}

void TResamplePiece::PrepareWindow(uint8_t* window) const {
  if (FChannels.Alpha < 0) return;
  const size_t count = static_cast<size_t>(FWindow.Width()) * FWindow.Height();
  if (FChannels.Wide) FillTransparent16(window, count);
  else FillTransparent8(window, count);
}

template <class T, class TSum, class TAcc>
void TResamplePiece::Run(const uint8_t* window, int row, std::span<const TResampleRowPart> parts,
                         std::vector<TSum>& sums) {
  VerticalPass(FTable.ValuesY()[row], reinterpret_cast<const T*>(window), FWindow, FChannels.Count, sums.data());
  const TAcc limit = static_cast<TAcc>(FChannels.Wide ? ZTKChannel16Full : ZTKChannel8Full) << 16;
  for (const TResampleRowPart& part : parts) {
    const size_t at = static_cast<size_t>(part.From) * FCols.Points;
    HorizontalPass<T, TSum, TAcc>(FChannels.Count, sums.data(), FCols.Offsets.data() + at, FCols.Weights.data() + at,
                                  FCols.Points,
                                  part.To - part.From, limit, reinterpret_cast<T*>(part.Out));
  }
}

const uint16_t* TResamplePiece::ColumnsOf(const uint8_t* window, int y) {
  const int at = y - FWindow.Top;
  // Not cleared: a row is written whole before it is read.
  if (!FColumns) FColumns.reset(new uint16_t[static_cast<size_t>(FWindow.Height()) * FCols.Groups * 16]);
  uint16_t* columns = &FColumns[static_cast<size_t>(at) * FCols.Groups * 16];
  if (!FColumnsDone[at]) {
    const uint8_t* src = window + static_cast<size_t>(at) * FWindow.Width() * 4;
    if (FCols.Eights)
      AcrossPassAVX2(src, FCols.Offsets.data(), FCols.Weights16.data(), FCols.Bases.data(), FCols.Picks.data(),
                     FCols.Points, FCols.Groups, columns);
    else
      AcrossPass(src, FCols.Offsets.data(), FCols.Weights16.data(), FCols.Points, FCols.Groups, columns);
    FColumnsDone[at] = 1;
  }
  return columns;
}

void TResamplePiece::ResampleRow(const uint8_t* window, int row, uint8_t* out) {
  const TResampleRowPart whole{0, static_cast<int>(FPiece.Width()), out};
  ResampleRow(window, row, std::span(&whole, 1));
}

void TResamplePiece::ResampleRow(const uint8_t* window, int row, std::span<const TResampleRowPart> parts) {
  if (FWindow.Width() <= 0) return;
  const TMappingTableEntry& rows = FTable.ValuesY()[row];
  if (FColumnsFirst && !(FCols.Copy && rows.size() == 1 && rows[0].Weight == 256)) {
    const uint32_t limit = uint32_t{ZTKChannel8Full} << 16;
    static const bool avx2 = __builtin_cpu_supports("avx2");
    static const bool avx512 = __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vnni");
    const bool twoAVX2 =
        rows.size() == 2 && avx2 && rows[0].Weight + rows[1].Weight <= std::numeric_limits<int16_t>::max();
    const uint16_t* a = ColumnsOf(window, rows[0].Position);
    const uint16_t* b = rows.size() >= 2 ? ColumnsOf(window, rows[1].Position) : nullptr;
    for (size_t k = 2; k < rows.size(); ++k) ColumnsOf(window, rows[k].Position);
    for (const TResampleRowPart& part : parts) {
      const size_t from = static_cast<size_t>(part.From) * 4, count = static_cast<size_t>(part.To - part.From) * 4;
      if (rows.size() == 1) {
        DownOne(a + from, rows[0].Weight, count, limit, part.Out);
      } else if (twoAVX2 && avx512) {
        DownTwoAVX512(a + from, rows[0].Weight, b + from, rows[1].Weight, count, limit, part.Out);
      } else if (twoAVX2) {
        DownTwoAVX2(a + from, rows[0].Weight, b + from, rows[1].Weight, count, limit, part.Out);
      } else if (rows.size() == 2) {
        DownTwo(a + from, rows[0].Weight, b + from, rows[1].Weight, count, limit, part.Out);
      } else {
        for (size_t k = 0; k < rows.size(); ++k)
          AddDown(FTotals.data(), ColumnsOf(window, rows[k].Position) + from, rows[k].Weight, count, k == 0);
        StoreDown(FTotals.data(), count, limit, part.Out);
      }
    }
    return;
  }
  if (FCols.Copy && rows.size() == 1 && rows[0].Weight == 256) {
    // Enlarging rows repeat source rows: the row picked last is copied whole.
    const int bpp = FChannels.Count;
    if (rows[0].Position != FCopiedRow) {
      const uint8_t* src =
          window + static_cast<size_t>(rows[0].Position - FWindow.Top) * FWindow.Width() * FChannels.Count;
      FCopied.resize(static_cast<size_t>(FPiece.Width()) * bpp);
      switch (FChannels.Count) {
        case 1: CopyPixels<1>(src, FCols.Offsets.data(), FPiece.Width(), FCopied.data()); break;
        case 3: CopyPixels<3>(src, FCols.Offsets.data(), FPiece.Width(), FCopied.data()); break;
        default: CopyPixels<4>(src, FCols.Offsets.data(), FPiece.Width(), FCopied.data()); break;
      }
      FCopiedRow = rows[0].Position;
    }
    for (const TResampleRowPart& part : parts)
      std::memcpy(part.Out, FCopied.data() + static_cast<size_t>(part.From) * bpp,
                  static_cast<size_t>(part.To - part.From) * bpp);
    return;
  }
  if (FChannels.Wide) {
    if (FNarrow) Run<uint16_t, int32_t, int64_t>(window, row, parts, FSums32);
    else Run<uint16_t, int64_t, int64_t>(window, row, parts, FSums64);
  } else if (FPaired) {
    VerticalPass(rows, window, FWindow, FChannels.Count, FSums16.data());
    for (const TResampleRowPart& part : parts) {
      const size_t c = static_cast<size_t>(part.From);
      const int32_t* offsets = FCols.PairOffsets.data() + c * FCols.Pairs * 2;
      const int16_t* weights = FCols.PairWeights.data() + c * FCols.Pairs * 8;
      if (FChannels.Count == 3)
        PairedPass<3>(FSums16.data(), offsets, weights, FCols.Bias.data() + c, FCols.Pairs, part.To - part.From,
                      part.Out);
      else
        PairedPass<4>(FSums16.data(), offsets, weights, FCols.Bias.data() + c, FCols.Pairs, part.To - part.From,
                      part.Out);
    }
  } else if (FShort) {
    Run<uint8_t, uint16_t, int32_t>(window, row, parts, FSums16);
  } else if (FNarrow) {
    Run<uint8_t, int32_t, int32_t>(window, row, parts, FSums32);
  } else {
    Run<uint8_t, int64_t, int64_t>(window, row, parts, FSums64);
  }
}
