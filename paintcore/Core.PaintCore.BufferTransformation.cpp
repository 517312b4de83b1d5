/*
 * Resamples dab masks by walking the destination and mapping its pixels back into the source in
 * 16.16 fixed point, where 65536 is one source pixel. Plan turns a scale and an angle into the
 * result's size and the steps CC and CS, and Sample picks the loop for the format and quality.
 * TPaintCoreMaskRows splits the work in two: a plan call shapes the buffers and records what to
 * do, then const row calls fill bands, possibly on several threads. The plan has to be complete
 * before its rows are asked for.
 */
#include "paintcore/Core.PaintCore.BufferTransformation.h"

#include "engine/base/ZTK.Rounding.h"
#include "paintcore/Core.PaintCore.Errors.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.BufferSubsample.h"
#include "paintcore/Core.PaintCore.RowBands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>
#include <vector>

namespace {

using TMapping = TPaintCoreMaskMapping;

template <class T>
T Load(const uint8_t* p) {
  T v;
  std::memcpy(&v, p, sizeof(T));
  return v;
}

template <class T>
void StoreAt(uint8_t* p, const T& v) {
  std::memcpy(p, &v, sizeof(T));
}

// Clears each row, then samples what of it maps into the source; rows in bands on the pool
// for a large mask.
template <auto sample>
void Walk(const TPaintCoreBufferView& src, TPaintCoreBuffer& dst, const TMapping& m) {
  const int32_t bpp = dst.Bpp();
  PaintCoreDabWalk::ForEachRowBand(dst.Width(), dst.Height(), [&](int32_t first, int32_t last) {
    for (int32_t y = first; y < last; ++y) {
      // The start of a row comes from its distance to Cy and not from the row before, so a band
      // can begin at any y and still give the same pixels. Along a row the source position moves
      // by (CC, CS), from one row to the next by (-CS, CC).
      int64_t u = m.U0 + m.CS * (m.Cy - y);
      int64_t v = m.V0 - m.CC * (m.Cy - y);
      uint8_t* out = dst.Pixel(0, y);
      // The samplers return without writing where a position misses the source, and the gray
      // bilinear one reads this zero as the value of missing neighbours. Without the clearing,
      // reused memory would show through in both cases.
      std::memset(out, 0, std::size_t(dst.Width()) * bpp);
      for (int32_t x = 0; x < dst.Width(); ++x, out += bpp, u += m.CC, v += m.CS) sample(src, u, v, out);
    }
  });
}

template <class T>
void SampleNearest(const TPaintCoreBufferView& src, int64_t u, int64_t v, uint8_t* out) {
  if (u < 0 || v < 0) return;
  const int64_t ix = u >> 16, iy = v >> 16;
  if (ix >= src.Width || iy >= src.Height) return;
  std::memcpy(out, src.Pixel(static_cast<int32_t>(ix), static_cast<int32_t>(iy)), sizeof(T));
}

// f is a fraction in 65536ths. The shift rounds down for falling values too: from 10 to 5 at f =
// 32768 the step of -2.5 becomes -3 and the result 7.
inline int64_t Lerp(int64_t a, int64_t b, int64_t f) { return a + ((f * (b - a)) >> 16); }

// Gray: a neighbour off the source takes the destination's value (zero), so edges fade.
template <class T, bool Clamp>
void SampleBilinearGray(const TPaintCoreBufferView& src, int64_t u, int64_t v, uint8_t* out) {
  // Up to one pixel left of or above the source is still let through, as the neighbour at ix + 1
  // or iy + 1 may lie on it. With u = -32768, ix is -1 and fu is 32768, so the first column enters
  // at half weight.
  if (u < -65536 || v < -65536) return;
  const int64_t ix = u >> 16, iy = v >> 16;
  if (ix >= src.Width || iy >= src.Height) return;
  const int64_t fu = u & 0xFFFF, fv = v & 0xFFFF;
  int64_t tl, tr, bl, br;
  // Plain offsets serve when all four neighbours are on the source; they rely on source rows
  // following one another without padding.
  if (ix >= 0 && iy >= 0 && ix + 1 < src.Width && iy + 1 < src.Height) {
    const uint8_t* p = src.Pixel(static_cast<int32_t>(ix), static_cast<int32_t>(iy));
    const std::size_t stride = std::size_t(src.Width) * sizeof(T);
    tl = Load<T>(p);
    tr = Load<T>(p + sizeof(T));
    bl = Load<T>(p + stride);
    br = Load<T>(p + stride + sizeof(T));
  } else {
    const int64_t outside = Load<T>(out);
    auto at = [&](int64_t x, int64_t y) -> int64_t {
      if (x < 0 || y < 0 || x >= src.Width || y >= src.Height) return outside;
      return Load<T>(src.Pixel(static_cast<int32_t>(x), static_cast<int32_t>(y)));
    };
    tl = at(ix, iy);
    tr = at(ix + 1, iy);
    bl = at(ix, iy + 1);
    br = at(ix + 1, iy + 1);
  }
  const int64_t top = Lerp(tl, tr, fu), bottom = Lerp(bl, br, fu);
  int64_t result = Lerp(top, bottom, fv);
  if constexpr (Clamp) result = std::clamp<int64_t>(result, 0, 32768);
  StoreAt(out, static_cast<T>(result));
}

// Each painting thread keeps the memory of a scale's column tables from mask to mask.
thread_local TPaintCoreScaleGray16 ScaleColumns;

void ScaleGray16(const TPaintCoreBufferView& src, TPaintCoreBuffer& dst, const TMapping& m) {
  ScaleColumns.Plan(src, dst.Width(), m);
  // The reference ties the bands to this thread's tables. Naming ScaleColumns inside the lambda
  // would give each pool thread its own instance, which was not planned.
  const TPaintCoreScaleGray16& scale = ScaleColumns;
  PaintCoreDabWalk::ForEachRowBand(dst.Width(), dst.Height(), [&](int32_t first, int32_t last) {
    for (int32_t y = first; y < last; ++y) scale.Row(y, reinterpret_cast<uint16_t*>(dst.Pixel(0, y)));
  });
}

// RGBA: a neighbour off the source takes the colour of the nearest one on it with alpha 0,
// so the colour does not darken towards the edge; the colour is written only where the
// interpolated alpha is not 0.
void SampleBilinearRGBA8(const TPaintCoreBufferView& src, int64_t u, int64_t v, uint8_t* out) {
  if (u < -65536 || v < -65536) return;
  const int64_t ix = u >> 16, iy = v >> 16;
  if (ix >= src.Width || iy >= src.Height) return;
  const int64_t fu = u & 0xFFFF, fv = v & 0xFFFF;
  auto inside = [&](int64_t x, int64_t y) { return x >= 0 && y >= 0 && x < src.Width && y < src.Height; };
  auto read = [&](int64_t x, int64_t y) {
    return Load<TColorRGBA8>(src.Pixel(static_cast<int32_t>(x), static_cast<int32_t>(y)));
  };
  // Each neighbour with the others in order of nearness: same row, same column, diagonal.
  const int64_t xs[4] = {ix, ix + 1, ix, ix + 1}, ys[4] = {iy, iy, iy + 1, iy + 1};
  TColorRGBA8 n[4];
  for (int i = 0; i < 4; ++i) {
    if (inside(xs[i], ys[i])) {
      n[i] = read(xs[i], ys[i]);
      continue;
    }
    // Flipping bit 0 of the index changes the column, bit 1 the row. For i = 3, the lower right
    // neighbour, the order is 2, 1, 0.
    const int order[3] = {i ^ 1, i ^ 2, i ^ 3};
    n[i] = {0, 0, 0, 0};
    for (int j : order) {
      if (!inside(xs[j], ys[j])) continue;
      n[i] = read(xs[j], ys[j]);
      // Only the colour is borrowed; with alpha 0 this neighbour still lowers the interpolated
      // alpha, which makes the edge fade.
      n[i].A = 0;
      break;
    }
  }
  auto channel = [&](uint8_t TColorRGBA8::*c) {
    return Lerp(Lerp(n[0].*c, n[1].*c, fu), Lerp(n[2].*c, n[3].*c, fu), fv);
  };
  const int64_t alpha = channel(&TColorRGBA8::A);
  if (alpha == 0) return;
  StoreAt(out, TColorRGBA8{static_cast<uint8_t>(channel(&TColorRGBA8::B)), static_cast<uint8_t>(channel(&TColorRGBA8::G)),
                           static_cast<uint8_t>(channel(&TColorRGBA8::R)), static_cast<uint8_t>(alpha)});
}

bool Supported(TZTKColorFormat format) {
  return format == TZTKColorFormat::Gray8 || format == TZTKColorFormat::Gray16 || format == TZTKColorFormat::RGBA8;
}

[[noreturn]] void Unsupported(const TPaintCoreBufferView& src, TPaintCoreQuality quality) {
  throw EPaintCoreArgumentError(QStringLiteral("Unsupported TPaintCoreBuffer %1 transformation (%2)")
                                    .arg(quality == TPaintCoreQuality::Nearest ? QStringLiteral("nearest")
                                                                               : QStringLiteral("linear"))
                                    .arg(src.Bpp));
}

void Sample(const TPaintCoreBufferView& src, TPaintCoreBuffer& dst, const TMapping& m, TPaintCoreQuality quality) {
  const bool nearest = quality == TPaintCoreQuality::Nearest;
  switch (src.Format) {
    case TZTKColorFormat::Gray8:
      if (nearest) Walk<&SampleNearest<uint8_t>>(src, dst, m);
      else Walk<&SampleBilinearGray<uint8_t, false>>(src, dst, m);
      return;
    // With CS = 0 the source row does not change along a destination row, so the columns can be
    // planned once for all rows. That also holds for a half turn: the sine of pi as a float is
    // about -8.7e-8, which times 65536 rounds to 0 at ordinary scales, and CC is then negative.
    case TZTKColorFormat::Gray16:
      if (nearest) Walk<&SampleNearest<uint16_t>>(src, dst, m);
      else if (m.CS == 0) ScaleGray16(src, dst, m);
      else Walk<&SampleBilinearGray<uint16_t, true>>(src, dst, m);
      return;
    case TZTKColorFormat::RGBA8:
      if (nearest) Walk<&SampleNearest<uint32_t>>(src, dst, m);
      else Walk<&SampleBilinearRGBA8>(src, dst, m);
      return;
    default:
      Unsupported(src, quality);
  }
}

// The angle is narrowed to float before the sine is taken in double, so the sine of 360 degrees
// comes out near 1.7e-7. Sizes and steps carry this rounding, and a change of precision here can
// change them.
float Radians(uint16_t degrees) { return static_cast<float>(degrees * std::numbers::pi / 180.0); }

struct TSinCos {
  double Sin = 0, Cos = 1;
};

TSinCos SinCosOf(uint16_t degrees) {
  const double rad = Radians(degrees);
  return {std::sin(rad), std::cos(rad)};
}

// The sine and cosine of Radians(degrees): up to a whole turn from a table made once, as
// every dab without a turn asks for those of 360 degrees.
TSinCos SinCos(uint16_t degrees) {
  // Initialised once even when several threads arrive together, as the language guarantees for a
  // static local, and only read afterwards.
  static const auto table = [] {
    std::array<TSinCos, 361> t;
    for (uint16_t d = 0; d <= 360; ++d) t[d] = SinCosOf(d);
    return t;
  }();
  return degrees <= 360 ? table[degrees] : SinCosOf(degrees);
}

template <class T>
void FlipPixels(TPaintCoreBuffer& mask, TPaintCoreFlipDirection direction, int bits) {
  const int32_t w = mask.Width(), h = mask.Height();
  T* data = reinterpret_cast<T*>(mask.Data());
  const bool rows = direction == TPaintCoreFlipDirection::Vertical ||
                    direction == TPaintCoreFlipDirection::VerticalHorizontal;
  const bool columns = direction == TPaintCoreFlipDirection::Horizontal ||
                       direction == TPaintCoreFlipDirection::VerticalHorizontal;
  if (!rows && !columns)
    throw EPaintCoreArgumentError(QStringLiteral("Unsupported TPaintCoreBuffer flip direction %1 (%2)")
                                      .arg(bits)
                                      .arg(static_cast<int>(direction)));
  if (rows)
    for (int32_t y = 0; y < h; ++y) std::reverse(data + std::size_t(y) * w, data + std::size_t(y + 1) * w);
  // Half the height is enough, as each swap settles two rows; going on would swap them back. With
  // h = 5, rows 0 and 4, then 1 and 3 change places and row 2 stays.
  if (columns)
    for (int32_t y = 0; y < h / 2; ++y)
      std::swap_ranges(data + std::size_t(y) * w, data + std::size_t(y + 1) * w, data + std::size_t(h - 1 - y) * w);
}

// The result's size and steps of a scale by toScale and a turn by toAngle degrees.
struct TPlan {
  int32_t Width = 0, Height = 0;
  // Steps through the source per destination pixel, times 65536: at scale 2 without a turn CC is
  // 32768 and CS is 0.
  int64_t CC = 0, CS = 0;
};

TPlan Plan(const TPaintCoreBufferView& mask, float toScale, uint16_t toAngle, TPaintCoreQuality quality) {
  if (!std::isfinite(toScale) || toScale == 0)
    throw EPaintCoreArgumentError(QStringLiteral("Invalid TPaintCoreBuffer scale (%1)").arg(double(toScale)));
  if (!Supported(mask.Format)) Unsupported(mask, quality);
  int32_t w = RoundToInt32(double(mask.Width) * toScale), h = RoundToInt32(double(mask.Height) * toScale);
  const float k = 1.0f / toScale;
  // The walk goes from the result to the source, so the opposite turn is needed: 90 becomes 270.
  // An angle of 0 becomes 360 and takes the branch below too, where a side of 50 plus 0.4 still
  // rounds to 50; only 360 itself skips it.
  const auto theta = static_cast<uint16_t>(360 - toAngle);
  float s = 0, c = k;
  if (theta != 0) {
    const TSize rotated = TPaintCoreBufferTransformation::RotatedSize(w, h, theta);
    w = rotated.cx;
    h = rotated.cy;
    const TSinCos turn = SinCos(theta);
    s = static_cast<float>(turn.Sin * k);
    c = static_cast<float>(turn.Cos * k);
  }
  return {std::max(w, 2), std::max(h, 2), RoundToInt64(double(c) * 65536), RoundToInt64(double(s) * 65536)};
}

}  // namespace

