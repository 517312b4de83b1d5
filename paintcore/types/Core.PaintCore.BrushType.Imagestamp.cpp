/*
 * Paints a stroke by stamping small RGBA images instead of a plain mask. PaintStart has
 * BuildStamps scale every segment to the stroke's nominal size, or keep the set from an earlier
 * stroke when size and stamp still match. For each mirror copy, PaintDab picks one scaled stamp,
 * fits it to the dab in FMask and hands it to the renderer, which calls back into PaintStamp to
 * blend it into the layer pixels. FMask is shared by all copies and is therefore refilled for
 * each.
 */
#include "paintcore/types/Core.PaintCore.BrushType.Imagestamp.h"

#include "engine/composite/ZTK.ColorConversion.h"
#include "paintcore/Core.PaintCore.BrushMethod.Helper.h"
#include "paintcore/Core.PaintCore.BufferTransformation.h"
#include "paintcore/Core.PaintCore.Colors.h"
#include "paintcore/Core.PaintCore.Errors.h"
#include "paintcore/Core.PaintCore.Mirror.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.Registry.h"
#include "paintcore/renderer/Core.PaintCore.Renderer.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Base.h"
#include "paintcore/types/Core.PaintCore.BrushMask.h"

#include <type_traits>

TPaintCoreFeatures TPaintCoreBrushTypeImagestamp::Features() const {
  using enum TPaintCoreFeature;
  return {Size,           MinSize,           Opacity,         Grain,           Jitter,
          Angle,          Spacing,           ColorVariation,  Dryout,          Imagestamp,
          SizeExpression, OpacityExpression, AngleExpression, GrainExpression, ImagestampExpression,
          CloneColor};
}

std::shared_ptr<TPaintCoreBrushData> TPaintCoreBrushTypeImagestamp::BuildBrushData(
    const TPaintCorePaintSettings& settings, bool) {
  return std::make_shared<TPaintCoreBrushData>(BuildBrushMask(TPaintCoreBrushShape::Circle,
                                                              settings.BrushSettings.Size_Size, 0, 100, 0,
                                                              TPaintCoreBrushProfile::PixelEdge));
}

void TPaintCoreBrushTypeImagestamp::PaintStart(TPaintCorePaintData& paintData, const TPaintCorePaintInput& startPoint) {
  TPaintCoreBrushTypeStroke::PaintStart(paintData, startPoint);
  BuildStamps(paintData);
}

void TPaintCoreBrushTypeImagestamp::BuildStamps(const TPaintCorePaintData& paintData) {
  const TPaintCoreImagestamp& stamp = paintData.ImagestampData().Data();
  // The nominal size is used, not the dab's working size, so a size expression does not force a
  // rebuild; RotateScale fits the stamp to each dab.
  const uint16_t size = paintData.OriginalBrushSettings().Size_Size;
  if (FBuildCache.Contains(size, stamp)) return;
  // The cache names the stamps only once all of them are built.
  FBuildCache.Clear();
  // With the cache cleared as well, an exception further down leaves no entry behind, and the next
  // stroke builds the stamps again.
  ClearStamps();
  const int32_t count = stamp.SegmentCount();
  // Checked before anything is allocated, in 64 bits because the product can exceed an int. At
  // size 1000 a stamp takes 4,000,000 bytes, so 268 segments fit in the limit of 1,073,741,824 and
  // 269 do not.
  if (int64_t(size) * size * 4 * count > MaxStampBytes)
    throw EPaintCoreArgumentError(QStringLiteral("Image stamp of %1 segments is too large for brush size %2")
                                      .arg(count)
                                      .arg(size));
  FStamps.reserve(std::size_t(count));
  for (int32_t i = 0; i < count; ++i) {
    TPaintCoreBuffer scaled = TPaintCoreBuffer::Create(size, size, TZTKColorFormat::RGBA8);
    scaled.Fill(0);
    const TPaintCoreBuffer segment = stamp.GetSegment(i);
    // An empty segment stays as a fully transparent stamp, so that the positions in FStamps keep
    // matching the segment numbers.
    if (!segment.IsEmpty()) TPaintCoreBufferTransformation::Scale(segment.View(), scaled, TPaintCoreQuality::Linear);
    FStamps.push_back(std::move(scaled));
  }
  FBuildCache.Update(size, stamp);
}

