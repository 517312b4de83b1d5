/*
 * Each dab copies the pixels under the previous dab's position into a buffer, then walks the
 * current dab and moves its pixels towards that copy by mask times opacity. The four categories go
 * through PaintCategory and the depth through PaintImpasto; both share PickUp, SmearPixel and the
 * remembered FPrevPosition. For a dab that takes both passes the colour has to come first, since
 * it leaves the position for the depth pass to advance. PaintReady clears the position, so that a
 * stroke does not drag paint from where the last one ended.
 */
#include "paintcore/methods/Core.PaintCore.BrushMethod.Smear.h"

#include "document/Core.Layer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/tiles/ZTK.TileManager.h"

#include <algorithm>
#include <type_traits>

namespace {

// Moves pixel towards source by t (0..32768).
template <class P>
void SmearPixel(const TPaintCoreMergeProcs& procs, const P& source, P& pixel, uint32_t t) {
  const auto wide = [](uint8_t c) { return Channel8To16[c]; };
  const auto narrow = [](uint16_t c) { return Channel16To8[c]; };
  if constexpr (std::is_same_v<P, TColorRGB8>) {
    procs.Merge(procs.MergeBlendRGB16OnRGB8, TColorRGB16{wide(source.B), wide(source.G), wide(source.R)}, pixel,
                uint16_t(t));
  } else if constexpr (std::is_same_v<P, TColorRGB16>) {
    procs.Merge(procs.MergeBlendRGB16OnRGB16, source, pixel, uint16_t(t));
  } else if constexpr (std::is_same_v<P, TColorRGBA8>) {
    // Merged at 16 bits on a widened copy and narrowed once at the end, so that the alpha can be
    // judged before the pixel is written.
    TColorRGBA16 d{wide(pixel.B), wide(pixel.G), wide(pixel.R), wide(pixel.A)};
    procs.Merge(procs.MergeBlendRGBA16OnRGBA16, TColorRGBA16{wide(source.B), wide(source.G), wide(source.R), wide(source.A)},
                d, uint16_t(t));
    // Judged on the stored alpha: a trace too faint for 8 bits leaves no colour behind.
    pixel = narrow(d.A) != 0 ? TColorRGBA8{narrow(d.B), narrow(d.G), narrow(d.R), narrow(d.A)} : TColorRGBA8{0, 0, 0, 0};
  } else if constexpr (std::is_same_v<P, TColorRGBA16>) {
    TColorRGBA16 d = pixel;
    procs.Merge(procs.MergeBlendRGBA16OnRGBA16, source, d, uint16_t(t));
    // A pixel whose merged alpha is 0 is stored as all zeros, so no stale colour stays under it.
    pixel = d.A != 0 ? d : TColorRGBA16{0, 0, 0, 0};
  } else if constexpr (std::is_same_v<P, TColorImp8>) {
    // The 8-bit weight divides by 256, so 255 needs its own case to reach the source: from 0 to
    // 200 the formula alone would give 200 x 255 >> 8 = 199.
    const uint32_t a = Channel16To8[t];
    const auto move = [a](uint8_t p, uint8_t s) -> uint8_t {
      if (a == 0) return p;
      if (a == 255) return s;
      return static_cast<uint8_t>((int32_t(p) * 256 + (int32_t(s) - p) * int32_t(a)) >> 8);
    };
    pixel = {move(pixel.X, source.X), move(pixel.Y, source.Y), move(pixel.M, source.M)};
  } else {
    const auto move = [t](uint16_t p, uint16_t s) -> uint16_t {
      if (t == 0) return p;
      if (t == 0x8000) return s;
      // The shift rounds down in both directions: at t = 16384, 100 moved towards 101 stays 100,
      // while 101 moved towards 100 becomes 100.
      return static_cast<uint16_t>((int64_t(p) * 32768 + (int64_t(s) - p) * int64_t(t)) >> 15);
    };
    pixel = {move(pixel.X, source.X), move(pixel.Y, source.Y), move(pixel.M, source.M)};
  }
}

}  // namespace

TPaintCoreBrushMethodSmear::TPaintCoreBrushMethodSmear(TPaintCoreRegistry& registry)
    : TPaintCoreBrushMethodBase(registry) {
  for (TPaintCoreCategory category = 0; category <= 3; ++category) {
    // The category is captured by value because the handler runs after the loop variable has moved
    // on; the handler also holds this, so the method must outlive its use.
    AddCategory(category, [this, category](TPaintCoreBuffer& mask, TPaintCoreRendererContext& context) {
      PaintCategory(mask, context, category);
    });
  }
}