bool TPaintCoreBufferTransformation::ScalingNeeded(const TPaintCorePaintData& paintData) {
  return paintData.Features().Contains(TPaintCoreFeature::Size) &&
         paintData.BrushSettings().Size_Size != paintData.OriginalBrushSettings().Size_Size;
}

bool TPaintCoreBufferTransformation::RotationNeeded(const TPaintCorePaintData& paintData) {
  return paintData.Features().Contains(TPaintCoreFeature::Angle) && paintData.Angle() >= 1 && paintData.Angle() <= 359;
}

void TPaintCoreBufferTransformation::RotateScale(TPaintCoreBuffer& mask, const TPaintCorePaintData& paintData) {
  if (!ScalingNeeded(paintData) && !RotationNeeded(paintData)) return;
  // Each painting thread keeps the transformed copy's memory from dab to dab.
  thread_local TPaintCoreBuffer result;
  RotateScale(mask.View(), paintData, result);
  std::swap(mask, result);
}

void TPaintCoreBufferTransformation::RotateScale(const TPaintCoreBufferView& mask, const TPaintCorePaintData& paintData,
                                                 TPaintCoreBuffer& result) {
  if (!ScalingNeeded(paintData) && !RotationNeeded(paintData)) {
    result.Clear();
    result.Assign(mask);
    return;
  }
  // PlanRotateScaleShift forms the ratio with this same expression; the two must stay alike, or
  // masks scaled by rows would differ from those made here.
  const float scale = static_cast<float>(double(paintData.BrushSettings().Size_Size) /
                                         double(paintData.OriginalBrushSettings().Size_Size));
  RotateScale(mask, scale, paintData.Angle(), paintData.Quality(), result);
}

