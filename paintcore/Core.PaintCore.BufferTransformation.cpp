#include "paintcore/Core.PaintCore.BufferTransformation.h"

#include "engine/base/ZTK.Rounding.h"
#include "paintcore/Core.PaintCore.BilinearRowGray16.h"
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

// The source position of destination pixel (0, y) is (U0 + CS (Cy - y), V0 - CC (Cy - y)) in
// 16.16; along a row u grows by CC and v by CS. In 64 bits: large masks and small scales
// overflow 32-bit products.
struct TMapping {
  int64_t CC = 0, CS = 0;
  int64_t U0 = 0, V0 = 0;
  int64_t Cy = 0;
};

TMapping MakeMapping(int32_t srcWidth, int32_t srcHeight, int32_t dstWidth, int32_t dstHeight, int64_t cc, int64_t cs) {
  const int64_t cx = dstWidth / 2, cy = dstHeight / 2;
  TMapping m;
  m.CC = cc;
  m.CS = cs;
  m.Cy = cy;
  m.U0 = (cx << 16) + (int64_t(srcWidth) - dstWidth) * 65536 / 2 - cx * cc;
  m.V0 = (cy << 16) + (int64_t(srcHeight) - dstHeight) * 65536 / 2 - cx * cs;
  return m;
}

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
      int64_t u = m.U0 + m.CS * (m.Cy - y);
      int64_t v = m.V0 - m.CC * (m.Cy - y);
      uint8_t* out = dst.Pixel(0, y);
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

inline int64_t Lerp(int64_t a, int64_t b, int64_t f) { return a + ((f * (b - a)) >> 16); }