TPaintcoreImpastoMaskSetup TPaintCoreBrushMethodSmear::ImpastoMaskSetup() const {
  // The callback changes FImpastoBuffer and FPrevPosition, which this const method could not do
  // through its own this. It keeps a bare pointer, so the setup must not be used after the method
  // is gone.
  auto* self = const_cast<TPaintCoreBrushMethodSmear*>(this);
  return TPaintcoreImpastoMaskSetup::Create(
      [self](TPaintCoreBuffer& mask, TPaintCoreBuffer&, TPaintCoreRendererContext& context) {
        return self->PaintImpasto(mask, context);
      });
}

TPaintCoreFeatures TPaintCoreBrushMethodSmear::GetFeatures(TPaintCoreFeatures defaults,
                                                           TPaintCoreCategory category) const {
  using enum TPaintCoreFeature;
  for (TPaintCoreFeature f :
       {Grain, Resat, Bleed, Jitter, Flow, Feature, Spacing, ColorVariation, StrokeAttribute, PickupUnderlaying,
        JitterExpression, ImpastoExpression, GrainExpression, FeatureExpression, StrokeAttributeExpression,
        BleedExpression, ResatExpression, CloneColor, Smooth, ImpastoMethod, ImpastoDepth})
    defaults.Exclude(f);
  // Categories 2 and 3 are the ones whose weight PaintCategory multiplies by the grain factor, so
  // they get back the two grain features excluded above.
  if (category == 2 || category == 3) {
    defaults.Include(Grain);
    defaults.Include(GrainExpression);
  }
  return defaults;
}

// Writes into the paint data's own brush settings. PaintStart and PaintTo call it after the base
// class, so these values replace whatever the base call left there.
void TPaintCoreBrushMethodSmear::ForceSpacing() {
  TPaintCoreBrushSettings& brush = FPaintData->BrushSettings();
  brush.Spacing_Spacing = 2;
  brush.Spacing_MinSpacing = 1;
}

void TPaintCoreBrushMethodSmear::PaintStart(TPaintCorePaintData& paintData) {
  TPaintCoreBrushMethodBase::PaintStart(paintData);
  ForceSpacing();
}

void TPaintCoreBrushMethodSmear::PaintTo(const TPaintCorePaintInput& point) {
  TPaintCoreBrushMethodBase::PaintTo(point);
  ForceSpacing();
}

void TPaintCoreBrushMethodSmear::PaintReady() {
  TPaintCoreBrushMethodBase::PaintReady();
  FPixelBuffer.Release();
  FImpastoBuffer.Release();
  FPrevPosition = {NoPosition, NoPosition};
}

void TPaintCoreBrushMethodSmear::PaintStop() {
  FPixelBuffer.Release();
  FImpastoBuffer.Release();
  TPaintCoreBrushMethodBase::PaintStop();
}

TPoint TPaintCoreBrushMethodSmear::GetPrevPosition(const TPaintCoreRendererContext& context, bool update) {
  // The first call of a stroke fills in the position even without update. For dabs at X 100, 102
  // and 104, updating calls return 100, 100 and 102.
  if (FPrevPosition == TPoint{NoPosition, NoPosition}) FPrevPosition = context.Position();
  const TPoint result = FPrevPosition;
  if (update) FPrevPosition = context.Position();
  return result;
}

TPaintCoreBuffer TPaintCoreBrushMethodSmear::PickUp(TZTKBitmap& bitmap, const TPoint& previous,
                                                    const TPaintCoreBuffer& mask) const {
  const TRect& location = FPaintData->LayerLocation();
  // From the dab's centre to its corner, then into the bitmap's own coordinates; 64 bits keep the
  // sums from overflowing.
  const int64_t left = int64_t(previous.X) - (mask.Width() >> 1) - location.Left;
  const int64_t top = int64_t(previous.Y) - (mask.Height() >> 1) - location.Top;
  const auto clampTo = [](int64_t v, int32_t high) { return static_cast<int32_t>(std::clamp<int64_t>(v, 0, high)); };
  // Both edges are clamped, so a rectangle wholly outside collapses to an empty one. A mask 20
  // wide with left at -5 gives 0..15, a copy 15 wide.
  const TRect r{clampTo(left, bitmap.Width()), clampTo(top, bitmap.Height()), clampTo(left + mask.Width(), bitmap.Width()),
                clampTo(top + mask.Height(), bitmap.Height())};
  if (r.IsEmpty() || bitmap.TileManager() == nullptr) return {};
  TPaintCoreBuffer buffer = TPaintCoreBuffer::Create(static_cast<int32_t>(r.Width()), static_cast<int32_t>(r.Height()),
                                                     bitmap.ColorFormat());
  // The tile manager takes the last column and row inclusively, hence the - 1.
  bitmap.TileManager()->ReadTileData(r.Left, r.Top, r.Right - 1, r.Bottom - 1, buffer.Data(),
                                     buffer.Width() * buffer.Bpp());
  return buffer;
}