void TPaintCoreBufferTransformation::RotateScaleShift(const TPaintCoreBufferView& mask,
                                                      const TPaintCorePaintData& paintData, float fx, float fy,
                                                      TPaintCoreBuffer& result) {
  // Each painting thread keeps the plan's tables from dab to dab.
  thread_local TPaintCoreMaskRows rows;
  rows.PlanRotateScaleShift(mask, paintData, fx, fy, result);
  rows.AllRows();
}

void TPaintCoreBufferTransformation::Shift(const TPaintCoreBufferView& mask, float fx, float fy,
                                           TPaintCoreBuffer& result) {
  TPaintCoreMaskRows rows;
  rows.PlanShift(mask, fx, fy, result);
  rows.AllRows();
}

// Picks one of three ways: PlanShift when neither a scale nor a turn is needed, scaling by rows
// for a non-empty Gray16 mask in linear quality with CS = 0, and otherwise the whole result at
// once. Only the second uses keep or coming, so a caller has to ask Kept before reading keep.
void TPaintCoreMaskRows::PlanRotateScaleShift(const TPaintCoreBufferView& mask, const TPaintCorePaintData& paintData,
                                              float fx, float fy, TPaintCoreBuffer& result, TPaintCoreBuffer* keep,
                                              const TPaintCoreBuffer* coming, const std::atomic<bool>* comingMade) {
  using TX = TPaintCoreBufferTransformation;
  const bool scale = TX::ScalingNeeded(paintData);
  if (!scale && !TX::RotationNeeded(paintData)) {
    PlanShift(mask, fx, fy, result);
    return;
  }
  FResult = &result;
  // A plan object is used again for later dabs, so the pointers of the earlier one are dropped
  // first. Made is set early as well: if Plan throws below, the object makes no rows.
  FKeep = nullptr;
  FComing = nullptr;
  FComingMade = nullptr;
  FKind = TKind::Made;
  if (mask.Format == TZTKColorFormat::Gray16 && !mask.IsEmpty() && scale &&
      paintData.Quality() == TPaintCoreQuality::Linear) {
    const float toScale = static_cast<float>(double(paintData.BrushSettings().Size_Size) /
                                             double(paintData.OriginalBrushSettings().Size_Size));
    const TPlan plan = Plan(mask, toScale, paintData.Angle(), paintData.Quality());
    if (plan.CS == 0) {
      // Shaped now, on one thread, because bands may later write into both buffers at the same
      // time and none of them may move the memory.
      result.Reshape(plan.Width, plan.Height, mask.Format);
      if (keep != nullptr) keep->Reshape(plan.Width, plan.Height, mask.Format);
      FWidth = plan.Width;
      FFormat = mask.Format;
      FKind = TKind::Scale;
      FKeep = keep;
      // Rows taken from coming would never pass through keep, so keep wins when both are given.
      if (keep == nullptr && coming != nullptr && comingMade != nullptr) {
        FComing = coming;
        FComingMade = comingMade;
      }
      FShift = fx > 0 || fy > 0;
      FWeights = TPaintCoreBufferSubsample::Weights(fx, fy);
      // FSource is not set on this way, as the scaled rows come from FScale alone. The last
      // argument is CS, known to be 0 here.
      FScale.Plan(mask, plan.Width, TMapping::Make(mask.Width, mask.Height, plan.Width, plan.Height, plan.CC, 0));
      return;
    }
  }
  // Turned, or another format or quality: made whole now.
  TX::RotateScale(mask, paintData, result);
  TPaintCoreBufferSubsample::Shift(result, fx, fy);
}

