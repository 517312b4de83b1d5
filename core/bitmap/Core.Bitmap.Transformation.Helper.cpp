#include "core/bitmap/Core.Bitmap.Transformation.Helper.h"

#include "core/bitmap/Core.Bitmap.Transformation.Sampling.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/tiles/ZTK.TileManager.h"

#include <immintrin.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();

// The whole pixels of the accepted positions so far, both sides inclusive.
struct TAccepted {
  int32_t Left = kMax, Top = kMax, Right = kMin, Bottom = kMin;
};

// The positions of one row that lie inside the inclusive Clip, (-1, -1) for the others, with
// Accepted widened by the first; eight at a time, answering how many it did.
template <int Shift>
[[gnu::target("avx2")]] int32_t ClipRowAVX2(const int32_t* xs, const int32_t* ys, int32_t count, const TRect& clip,
                                            TPoint* points, TAccepted& accepted) {
  const __m256i left = _mm256_set1_epi32(clip.Left), right = _mm256_set1_epi32(clip.Right);
  const __m256i top = _mm256_set1_epi32(clip.Top), bottom = _mm256_set1_epi32(clip.Bottom);
  const __m256i highest = _mm256_set1_epi32(kMax), lowest = _mm256_set1_epi32(kMin);
  __m256i minX = highest, minY = highest, maxX = lowest, maxY = lowest;
  int32_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(xs + i));
    const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ys + i));
    const __m256i px = _mm256_srai_epi32(x, Shift), py = _mm256_srai_epi32(y, Shift);
    const __m256i outside =
        _mm256_or_si256(_mm256_or_si256(_mm256_cmpgt_epi32(left, px), _mm256_cmpgt_epi32(px, right)),
                        _mm256_or_si256(_mm256_cmpgt_epi32(top, py), _mm256_cmpgt_epi32(py, bottom)));
    const __m256i ox = _mm256_or_si256(x, outside), oy = _mm256_or_si256(y, outside);
    const __m256i lo = _mm256_unpacklo_epi32(ox, oy), hi = _mm256_unpackhi_epi32(ox, oy);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(points + i), _mm256_permute2x128_si256(lo, hi, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(points + i + 4), _mm256_permute2x128_si256(lo, hi, 0x31));
    minX = _mm256_min_epi32(minX, _mm256_blendv_epi8(px, highest, outside));
    minY = _mm256_min_epi32(minY, _mm256_blendv_epi8(py, highest, outside));
    maxX = _mm256_max_epi32(maxX, _mm256_blendv_epi8(px, lowest, outside));
    maxY = _mm256_max_epi32(maxY, _mm256_blendv_epi8(py, lowest, outside));
  }
  alignas(32) int32_t lanes[4][8];
  for (const auto& [v, lane] : {std::pair{minX, lanes[0]}, {minY, lanes[1]}, {maxX, lanes[2]}, {maxY, lanes[3]}})
    _mm256_store_si256(reinterpret_cast<__m256i*>(lane), v);
  accepted = {std::min(accepted.Left, *std::min_element(lanes[0], lanes[0] + 8)),
              std::min(accepted.Top, *std::min_element(lanes[1], lanes[1] + 8)),
              std::max(accepted.Right, *std::max_element(lanes[2], lanes[2] + 8)),
              std::max(accepted.Bottom, *std::max_element(lanes[3], lanes[3] + 8))};
  return i;
}

template <int Shift>
void ClipRow(const int32_t* xs, const int32_t* ys, int32_t count, const TRect& clip, TPoint* points,
             TAccepted& accepted) {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  for (int32_t i = avx2 ? ClipRowAVX2<Shift>(xs, ys, count, clip, points, accepted) : 0; i < count; ++i) {
    const int32_t px = xs[i] >> Shift, py = ys[i] >> Shift;
    if (px < clip.Left || px > clip.Right || py < clip.Top || py > clip.Bottom) {
      points[i] = {-1, -1};
      continue;
    }
    points[i] = {xs[i], ys[i]};
    accepted = {std::min(accepted.Left, px), std::min(accepted.Top, py), std::max(accepted.Right, px),
                std::max(accepted.Bottom, py)};
  }
}

