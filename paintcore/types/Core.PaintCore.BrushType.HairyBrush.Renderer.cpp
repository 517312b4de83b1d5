#include "paintcore/types/Core.PaintCore.BrushType.HairyBrush.Renderer.h"

#include "engine/ZTK.LineClipping.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "paintcore/Core.PaintCore.BrushMethod.Helper.h"
#include "paintcore/Core.PaintCore.BufferSubsample.h"
#include "paintcore/Core.PaintCore.Colors.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Base.h"
#include "paintcore/types/Core.PaintCore.BrushType.HairyBrush.Bristles.h"
#include "paintcore/types/Core.PaintCore.BrushType.HairyBrush.Helper.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

namespace {

// The depth pass's pixel types: bytes of the impasto formats.
struct TImpastoPixel8 {
  uint8_t Bytes[3];
};
struct TImpastoPixel16 {
  uint8_t Bytes[6];
};

template <class P>
constexpr bool IsImpasto = std::is_same_v<P, TImpastoPixel8> || std::is_same_v<P, TImpastoPixel16>;

TColorRGB16 ColorOf(const TColorRGBA16& c) { return {c.B, c.G, c.R}; }

}  // namespace

TPaintCoreHairyBrushRenderer::TPaintCoreHairyBrushRenderer(TPaintCorePaintData& paintData,
                                                           TPaintCoreRendererContext& context,
                                                           TPaintCoreHairyBrushBufferSource source,
                                                           const TPaintCoreMergeProcs& mergeProcs)
    : TPaintCoreHairyBrushBuffer(paintData, context, source),
      FMergeProcs(mergeProcs),
      FImpastoInvertValue(paintData.BrushSettings().Impasto_Invert != 0 ? -1 : 1) {}

void TPaintCoreHairyBrushRenderer::GetShiftedMask(const TPaintCoreHairyBrushBristleItem& bristle, float px, float py,
                                                  TPaintCoreBuffer& mask) {
  const TPaintCoreBuffer& data = bristle.SetData.Data;
  mask.Clear();
  const float fx = std::fabs(px - std::trunc(px)), fy = std::fabs(py - std::trunc(py));
  if (FPaintData.BrushSettings().General_AntiAlias == 0 || (fx <= 0 && fy <= 0)) {
    mask.Assign(data.View());
    return;
  }
  const int32_t kx = RoundToInt32(double(fx) * 25), ky = RoundToInt32(double(fy) * 25);
  if (const TPaintCoreBuffer* cached = FCache.TryGetData(kx, ky, data.Width(), data.Height())) {
    mask.Assign(cached->View());
    return;
  }
  mask.Assign(data.View());
  TPaintCoreBufferSubsample::Subsample(mask, px, py);
  FCache.SetData(kx, ky, mask);
}

void TPaintCoreHairyBrushRenderer::DrawBristles(TPaintCoreHairyBrushBristles& bristles, TPaintCoreColors& colors,
                                                TPaintCoreHairyBrushPoint start, TPaintCoreHairyBrushPoint stop,
                                                float startScale, float stopScale) {
  FColors = &colors;
  FOpacity = FPaintData.Opacity();
  FDepth = PercentTo16(FPaintData.BrushSettings().Impasto_Depth);
  if (FData.IsEmpty()) return;
  switch (FData.Format()) {
    case TZTKColorFormat::RGB8:
      return DrawAll<TColorRGB8>(bristles, start, stop, startScale, stopScale);
    case TZTKColorFormat::RGBA8:
      return DrawAll<TColorRGBA8>(bristles, start, stop, startScale, stopScale);
    case TZTKColorFormat::RGB16:
      return DrawAll<TColorRGB16>(bristles, start, stop, startScale, stopScale);
    case TZTKColorFormat::RGBA16:
      return DrawAll<TColorRGBA16>(bristles, start, stop, startScale, stopScale);
    case TZTKColorFormat::Impasto8:
      if (FSource == TPaintCoreHairyBrushBufferSource::Impasto)
        return DrawAll<TImpastoPixel8>(bristles, start, stop, startScale, stopScale);
      break;
    case TZTKColorFormat::Impasto16:
      if (FSource == TPaintCoreHairyBrushBufferSource::Impasto)
        return DrawAll<TImpastoPixel16>(bristles, start, stop, startScale, stopScale);
      break;
    default:
      break;
  }
  PaintCoreDabWalk::RaiseUnsupportedFormat("Unsupported MergeBlendEx", FData.Format());
}

template <class P>
void TPaintCoreHairyBrushRenderer::DrawAll(TPaintCoreHairyBrushBristles& bristles, TPaintCoreHairyBrushPoint start,
                                           TPaintCoreHairyBrushPoint stop, float startScale, float stopScale) {
  // The selection's depth chosen once for the dab, so that every stamp's pixels take the mask
  // value inline.
  const auto each = [&]<TPaintCoreSelectionDepth D>() {
    for (int32_t i = 0; i < bristles.GetCount(); ++i) {
      TPaintCoreHairyBrushBristleItem& b = bristles.GetBristles(i);
      const auto x = float(b.SetData.X), y = float(b.SetData.Y);
      DrawBristle<P, D>(b, {start.X + x * startScale, start.Y + y * startScale},
                        {stop.X + x * stopScale, stop.Y + y * stopScale});
    }
  };
  using enum TPaintCoreSelectionDepth;
  if (FSelection.IsEmpty()) each.template operator()<None>();
  else if (FSelection.Format() == TZTKColorFormat::Gray16) each.template operator()<Bits16>();
  else each.template operator()<Bits8>();
}

