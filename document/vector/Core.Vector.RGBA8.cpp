#include "document/vector/Core.Vector.RGBA8.h"

#include <immintrin.h>

namespace {

using TBase = agg::pixfmt_bgra32_plain;

// AGG's rgba8 arithmetic on eight 32-bit lanes: multiply(a, b) = ((t >> 8) + t) >> 8 with
// t = a·b + 128.
[[gnu::target("avx2")]] inline __m256i Multiply8(__m256i a, __m256i b) {
  const __m256i t = _mm256_add_epi32(_mm256_mullo_epi32(a, b), _mm256_set1_epi32(128));
  return _mm256_srli_epi32(_mm256_add_epi32(_mm256_srli_epi32(t, 8), t), 8);
}

// lerp(p, q, a) = p + (((t >> 8) + t) >> 8) with t = (q − p)·a + 128 − (p > q), signed.
[[gnu::target("avx2")]] inline __m256i Lerp8(__m256i p, __m256i q, __m256i a) {
  const __m256i greater = _mm256_cmpgt_epi32(p, q);  // −1 where p > q
  const __m256i t = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(q, p), a),
                                                      _mm256_set1_epi32(128)),
                                     greater);
  const __m256i step = _mm256_srai_epi32(_mm256_add_epi32(_mm256_srai_epi32(t, 8), t), 8);
  return _mm256_and_si256(_mm256_add_epi32(p, step), _mm256_set1_epi32(0xFF));
}

// Blends the colour over eight opaque pixels with their covers, as the plain blender does:
// the colour stays opaque (prelerp(255, a, a) = 255, and demultiplying by 255 changes
// nothing), each channel becomes lerp(p, c, multiply(alpha, cover)), and an opaque colour at
// full cover is copied.
[[gnu::target("avx2")]] void BlendOpaque8(agg::int8u* pixels, const agg::rgba8& c, const agg::int8u* covers) {
  const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels));
  const __m256i cover = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(covers)));
  const __m256i alpha = Multiply8(_mm256_set1_epi32(c.a), cover);
  const __m256i mask = _mm256_set1_epi32(0xFF);
  const __m256i b = Lerp8(_mm256_and_si256(p, mask), _mm256_set1_epi32(c.b), alpha);
  const __m256i g = Lerp8(_mm256_and_si256(_mm256_srli_epi32(p, 8), mask), _mm256_set1_epi32(c.g), alpha);
  const __m256i r = Lerp8(_mm256_and_si256(_mm256_srli_epi32(p, 16), mask), _mm256_set1_epi32(c.r), alpha);
  __m256i blended = _mm256_or_si256(_mm256_or_si256(b, _mm256_slli_epi32(g, 8)),
                                    _mm256_or_si256(_mm256_slli_epi32(r, 16), _mm256_set1_epi32(int(0xFF000000))));
  if (c.a == 255) {
    const __m256i colour = _mm256_set1_epi32(int(0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b));
    blended = _mm256_blendv_epi8(blended, colour, _mm256_cmpeq_epi32(cover, mask));
  }
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels), blended);
}

[[gnu::target("avx2")]] bool AllOpaque8(const agg::int8u* pixels) {
  const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels));
  const __m256i alpha = _mm256_set1_epi32(int(0xFF000000));
  return _mm256_testc_si256(p, alpha);
}

const bool HasAVX2 = __builtin_cpu_supports("avx2");

}  // namespace

void TVectorPixelFormatRGBA8::blend_solid_hspan(int x, int y, unsigned len, const color_type& c,
                                                const agg::int8u* covers) {
  if (c.is_transparent()) return;
  unsigned done = 0;
  if (HasAVX2) {
    agg::int8u* row = row_ptr(y) + std::ptrdiff_t(x) * pix_width;
    for (; done + 8 <= len; done += 8) {
      agg::int8u* pixels = row + std::ptrdiff_t(done) * pix_width;
      if (AllOpaque8(pixels))
        BlendOpaque8(pixels, c, covers + done);
      else
        TBase::blend_solid_hspan(x + int(done), y, 8, c, covers + done);
    }
  }
  if (done < len) TBase::blend_solid_hspan(x + int(done), y, len - done, c, covers + done);
}