// Rows(visit) hands the source positions of the destination pixels of DstRect to
// visit(y, xs, ys), row by row from the top.
template <int Shift, class Rows>
void Fill(TPointBuffer& buffer, const TRect& srcClip, const TRect& dstRect, Rows rows, TRect& bounds) {
  const int32_t width = dstRect.Width() + 1;
  buffer.Create(width * (dstRect.Height() + 1));
  TAccepted accepted;
  rows([&](int32_t y, const int32_t* xs, const int32_t* ys) {
    ClipRow<Shift>(xs, ys, width, srcClip, buffer.Data() + static_cast<size_t>(y - dstRect.Top) * width, accepted);
  });
  bounds = {accepted.Left, accepted.Top, accepted.Right == kMin ? kMin : accepted.Right + 1,
            accepted.Bottom == kMin ? kMin : accepted.Bottom + 1};
}

// An affine mapping rounds a sum in 1/4096 pixel, which grows by the same amount from one
// pixel to the next along a row and down a column, down to 1/256. Sixteen pixels further on
// the sum has grown by a multiple of 16, and the rounded position by exactly that multiple
// over 16: the positions repeat sixteen pixels on, shifted by a whole step.
constexpr int32_t kPeriod = 16;

// Whether the count values from First, moved by up to Periods steps, stay strictly inside
// the 32-bit range: then none of them is, or would be, a saturated position.
bool StepsFit(const int32_t* first, int32_t count, int64_t step, int64_t periods) {
  int32_t low = kMax, high = kMin;
  for (int32_t i = 0; i < count; ++i) {
    low = std::min(low, first[i]);
    high = std::max(high, first[i]);
  }
  const int64_t far = periods * step;
  return low > kMin && high < kMax && low + far > kMin && high + far < kMax;
}

// Transform256 of count pixels from (x, y) rightwards: a period and one more pixel through
// the mapping, the rest stepped.
void Row256(const TZTKTransformation& t, bool affine, int32_t x, int32_t y, int32_t count, int32_t* xs, int32_t* ys) {
  int32_t i = 0;
  for (; i < (affine ? std::min(count, kPeriod + 1) : count); ++i) t.Transform256(x + i, y, xs[i], ys[i]);
  if (i == count) return;
  const int64_t stepX = int64_t(xs[kPeriod]) - xs[0], stepY = int64_t(ys[kPeriod]) - ys[0];
  const int64_t periods = (count - 1) / kPeriod;
  if (!StepsFit(xs, kPeriod + 1, stepX, periods) || !StepsFit(ys, kPeriod + 1, stepY, periods)) {
    for (; i < count; ++i) t.Transform256(x + i, y, xs[i], ys[i]);
    return;
  }
  const int32_t dx = static_cast<int32_t>(stepX), dy = static_cast<int32_t>(stepY);
  for (; i < count; ++i) {
    xs[i] = xs[i - kPeriod] + dx;
    ys[i] = ys[i - kPeriod] + dy;
  }
}

// Transform256 of the pixels of the inclusive Rect for Fill: the first period of rows by
// Row256, every later row the one a period above it stepped down.
template <class Visit>
void Rows256(const TZTKTransformation& t, const TRect& rect, Visit visit) {
  const int32_t width = rect.Width() + 1, height = rect.Height() + 1;
  if (width <= 0) return;
  const bool affine = dynamic_cast<const TZTKAffineTransformation*>(&t) != nullptr;
  // The last period of rows, each in the slot of its row number modulo the period.
  std::vector<int32_t> xs(static_cast<size_t>(kPeriod) * width), ys(xs.size());
  bool stepping = false;
  int32_t dx = 0, dy = 0;
  for (int32_t r = 0; r < height; ++r) {
    int32_t* rowX = xs.data() + static_cast<size_t>(r % kPeriod) * width;
    int32_t* rowY = ys.data() + static_cast<size_t>(r % kPeriod) * width;
    if (r == kPeriod && affine) {
      int32_t x, y;
      t.Transform256(rect.Left, rect.Top + r, x, y);
      const int64_t stepX = int64_t(x) - rowX[0], stepY = int64_t(y) - rowY[0];
      const int64_t periods = (height - 1) / kPeriod;
      const int32_t count = kPeriod * width;
      stepping = StepsFit(xs.data(), count, stepX, periods) && StepsFit(ys.data(), count, stepY, periods);
      dx = static_cast<int32_t>(stepX);
      dy = static_cast<int32_t>(stepY);
    }
    if (stepping) {
      for (int32_t i = 0; i < width; ++i) {
        rowX[i] += dx;
        rowY[i] += dy;
      }
    } else {
      Row256(t, affine, rect.Left, rect.Top + r, width, rowX, rowY);
    }
    visit(rect.Top + r, rowX, rowY);
  }
}

// Whole positions from 24.8 ones for Rows. A 24.8 position of a half pixel leaves open which
// way the sum rounds to whole pixels, and a saturated one hides the sum: those are open.
bool Open256(int32_t v) { return (v & 255) == 128 || v == kMin || v == kMax; }