template <class P, TPaintCoreSelectionDepth D>
void TPaintCoreHairyBrushRenderer::DrawBristle(TPaintCoreHairyBrushBristleItem& bristle,
                                               TPaintCoreHairyBrushPoint start, TPaintCoreHairyBrushPoint stop) {
  float x1 = start.X, y1 = start.Y, x2 = stop.X, y2 = stop.Y;
  if (!ClipLineF(x1, y1, x2, y2, 0, 0, Width() - 1, Height() - 1)) return;
  const float dx = x2 - x1, dy = y2 - y1;
  const float length = std::hypot(dx, dy);
  if (length <= 0) return;
  const float ux = dx / length, uy = dy / length;
  float px = x1 + ux, py = y1 + uy;
  // The segment's first point was the previous segment's last.
  for (int32_t i = 0; float(i) < length - 0.5f; ++i, px += ux, py += uy) {
    const auto x = static_cast<int32_t>(std::floor(px)), y = static_cast<int32_t>(std::floor(py));
    if constexpr (!IsImpasto<P>) {
      if (FResaturationBleed) UpdateColor(bristle, x, y);
    }
    // One buffer for every stamp: a stamp clears the pixels of its copy that the selection
    // leaves out, so it never works on the bristle's or the cache's own.
    GetShiftedMask(bristle, px, py, FStampMask);
    Stamp<P, D>(bristle, FStampMask, x, y);
  }
}

void TPaintCoreHairyBrushRenderer::UpdateColor(TPaintCoreHairyBrushBristleItem& b, int32_t x, int32_t y) {
  const TPaintCoreBrushSettings& brush = FPaintData.BrushSettings();
  b.OutputColor = brush.Color_Clone != 0 ? FColors->Color() : b.Color;
  if (b.ResaturationCounter > 0) {
    const uint16_t g = FColors->ResaturationGammaTable()[std::min(b.ResaturationCounter, 32768)];
    if (b.StartColor.A != 0) BlendRGBA16OnRGB16(b.StartColor, b.OutputColor, g);
    else
      b.OutputAlpha = static_cast<TColorGray16>(
          RoundToInt32(double(b.SetData.Alpha) * (1.0 - double(g) / double(b.ResaturationStartValue))));
    const int32_t used = RoundToInt32(double(brush.Well_Resat) * double(b.ResaturationDecFactor)) / 2;
    b.ResaturationCounter -= Channel8To16[std::clamp(used, 1, 255)];
  }
  if (brush.Well_Bleed == 0) return;
  const TColorRGBA16 p = ColorAt(x, y);
  const uint16_t w = FColors->BleedGammaTable()[RoundToInt32(brush.Well_Bleed * 326.39)];
  if (!b.BleedColorValid) {
    BlendRGBA16OnRGB16(p, b.OutputColor, w);
    b.BleedColor = b.OutputColor;
    b.BleedColorValid = true;
  } else if (p.A != 0) {
    TColorRGB16 t = b.BleedColor;
    BlendRGBA16OnRGB16(p, t, 0x4040);
    BlendRGB16OnRGB16(t, b.OutputColor, w);
    b.BleedColor = ColorOf(p);
  } else {
    BlendRGBA16OnRGB16(p, b.BleedColor, 0x4040);
    std::swap(b.OutputColor, b.BleedColor);
    BlendRGBA16OnRGB16(p, b.BleedColor, w);
  }
}

template <class P, TPaintCoreSelectionDepth D>
void TPaintCoreHairyBrushRenderer::Stamp(TPaintCoreHairyBrushBristleItem& bristle, TPaintCoreBuffer& mask, int32_t x,
                                         int32_t y) {
  const int32_t left = x - mask.Width() / 2, top = y - mask.Height() / 2;
  const int32_t x0 = std::max(0, left), y0 = std::max(0, top);
  const int32_t x1 = std::min(Width(), left + mask.Width()), y1 = std::min(Height(), top + mask.Height());
  if (x0 >= x1 || y0 >= y1) return;
  const uint32_t alpha = bristle.OutputAlpha;
  for (int32_t by = y0; by < y1; ++by) {
    const uint8_t* s = FSelection.IsEmpty() ? nullptr : FSelection.Pixel(x0, by);
    auto* m = reinterpret_cast<TColorGray16*>(mask.Pixel(x0 - left, by - top));
    auto* p = reinterpret_cast<P*>(FData.Pixel(x0, by));
    for (int32_t bx = x0; bx < x1; ++bx, ++m, ++p) {
      TColorGray16 value;
      if (!PaintCoreMaskValue::Get<D>(s, m, value)) continue;
      const uint32_t v = (alpha * ((uint32_t(value) * FOpacity) >> 15)) >> 15;
      if (v == 0) continue;
      if constexpr (IsImpasto<P>)
        PaintBristleNormal(mask, bx - left, by - top, reinterpret_cast<uint8_t*>(p), FData.Format(), v, FDepth,
                           FImpastoInvertValue);
      else FMergeProcs.Merge(PaintCoreDabWalk::MergeBlendExSlot<P>(FMergeProcs), bristle.OutputColor, *p, uint16_t(v));
    }
  }
}