void TPaintCoreMaskRows::PlanShift(const TPaintCoreBufferView& mask, float fx, float fy, TPaintCoreBuffer& result) {
  FResult = &result;
  FKeep = nullptr;
  FComing = nullptr;
  FComingMade = nullptr;
  // Field by field: the caller has mostly just stored the view in pieces, and a copy of the
  // whole view loads across two of them at once, which waits until they reach the cache.
  FSource.Data = mask.Data;
  FSource.Width = mask.Width;
  FSource.Height = mask.Height;
  FSource.Bpp = mask.Bpp;
  FSource.Format = mask.Format;
  result.Clear();
  if (mask.IsEmpty() || mask.Format == TZTKColorFormat::None) {
    FKind = TKind::Made;
    return;
  }
  result.Reshape(mask.Width, mask.Height, mask.Format);
  FWidth = mask.Width;
  FFormat = mask.Format;
  if (mask.Format != TZTKColorFormat::Gray16 || (fx <= 0 && fy <= 0)) {
    FKind = TKind::Copy;
    return;
  }
  FKind = TKind::Shift;
  FWeights = TPaintCoreBufferSubsample::Weights(fx, fy);
}

template <class Out>
void TPaintCoreMaskRows::ShiftedRows(const TPaintCoreBufferView& source, bool shift, int32_t first, int32_t last,
                                     Out out) const {
  if (first >= last) return;
  if (!shift) {
    // The rows follow one another in the source as in out: one copy for all of them, where
    // a copy for each row of a small dab costs more than its bytes.
    const std::size_t bytes = std::size_t(FWidth) * std::size_t(source.Bpp);
    std::memcpy(out(first), source.Pixel(0, first), bytes * std::size_t(last - first));
    return;
  }
  // The first row with the one above it, if any; the others in one run over the rows, which
  // follow one another in the source and in out alike.
  const auto row = [&source](int32_t y) { return reinterpret_cast<const uint16_t*>(source.Pixel(0, y)); };
  auto* to = reinterpret_cast<uint16_t*>(out(first));
  // Row 0 has nothing above it and gets nullptr. The rows read are the unshifted ones of the
  // source, so a band does not wait for the band above.
  TPaintCoreBufferSubsample::ShiftRow(row(first), first > 0 ? row(first - 1) : nullptr, to, FWidth, FWeights);
  // Row numbers are relative to first here and begin at 1, because a row also needs the one before
  // it. For rows 8 to 11, ShiftRow makes 8 and this call makes 9 to 11 as 1 to 3.
  TPaintCoreBufferSubsample::ShiftRows(row(first), to, FWidth, 1, last - first, FWeights);
}