// The whole position (halves up) of each of count 24.8 positions, eight at a time; the indices
// of pixels with an open position go to Open, their count is the answer.
[[gnu::target("avx2")]] int32_t WholeRowAVX2(const int32_t* xs256, const int32_t* ys256, int32_t count, int32_t* xs,
                                             int32_t* ys, int32_t* open) {
  const __m256i fraction = _mm256_set1_epi32(255), half = _mm256_set1_epi32(128);
  const __m256i lowest = _mm256_set1_epi32(kMin), highest = _mm256_set1_epi32(kMax);
  int32_t opened = 0, i = 0;
  for (; i + 8 <= count; i += 8) {
    __m256i any = _mm256_setzero_si256();
    for (auto [from, to] : {std::pair{xs256, xs}, {ys256, ys}}) {
      const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
      const __m256i low = _mm256_and_si256(v, fraction);
      any = _mm256_or_si256(any, _mm256_or_si256(_mm256_cmpeq_epi32(low, half),
                                                 _mm256_or_si256(_mm256_cmpeq_epi32(v, lowest),
                                                                 _mm256_cmpeq_epi32(v, highest))));
      // (v + 128) >> 8 without the sum overflowing.
      const __m256i up = _mm256_srli_epi32(_mm256_add_epi32(low, half), 8);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), _mm256_add_epi32(_mm256_srai_epi32(v, 8), up));
    }
    for (int mask = _mm256_movemask_ps(_mm256_castsi256_ps(any)); mask != 0; mask &= mask - 1)
      open[opened++] = i + __builtin_ctz(mask);
  }
  for (; i < count; ++i) {
    if (Open256(xs256[i]) || Open256(ys256[i])) open[opened++] = i;
    xs[i] = static_cast<int32_t>((int64_t(xs256[i]) + 128) >> 8);
    ys[i] = static_cast<int32_t>((int64_t(ys256[i]) + 128) >> 8);
  }
  return opened;
}

// Whole-pixel positions, for Fill, of the pixels of the inclusive Rect. An affine mapping
// rounds the same sum in 1/4096 pixel to whole pixels, exact halves downwards, as it rounds to
// 1/256, so its whole positions follow from the stepped 24.8 ones where they are not open;
// open ones, and other mappings, take the mapping's own. Without AVX2, the mapping's rows.
template <class Visit>
void Rows(const TZTKTransformation& t, const TRect& rect, Visit visit) {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  const int32_t width = int32_t(std::max<int64_t>(rect.Width() + 1, 0));
  std::vector<int32_t> xs(width), ys(width), open(width);
  if (!avx2 || dynamic_cast<const TZTKAffineTransformation*>(&t) == nullptr) {
    for (int32_t y = rect.Top; y <= rect.Bottom; ++y) {
      t.TransformRow(rect.Left, y, width, xs.data(), ys.data());
      visit(y, xs.data(), ys.data());
    }
    return;
  }
  Rows256(t, rect, [&](int32_t y, const int32_t* xs256, const int32_t* ys256) {
    const int32_t opened = WholeRowAVX2(xs256, ys256, width, xs.data(), ys.data(), open.data());
    for (int32_t k = 0; k < opened; ++k) t.Transform(rect.Left + open[k], y, xs[open[k]], ys[open[k]]);
    visit(y, xs.data(), ys.data());
  });
}

}  // namespace

void TBitmapTransformationHelper::CreatePointBuffer(TPointBuffer& buffer, const TRect& srcClip, const TRect& dstRect,
                                                    const TZTKTransformation& transformation, TRect& bounds) {
  Fill<0>(buffer, srcClip, dstRect, [&](auto visit) { Rows(transformation, dstRect, visit); }, bounds);
}

void TBitmapTransformationHelper::CreatePointBuffer256(TPointBuffer& buffer, const TRect& srcClip,
                                                       const TRect& dstRect, const TZTKTransformation& transformation,
                                                       TRect& bounds) {
  Fill<8>(buffer, srcClip, dstRect, [&](auto visit) { Rows256(transformation, dstRect, visit); }, bounds);
}

namespace {

template <class T>
T As(const uint8_t* bytes) {
  T v;
  std::memcpy(&v, bytes, sizeof(T));
  return v;
}

// Both sides inclusive; empty (0, 0, 0, 0) when a right lies below a left.
TRect IntersectInclusive(const TRect& a, const TRect& b) {
  const TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                std::min(a.Bottom, b.Bottom)};
  return (r.Right < r.Left || r.Bottom < r.Top) ? TRect{} : r;
}