void TPaintCoreBrushMethodSmear::PaintCategory(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context,
                                               TPaintCoreCategory category) {
  const bool colorOnly = FPaintData->BrushSettings().Impasto_DrawTo == TPaintCoreImpastoDrawTo::Color;
  // Advances the position here only when colour alone is drawn; otherwise PaintImpasto still needs
  // the same previous position for this dab.
  const TPoint previous = GetPrevPosition(context, colorOnly);
  FPixelBuffer.Release();
  // The copy is complete before the walk writes anything, so where the two dabs overlap, pixels
  // already smeared are not picked up again.
  if (FPaintData->Layer() != nullptr) FPixelBuffer = PickUp(FPaintData->Layer()->Pixel(), previous, mask);
  const uint32_t o = FPaintData->Opacity(), g = FPaintData->Grain();
  const TRect bounds = context.Bounds();
  const TPaintCoreMergeProcs& procs = *FMergeProcs;
  const TPaintCoreBuffer& source = FPixelBuffer;
  PaintCoreDabWalk::ForLayerFormat(context, "Unsupported SmearBlend", [&]<class P>() {
    PaintCoreDabWalk::Walk<P>(mask, context, category == 0 || category == 2,
                              [&](P& pixel, uint32_t v, int32_t x, int32_t y) {
      const int32_t sx = x - bounds.Left, sy = y - bounds.Top;
      // A pick-up clipped at the bitmap's edge can be smaller than the dab; pixels beyond it keep
      // their paint.
      if (sx >= source.Width() || sy >= source.Height()) return;
      // 32768 stands for 1: a mask value of 16384 at opacity 16384 gives 8192, a quarter of the
      // way.
      uint32_t t = (v * o) >> 15;
      // Both grain categories multiply the same three factors, but in a different order; as each
      // shift drops its remainder, their results can differ slightly.
      if (category == 2) t = (GrainFactor(g, Channel8To16[PaperByte(x, y)]) * t) >> 15;
      else if (category == 3) t = (((GrainFactor(g, Channel8To16[PaperByte(x, y)]) * v) >> 15) * o) >> 15;
      if (t == 0) return;
      SmearPixel(procs, *reinterpret_cast<const P*>(source.Pixel(sx, sy)), pixel, t);
    });
  });
}

bool TPaintCoreBrushMethodSmear::PaintImpasto(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context) {
  // Advances the position for the next dab, even when the checks below return without smearing.
  const TPoint previous = GetPrevPosition(context, true);
  FImpastoBuffer.Release();
  TPixelLayer* layer = FPaintData->Layer();
  if (layer != nullptr && layer->HasImpasto()) FImpastoBuffer = PickUp(layer->Impasto(), previous, mask);
  const uint32_t o = FPaintData->Opacity();
  const TRect bounds = context.Bounds();
  const TPaintCoreMergeProcs& procs = *FMergeProcs;
  const TPaintCoreBuffer& source = FImpastoBuffer;
  const auto smear = [&]<class P>() {
    PaintCoreDabWalk::WalkOver<P>(mask, context, context.Impasto(), false, [&](P& pixel, uint32_t v, int32_t x, int32_t y) {
      const int32_t sx = x - bounds.Left, sy = y - bounds.Top;
      if (sx >= source.Width() || sy >= source.Height()) return;
      const uint32_t t = (v * o) >> 15;
      if (t != 0) SmearPixel(procs, *reinterpret_cast<const P*>(source.Pixel(sx, sy)), pixel, t);
    });
  };
  // The cast in smear reads the copy as the target's pixel type, so the formats must match. This
  // also ends the dab when the layer has no impasto or nothing was picked up.
  if (context.Impasto().Format() != source.Format() || source.IsEmpty()) return false;
  switch (context.Impasto().Format()) {
    case TZTKColorFormat::Impasto8:
      smear.template operator()<TColorImp8>();
      break;
    case TZTKColorFormat::Impasto16:
      smear.template operator()<TColorImp16>();
      break;
    default:
      PaintCoreDabWalk::RaiseUnsupportedFormat("Unsupported SmearBlend", context.Impasto().Format());
  }
  // The depth was moved here; the impasto module adds none of its own.
  return false;
}