void TPaintCoreBrushTypeImagestamp::PaintDab() {
  TPaintCoreBrushTypeStroke::PaintDab();
  ForEachMirrorCopy([this](TPaintCorePaintSettingsRepaintAxis axis) {
    const std::size_t index = FPaintData->ImageStampIndex();
    TPaintCoreBufferView stamp;
    // An index past the end falls back to the first stamp; without any stamps the view stays
    // empty.
    if (index < FStamps.size()) stamp = FStamps[index].View();
    else if (!FStamps.empty()) stamp = FStamps.front().View();
    // Made afresh from the unflipped stamp for each copy, since Flip changes FMask in place and
    // flips would otherwise add up from axis to axis.
    TPaintCoreBufferTransformation::RotateScale(stamp, *FPaintData, FMask);
    if (FMirror != nullptr) TPaintCoreBufferTransformation::Flip(FMask, FMirror->FlipDirection());
    RenderWith(axis, FMask, [this](TPaintCoreBuffer& m, TPaintCoreRendererContext& c) { PaintStamp(m, c); });
  });
}

void TPaintCoreBrushTypeImagestamp::PaintStamp(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context) {
  TPaintCoreBuffer& pixels = context.Pixel();
  const TRect bounds = context.Bounds();
  if (pixels.IsEmpty() || bounds.IsEmpty()) return;
  const TPoint offset = context.Offset();
  // The loops below read the mask at offset plus row and column, four bytes a pixel, so a smaller
  // mask or another format would be read out of bounds. The sums are 64-bit so that they cannot
  // wrap.
  if (mask.Format() != TZTKColorFormat::RGBA8 || int64_t(offset.X) + bounds.Width() > mask.Width() ||
      int64_t(offset.Y) + bounds.Height() > mask.Height())
    throw EPaintCoreArgumentError(QStringLiteral("Image stamp does not fit the dab"));
  const uint32_t opacity = FPaintData->Opacity(), grain = FPaintData->Grain();
  const TColorRGB16 paint = FColors != nullptr ? FColors->Color() : TColorRGB16{0, 0, 0};
  const TPaintCoreMergeProcs* procs = FRegistry->Find<TPaintCoreMergeProcs>();
  if (procs == nullptr) throw EPaintCoreArgumentError(QStringLiteral("Image stamp without merge kernels"));
  const TPaintCoreBrushMaskValue getter = PaintCoreDabWalk::MaskValueFor(context);
  TPaintCoreBuffer& selection = context.Selection();
  const int32_t width = static_cast<int32_t>(bounds.Width());
  PaintCoreDabWalk::ForLayerFormat(context, "Unsupported TintBlend", [&]<class P>() {
    PaintCoreDabWalk::ForEachRowBand(width, static_cast<int32_t>(bounds.Height()), [&](int32_t first, int32_t last) {
      for (int32_t r = first; r < last; ++r) {
        const uint8_t* m = mask.Pixel(offset.X, offset.Y + r);
        auto* p = reinterpret_cast<P*>(pixels.Pixel(0, r));
        // A null pointer stands for no selection. All row pointers are worked out from r, so a
        // band does not depend on the rows before it.
        const uint8_t* s = selection.IsEmpty() ? nullptr : selection.Pixel(0, r);
        for (int32_t c = 0; c < width; ++c, m += 4) {
          TColorRGBA16 color{Channel8To16[m[0]], Channel8To16[m[1]], Channel8To16[m[2]], Channel8To16[m[3]]};
          uint16_t alpha = color.A, value;
          // The getter moves s along the selection, so it has to run for every pixel, before any
          // test that skips one.
          if (!getter.Get(s, &alpha, value)) continue;
          // 32768 stands for full strength, so the shift by 15 scales the product back: a value of
          // 16384 at opacity 16384 gives 8192.
          const auto amount = static_cast<uint16_t>((value * opacity) >> 15);
          if (amount == 0) continue;
          // At 0x8000 the stamp keeps its own colours and the blend is skipped. Otherwise the tint
          // takes the stamp's alpha, so only the colour shifts and not the shape.
          if (grain != 0x8000) {
            // Less grain, more of the paint colour in the stamp's shape.
            TColorRGBA16 tint{paint.B, paint.G, paint.R, color.A};
            BlendRGBA16OnRGBA16(color, tint, static_cast<uint16_t>(grain));
            color = tint;
          }
          if constexpr (std::is_same_v<P, TColorRGB8>) BlendRGBA16OnRGB8(color, p[c], amount);
          else if constexpr (std::is_same_v<P, TColorRGB16>) BlendRGBA16OnRGB16(color, p[c], amount);
          else if constexpr (std::is_same_v<P, TColorRGBA8>) procs->Merge(procs->MergeBlendRGBA16OnRGBA8, color, p[c], amount);
          else procs->Merge(procs->MergeBlendRGBA16OnRGBA16, color, p[c], amount);
        }
      }
    });
  });
}