// Grows the window twice by one pixel on each side while that side stays inside the source.
TRect GrowWindow(TRect b, const TZTKBitmap& src) {
  for (int i = 0; i < 2; ++i) {
    if (b.Left > 0) --b.Left;
    if (b.Top > 0) --b.Top;
    if (b.Right < src.Width()) ++b.Right;
    if (b.Bottom < src.Height()) ++b.Bottom;
  }
  return b;
}

}  // namespace

void TBitmapTransformationHelper::FillColor(TZTKBitmap& bitmap, const TRect& rect, const TBitmapTransformColor& color) {
  if (!color.Valid() || color.Bpp() != bitmap.Bpp()) return;
  TZTKBitmapHelper helper(bitmap);
  const uint8_t* v = color.Value();
  const int32_t x1 = rect.Left, y1 = rect.Top, x2 = rect.Right + 1, y2 = rect.Bottom + 1;
  switch (bitmap.ColorFormat()) {
    case TZTKColorFormat::Gray8: return helper.FillRect(x1, y1, x2, y2, As<TColorGray8>(v));
    case TZTKColorFormat::RGB8: return helper.FillRect(x1, y1, x2, y2, As<TColorRGB8>(v));
    case TZTKColorFormat::RGBA8: return helper.FillRect(x1, y1, x2, y2, As<TColorRGBA8>(v));
    case TZTKColorFormat::Impasto8: return helper.FillRect(x1, y1, x2, y2, As<TColorImp8>(v));
    case TZTKColorFormat::Gray16: return helper.FillRect(x1, y1, x2, y2, As<TColorGray16>(v));
    case TZTKColorFormat::RGB16: return helper.FillRect(x1, y1, x2, y2, As<TColorRGB16>(v));
    case TZTKColorFormat::RGBA16: return helper.FillRect(x1, y1, x2, y2, As<TColorRGBA16>(v));
    case TZTKColorFormat::Impasto16: return helper.FillRect(x1, y1, x2, y2, As<TColorImp16>(v));
    default: return;
  }
}

void TBitmapTransformationHelper::TransformPiece(TZTKBitmap& src, TZTKBitmap& dst, const TRect& piece,
                                                 TZTKTransformation& t, const TBitmapTransformColor& color,
                                                 TLineCombineEvent convert, bool linear, TTransformBuffers& buffers) {
  // The source rectangle is inclusive; its last column and row must lie inside the source.
  const TRect sr = IntersectInclusive(t.SrcRectI(), {0, 0, src.Width() - 1, src.Height() - 1});
  const TRect q{piece.Left, piece.Top, piece.Right - 1, piece.Bottom - 1};
  const TRect r = IntersectRect(t.GetTransformedBounds(), q);
  if (r.Right <= r.Left || r.Bottom <= r.Top) return;
  TPointBuffer& points = buffers.Points;
  TRect b;
  if (linear)
    CreatePointBuffer256(points, sr, r, t, b);
  else
    CreatePointBuffer(points, sr, r, t, b);
  if (b.IsEmpty()) return FillColor(dst, r, color);
  if (linear) b = GrowWindow(b, src);
  std::vector<uint8_t>& window = buffers.Window;
  window.assign(static_cast<size_t>(b.Width()) * b.Height() * src.Bpp(), 0);
  src.TileManager()->ReadTileData(b.Left, b.Top, b.Right - 1, b.Bottom - 1, window.data(), b.Width() * src.Bpp());
  const int32_t rw = r.Width() + 1, rh = r.Height() + 1;
  std::vector<uint8_t>& row = buffers.Row;
  std::vector<uint8_t>& out = buffers.Out;
  row.resize(static_cast<size_t>(rw) * src.Bpp());
  out.resize(static_cast<size_t>(rw) * rh * dst.Bpp());
  const TTransformWindow w{window.data(), b, src.Bpp()};
  for (int32_t y = 0; y < rh; ++y) {
    const TPoint* p = points.Data() + static_cast<size_t>(y) * rw;
    if (linear)
      SampleLinearRow(src.ColorFormat(), p, rw, w, sr, color.Value(), row.data());
    else
      SampleNearestRow(p, rw, w, color.Value(), row.data());
    convert(row.data(), &out[static_cast<size_t>(y) * rw * dst.Bpp()], static_cast<uint32_t>(rw), src.RealAlpha(),
            nullptr);
  }
  dst.TileManager()->WriteTileData(r.Left, r.Top, r.Right, r.Bottom, out.data(), rw * dst.Bpp());
}