// Gray: a neighbour off the source takes the destination's value (zero), so edges fade.
template <class T, bool Clamp>
void SampleBilinearGray(const TPaintCoreBufferView& src, int64_t u, int64_t v, uint8_t* out) {
  if (u < -65536 || v < -65536) return;
  const int64_t ix = u >> 16, iy = v >> 16;
  if (ix >= src.Width || iy >= src.Height) return;
  const int64_t fu = u & 0xFFFF, fv = v & 0xFFFF;
  int64_t tl, tr, bl, br;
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

// Gray16 without rotation, the usual case of a dab whose size follows the pen: v, and so the
// two source rows, stay the same along a destination row, and u, and so the two source
// columns, the same down a column. The columns are found once per mask; those whose two
// source columns both lie on the source form one stretch (u grows along the row) that reads
// the rows without checks. Each pixel gets what SampleBilinearGray<uint16_t, true> gives it.
class TScaleGray16 {
public:
  // The column tables live in columns, which must outlive the object; a painting thread
  // keeps their memory from dab to dab.
  TScaleGray16(const TPaintCoreBufferView& src, int32_t width, const TMapping& m, std::vector<int32_t>& columns)
      : FSrc(src), FWidth(width), FMapping(m) {
    columns.resize(std::size_t(std::max(width, 0)) * 2);
    FIndex = columns.data();
    FFrac = FIndex + std::max(width, 0);
    int64_t u = m.U0;
    for (int32_t x = 0; x < width; ++x, u += m.CC) {
      const bool inside = u >= 0 && (u >> 16) + 1 < src.Width;
      if (inside) {
        FIndex[std::size_t(x)] = static_cast<int32_t>(u >> 16);
        FFrac[std::size_t(x)] = static_cast<int32_t>(u & 0xFFFF);
        if (FLast == FFirst) FFirst = x;
        FLast = x + 1;
      }
    }
    // The stretch must hold only inside columns; with a step that does not grow, read every
    // column with checks instead.
    if (m.CC <= 0) FFirst = FLast = 0;
  }

  // Destination row y into out (FWidth pixels).
  void Row(int32_t y, uint16_t* out) const {
    const int64_t v = FMapping.V0 - FMapping.CC * (FMapping.Cy - y);
    const int64_t iy = v >> 16;
    if (v < -65536 || iy >= FSrc.Height) {
      std::memset(out, 0, std::size_t(FWidth) * sizeof(uint16_t));
      return;
    }
    const int64_t fv = v & 0xFFFF;
    const bool topIn = iy >= 0, bottomIn = iy + 1 < FSrc.Height;
    const auto* top = topIn ? reinterpret_cast<const uint16_t*>(FSrc.Pixel(0, static_cast<int32_t>(iy))) : nullptr;
    const auto* bottom =
        bottomIn ? reinterpret_cast<const uint16_t*>(FSrc.Pixel(0, static_cast<int32_t>(iy + 1))) : nullptr;
    if (!topIn || !bottomIn) {
      Checked(top, bottom, fv, 0, FWidth, out);
      return;
    }
    Checked(top, bottom, fv, 0, FFirst, out);
    if (FLast > FFirst)
      PaintCoreBilinearRowGray16::Row(top, bottom, FIndex + FFirst, FFrac + FFirst, uint32_t(fv),
                                      out + FFirst, FLast - FFirst);
    Checked(top, bottom, fv, std::max(FFirst, FLast), FWidth, out);
  }

private:
  // Columns [first, last) with every check; a neighbour off the source counts 0.
  void Checked(const uint16_t* top, const uint16_t* bottom, int64_t fv, int32_t first, int32_t last,
               uint16_t* out) const {
    int64_t u = FMapping.U0 + FMapping.CC * first;
    for (int32_t x = first; x < last; ++x, u += FMapping.CC) {
      const int64_t ix = u >> 16;
      if (u < -65536 || ix >= FSrc.Width) {
        out[x] = 0;
        continue;
      }
      const int64_t fu = u & 0xFFFF;
      const auto at = [&](const uint16_t* row, int64_t i) -> int64_t {
        return row != nullptr && i >= 0 && i < FSrc.Width ? row[i] : 0;
      };
      const int64_t t = Lerp(at(top, ix), at(top, ix + 1), fu), b = Lerp(at(bottom, ix), at(bottom, ix + 1), fu);
      out[x] = static_cast<uint16_t>(std::clamp<int64_t>(Lerp(t, b, fv), 0, 32768));
    }
  }

  const TPaintCoreBufferView& FSrc;
  int32_t FWidth;
  TMapping FMapping;
  int32_t* FIndex = nullptr;
  int32_t* FFrac = nullptr;
  int32_t FFirst = 0, FLast = 0;
};

// Each painting thread keeps the memory of a scale's column tables from dab to dab.
thread_local std::vector<int32_t> ScaleColumns;

void ScaleGray16(const TPaintCoreBufferView& src, TPaintCoreBuffer& dst, const TMapping& m) {
  const TScaleGray16 scale(src, dst.Width(), m, ScaleColumns);
  PaintCoreDabWalk::ForEachRowBand(dst.Width(), dst.Height(), [&](int32_t first, int32_t last) {
    for (int32_t y = first; y < last; ++y) scale.Row(y, reinterpret_cast<uint16_t*>(dst.Pixel(0, y)));
  });
}

// ScaleGray16 followed by the shift, in one pass: each band scales the row above its first
// into a scratch row and keeps the last scaled row there for the next.
void ScaleShiftGray16(const TPaintCoreBufferView& src, TPaintCoreBuffer& dst, const TMapping& m,
                      const TPaintCoreShiftWeights& weights) {
  const int32_t width = dst.Width();
  const TScaleGray16 scale(src, width, m, ScaleColumns);
  PaintCoreDabWalk::ForEachRowBand(width, dst.Height(), [&](int32_t first, int32_t last) {
    // Each thread's scratch rows, kept from band to band.
    thread_local std::vector<uint16_t> rows;
    rows.resize(std::size_t(width) * 2);
    uint16_t* above = rows.data();
    uint16_t* row = above + width;
    if (first > 0) scale.Row(first - 1, above);
    for (int32_t y = first; y < last; ++y) {
      scale.Row(y, row);
      TPaintCoreBufferSubsample::ShiftRow(row, y > 0 ? above : nullptr, reinterpret_cast<uint16_t*>(dst.Pixel(0, y)),
                                          width, weights);
      std::swap(above, row);
    }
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
    const int order[3] = {i ^ 1, i ^ 2, i ^ 3};
    n[i] = {0, 0, 0, 0};
    for (int j : order) {
      if (!inside(xs[j], ys[j])) continue;
      n[i] = read(xs[j], ys[j]);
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
  if (columns)
    for (int32_t y = 0; y < h / 2; ++y)
      std::swap_ranges(data + std::size_t(y) * w, data + std::size_t(y + 1) * w, data + std::size_t(h - 1 - y) * w);
}

// The result's size and steps of a scale by toScale and a turn by toAngle degrees.
struct TPlan {
  int32_t Width = 0, Height = 0;
  int64_t CC = 0, CS = 0;
};

TPlan Plan(const TPaintCoreBufferView& mask, float toScale, uint16_t toAngle, TPaintCoreQuality quality) {
  if (!std::isfinite(toScale) || toScale == 0)
    throw EPaintCoreArgumentError(QStringLiteral("Invalid TPaintCoreBuffer scale (%1)").arg(double(toScale)));
  if (!Supported(mask.Format)) Unsupported(mask, quality);
  int32_t w = RoundToInt32(double(mask.Width) * toScale), h = RoundToInt32(double(mask.Height) * toScale);
  const float k = 1.0f / toScale;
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
  const float scale = static_cast<float>(double(paintData.BrushSettings().Size_Size) /
                                         double(paintData.OriginalBrushSettings().Size_Size));
  RotateScale(mask, scale, paintData.Angle(), paintData.Quality(), result);
}

void TPaintCoreBufferTransformation::RotateScaleShift(const TPaintCoreBufferView& mask,
                                                      const TPaintCorePaintData& paintData, float fx, float fy,
                                                      TPaintCoreBuffer& result) {
  const bool shift = fx > 0 || fy > 0;
  const bool scale = ScalingNeeded(paintData);
  if (!shift || mask.Format != TZTKColorFormat::Gray16 || mask.Width <= 0 || mask.Height <= 0 ||
      (scale && paintData.Quality() != TPaintCoreQuality::Linear) || (!scale && RotationNeeded(paintData))) {
    RotateScale(mask, paintData, result);
    TPaintCoreBufferSubsample::Shift(result, fx, fy);
    return;
  }
  if (!scale) {
    Shift(mask, fx, fy, result);
    return;
  }
  const TPaintCoreShiftWeights weights = TPaintCoreBufferSubsample::Weights(fx, fy);
  const float toScale = static_cast<float>(double(paintData.BrushSettings().Size_Size) /
                                           double(paintData.OriginalBrushSettings().Size_Size));
  const TPlan plan = Plan(mask, toScale, paintData.Angle(), paintData.Quality());
  if (plan.CS != 0) {
    RotateScale(mask, paintData, result);
    TPaintCoreBufferSubsample::Shift(result, fx, fy);
    return;
  }
  result.Reshape(plan.Width, plan.Height, mask.Format);
  ScaleShiftGray16(mask, result, MakeMapping(mask.Width, mask.Height, plan.Width, plan.Height, plan.CC, 0), weights);
}

void TPaintCoreBufferTransformation::Shift(const TPaintCoreBufferView& mask, float fx, float fy,
                                           TPaintCoreBuffer& result) {
  if (mask.Format != TZTKColorFormat::Gray16 || mask.IsEmpty() || (fx <= 0 && fy <= 0)) {
    result.Clear();
    result.Assign(mask);
    return;
  }
  const TPaintCoreShiftWeights weights = TPaintCoreBufferSubsample::Weights(fx, fy);
  result.Reshape(mask.Width, mask.Height, mask.Format);
  PaintCoreDabWalk::ForEachRowBand(mask.Width, mask.Height, [&](int32_t first, int32_t last) {
    for (int32_t y = first; y < last; ++y) {
      const auto* row = reinterpret_cast<const uint16_t*>(mask.Pixel(0, y));
      const auto* above = y > 0 ? reinterpret_cast<const uint16_t*>(mask.Pixel(0, y - 1)) : nullptr;
      TPaintCoreBufferSubsample::ShiftRow(row, above, reinterpret_cast<uint16_t*>(result.Pixel(0, y)), mask.Width,
                                          weights);
    }
  });
}

TSize TPaintCoreBufferTransformation::RotatedSize(int32_t width, int32_t height, uint16_t angle) {
  const TSinCos turn = SinCos(angle);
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
  Sample(mask, result, MakeMapping(mask.Width, mask.Height, plan.Width, plan.Height, plan.CC, plan.CS), quality);
}

void TPaintCoreBufferTransformation::Scale(const TPaintCoreBufferView& src, TPaintCoreBuffer& dst,
                                           TPaintCoreQuality quality) {
  if (!Supported(src.Format)) Unsupported(src, quality);
  if (dst.Format() != src.Format)
    throw EPaintCoreArgumentError(QStringLiteral("TPaintCoreBuffer scale between formats (%1, %2)")
                                      .arg(src.Bpp)
                                      .arg(dst.Bpp()));
  if (dst.IsEmpty()) return;
  const float f = static_cast<float>(double(src.Height) / double(dst.Height()));
  const int64_t cc = RoundToInt64(double(f) * 65536);
  Sample(src, dst, MakeMapping(src.Width, src.Height, dst.Width(), dst.Height(), cc, 0), quality);
}

void TPaintCoreBufferTransformation::Flip(TPaintCoreBuffer& mask, TPaintCoreFlipDirection direction) {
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