template <class Out>
void TPaintCoreMaskRows::MakeRows(int32_t first, int32_t last, Out out) const {
  const int32_t width = FWidth;
  switch (FKind) {
    case TKind::Made:
      return;
    case TKind::Copy:
      return ShiftedRows(FSource, false, first, last, out);
    case TKind::Shift:
      return ShiftedRows(FSource, true, first, last, out);
    case TKind::Scale: {
      // The acquire load pairs with the release store after the last row of FComing, so its pixels
      // are visible once the flag reads true. The test runs on each call: early bands may scale
      // and later ones only shift, with equal pixels.
      if (FComingMade != nullptr && FComingMade->load(std::memory_order_acquire))
        return ShiftedRows(FComing->View(), FShift, first, last, out);
      // The shift needs the scaled row above each row: a band scales the one above its first
      // itself, into a scratch row of its thread, and keeps each row it scaled for the next.
      thread_local std::vector<uint16_t> scratch;
      scratch.resize(std::size_t(width) * 2);
      uint16_t* above = scratch.data();
      uint16_t* spare = above + width;
      // Scaled here even when FKeep is set: its row first - 1 belongs to another band, which may
      // not have made it yet.
      if (FShift && first > 0) FScale.Row(first - 1, above);
      for (int32_t y = first; y < last; ++y) {
        auto* row = reinterpret_cast<uint16_t*>(out(y));
        // A kept form takes the scaled row directly. Without one, a shift needs the row unshifted
        // for the row below, so it goes to spare; with no shift it is already the output.
        uint16_t* scaled = FKeep != nullptr ? reinterpret_cast<uint16_t*>(FKeep->Pixel(0, y)) : FShift ? spare : row;
        FScale.Row(y, scaled);
        if (!FShift) {
          if (scaled != row) std::memcpy(row, scaled, std::size_t(width) * sizeof(uint16_t));
          continue;
        }
        TPaintCoreBufferSubsample::ShiftRow(scaled, y > 0 ? above : nullptr, row, width, FWeights);
        // A kept row stays in place and can simply be pointed at. Scratch rows have to be swapped,
        // or the next scaling would overwrite the row that is still needed above it.
        if (FKeep != nullptr) above = scaled;
        else std::swap(above, spare);
      }
      return;
    }
  }
}

