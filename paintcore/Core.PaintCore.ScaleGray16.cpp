/*
 * Scales a Gray16 mask row by row with 16.16 fixed-point positions. Plan must run first: it stores
 * the source view and the columns that can be read unchecked, and Row then only reads that state.
 * Row sends the unchecked stretch to the fast row kernel and the columns on either side of it to
 * Checked.
 */
#include "paintcore/Core.PaintCore.ScaleGray16.h"

#include "paintcore/Core.PaintCore.BilinearRowGray16.h"

#include <algorithm>
#include <cstring>

namespace {

inline int64_t Lerp(int64_t a, int64_t b, int64_t f) { return a + ((f * (b - a)) >> 16); }

}  // namespace

TPaintCoreMaskMapping TPaintCoreMaskMapping::Make(int32_t srcWidth, int32_t srcHeight, int32_t dstWidth,
                                                  int32_t dstHeight, int64_t cc, int64_t cs) {
  const int64_t cx = dstWidth / 2, cy = dstHeight / 2;
  TPaintCoreMaskMapping m;
  m.CC = cc;
  m.CS = cs;
  m.Cy = cy;
  // Halving 100 columns to 50 with cc 131072 puts column 25 on source 50, so U0 comes out as 0.
  m.U0 = (cx << 16) + (int64_t(srcWidth) - dstWidth) * 65536 / 2 - cx * cc;
  m.V0 = (cy << 16) + (int64_t(srcHeight) - dstHeight) * 65536 / 2 - cx * cs;
  return m;
}

void TPaintCoreScaleGray16::Plan(const TPaintCoreBufferView& src, int32_t width, const TPaintCoreMaskMapping& m) {
  FSrc = src;
  FWidth = std::max(width, 0);
  FMapping = m;
  FFirst = FLast = 0;
  FIndex.resize(std::size_t(FWidth));
  FFrac.resize(std::size_t(FWidth));
  int64_t u = m.U0;
  for (int32_t x = 0; x < FWidth; ++x, u += m.CC) {
    // Both ix and ix + 1 must lie on the source: 10 columns allow ix up to 8.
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

void TPaintCoreScaleGray16::Row(int32_t y, uint16_t* out) const {
  // CS has no part here, so the mapping must be one without rotation.
  const int64_t v = FMapping.V0 - FMapping.CC * (FMapping.Cy - y);
  const int64_t iy = v >> 16;
  // From -65536 up to 0 the row above the source counts 0 and row 0 fades in: v = -16384 gives it
  // three quarters.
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
    PaintCoreBilinearRowGray16::Row(top, bottom, FIndex.data() + FFirst, FFrac.data() + FFirst, uint32_t(fv),
                                    out + FFirst, FLast - FFirst);
  // With an empty stretch FFirst and FLast are both 0, so the call before covers nothing and this
  // one the whole row.
  Checked(top, bottom, fv, std::max(FFirst, FLast), FWidth, out);
}

void TPaintCoreScaleGray16::Checked(const uint16_t* top, const uint16_t* bottom, int64_t fv, int32_t first,
                                    int32_t last, uint16_t* out) const {
  // Starts at the position that Plan's running sum reaches at this column, so both ways agree
  // where they meet.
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