void TPaintCoreMaskRows::Rows(int32_t first, int32_t last) const {
  if (FKind == TKind::Shift) {
    // Into the result, whose rows start at its first: the rows in one run, without the
    // first on its own.
    TPaintCoreBufferSubsample::ShiftRows(reinterpret_cast<const uint16_t*>(FSource.Data),
                                         reinterpret_cast<uint16_t*>(FResult->Data()), FResult->Width(), first, last,
                                         FWeights);
    return;
  }
  // Writes through FResult, so the result must still have the shape this plan gave it; RowsInto
  // does not depend on that.
  MakeRows(first, last, [this](int32_t y) { return FResult->Pixel(0, y); });
}

void TPaintCoreMaskRows::RowsInto(int32_t first, int32_t last, TPaintCoreBuffer& band) const {
  if (FKind == TKind::Made) return;
  band.Reshape(FWidth, std::max(last - first, 0), FFormat);
  MakeRows(first, last, [&band, first](int32_t y) { return band.Pixel(0, y - first); });
}

void TPaintCoreMaskRows::AllRows() const {
  if (FResult == nullptr) return;
  PaintCoreDabWalk::ForEachRowBand(FResult->Width(), FResult->Height(),
                                   [this](int32_t first, int32_t last) { Rows(first, last); });
}

TSize TPaintCoreBufferTransformation::RotatedSize(int32_t width, int32_t height, uint16_t angle) {
  const TSinCos turn = SinCos(angle);
  // Absolute values make the bounding box hold in every quadrant. 100 x 50 at 45 degrees needs
  // 106.07 both ways; with 0.4 added that is 106.47 and gives 106 x 106, while a fraction above
  // 0.1 would go up to the next pixel.
  const double c = std::fabs(turn.Cos), s = std::fabs(turn.Sin);
  return {RoundToInt32(width * c + height * s + 0.4), RoundToInt32(width * s + height * c + 0.4)};
}

TPaintCoreBuffer TPaintCoreBufferTransformation::RotateScale(const TPaintCoreBufferView& mask, float toScale,
                                                             uint16_t toAngle, TPaintCoreQuality quality) {
  TPaintCoreBuffer result;
  RotateScale(mask, toScale, toAngle, quality, result);
  return result;
}

void TPaintCoreBufferTransformation::RotateScale(const TPaintCoreBufferView& mask, float toScale, uint16_t toAngle,
                                                 TPaintCoreQuality quality, TPaintCoreBuffer& result) {
  const TPlan plan = Plan(mask, toScale, toAngle, quality);
  result.Reshape(plan.Width, plan.Height, mask.Format);
  Sample(mask, result, TMapping::Make(mask.Width, mask.Height, plan.Width, plan.Height, plan.CC, plan.CS), quality);
}

void TPaintCoreBufferTransformation::Scale(const TPaintCoreBufferView& src, TPaintCoreBuffer& dst,
                                           TPaintCoreQuality quality) {
  if (!Supported(src.Format)) Unsupported(src, quality);
  if (dst.Format() != src.Format)
    throw EPaintCoreArgumentError(QStringLiteral("TPaintCoreBuffer scale between formats (%1, %2)")
                                      .arg(src.Bpp)
                                      .arg(dst.Bpp()));
  if (dst.IsEmpty()) return;
  // One ratio serves both axes, so the picture is not stretched when the proportions differ. 100
  // rows into 50 give f = 2 and a step of 131072.
  const float f = static_cast<float>(double(src.Height) / double(dst.Height()));
  const int64_t cc = RoundToInt64(double(f) * 65536);
  Sample(src, dst, TMapping::Make(src.Width, src.Height, dst.Width(), dst.Height(), cc, 0), quality);
}

void TPaintCoreBufferTransformation::Flip(TPaintCoreBuffer& mask, TPaintCoreFlipDirection direction) {
  // None returns before the format is looked at, so it is accepted also for formats that cannot be
  // flipped.
  if (direction == TPaintCoreFlipDirection::None) return;
  switch (mask.Format()) {
    case TZTKColorFormat::RGBA8:
      FlipPixels<uint32_t>(mask, direction, 32);
      return;
    case TZTKColorFormat::Gray16:
      FlipPixels<uint16_t>(mask, direction, 16);
      return;
    default:
      throw EPaintCoreArgumentError(QStringLiteral("Unsupported TPaintCoreBuffer flip (%1)").arg(mask.Bpp()));
  }
}
