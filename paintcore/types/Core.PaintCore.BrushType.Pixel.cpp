#include "paintcore/types/Core.PaintCore.BrushType.Pixel.h"

#include "engine/base/ZTK.Rounding.h"
#include "paintcore/Core.PaintCore.Colors.h"
#include "paintcore/Core.PaintCore.Errors.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.Registry.h"
#include "paintcore/Core.PaintCore.Undo.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Base.h"
#include "paintcore/methods/Core.PaintCore.MildBlend.h"
#include "paintcore/types/Core.PaintCore.BrushMask.h"
#include "paintcore/types/Core.PaintCore.PixelMergePairs.h"

#include <algorithm>

TPaintCoreFeatures TPaintCoreBrushTypePixel::Features() const {
  using enum TPaintCoreFeature;
  return {Size, MinSize, Opacity, Jitter, Spacing, SizeExpression, OpacityExpression, JitterExpression};
}

TPaintCoreBuffer TPaintCoreBrushTypePixel::BuildPixelMask(int32_t size) {
  return BuildSquareMask(static_cast<uint16_t>(std::clamp(size, 1, 65535)));
}

void TPaintCoreBrushTypePixel::ScaleToWorkingSize(TPaintCoreBuffer& mask, const TPaintCorePaintData& paintData) {
  const uint16_t working = paintData.BrushSettings().Size_Size;
  const uint16_t stroke = paintData.OriginalBrushSettings().Size_Size;
  // A stroke size of 0 gives no ratio to scale by; such a stroke paints nothing anyway.
  if (working == stroke || stroke == 0) return;
  // In the mask's own memory when it is large enough: a square fully covered, as
  // BuildPixelMask makes it.
  const auto side = static_cast<uint16_t>(std::clamp(RoundToInt32(double(mask.Width()) * working / stroke), 1, 65535));
  mask.Reshape(side, side, TZTKColorFormat::Gray16);
  std::fill_n(reinterpret_cast<uint16_t*>(mask.Data()), std::size_t(side) * side, uint16_t(32768));
}

std::shared_ptr<TPaintCoreBrushData> TPaintCoreBrushTypePixel::BuildBrushData(const TPaintCorePaintSettings& settings,
                                                                                bool) {
  return std::make_shared<TPaintCoreBrushData>(BuildPixelMask(settings.BrushSettings.Size_Size));
}

void TPaintCoreBrushTypePixel::PaintReady() {
  TPaintCoreBrushTypeStroke::PaintReady();
  FUndo = FRegistry->Find<TPaintCoreUndo>();
  FMergeProcs = FRegistry->Find<TPaintCoreMergeProcs>();
  FMaxOpacity = PercentTo16(FPaintData->OriginalBrushSettings().Opacity_Opacity);
  FDivisionTable.Build(FMaxOpacity);
}

void TPaintCoreBrushTypePixel::PaintDab() {
  TPaintCoreBrushTypeStroke::PaintDab();
  // A working size of 0 leaves nothing to paint, whatever let the dab through.
  if (FPaintData->BrushSettings().Size_Size == 0 || FPaintData->OriginalBrushSettings().Size_Size == 0) return;
  ForEachMirrorCopy([this](TPaintCorePaintSettingsRepaintAxis axis) {
    FMask.Assign(FPaintData->BrushData()->Mask().View());
    ScaleToWorkingSize(FMask, *FPaintData);
    RenderWith(axis, FMask, FPaintPixels);
  });
}

void TPaintCoreBrushTypePixel::PaintPixels(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context) {
  if (FMergeProcs == nullptr || FColors == nullptr)
    throw EPaintCoreArgumentError(QStringLiteral("Pixel brush without the engine's colours or merge kernels"));
  // The target is made from the layer as it was before the stroke.
  PaintCoreMildBlend::StrokeStartPixels(mask, context, FUndo, FBefore);
  const TPaintCoreBuffer& before = FBefore;
  if (before.IsEmpty()) return;
  const TColorRGB16 paint = FColors->Color();
  const uint32_t maxOpacity = FMaxOpacity;
  const auto amount = static_cast<uint16_t>(FDivisionTable[FPaintData->Opacity()]);
  if (amount == 0) return;
  const TPaintCoreMergeProcs& procs = *FMergeProcs;
  const TRect bounds = context.Bounds();
  const TPoint offset = context.Offset();
  const auto width = static_cast<int32_t>(bounds.Width());
  const TPaintCoreBufferView masks = mask.View(), pixels = context.Pixel().View(), befores = before.View();
  const TPaintCoreBufferView selection = context.Selection().View();
  const bool selected = !selection.IsEmpty();
  // Every covered pixel takes the same amount (the mask value only says whether it is
  // covered), so each row is merged in stretches of covered pixels.
  PaintCoreDabWalk::ForLayerFormat(context, "Unsupported MildBlend", [&]<class P>() {
    const auto rows = [&]<TPaintCoreSelectionDepth D, bool Inline>() {
      PaintCoreDabWalk::ForEachRowBand(width, static_cast<int32_t>(bounds.Height()), [&](int32_t first, int32_t last) {
        TPaintCorePixelMergePairs<P, Inline> merge(procs, paint, maxOpacity, amount);
        for (int32_t r = first; r < last; ++r) {
          auto* m = reinterpret_cast<uint16_t*>(const_cast<uint8_t*>(masks.Pixel(offset.X, offset.Y + r)));
          auto* p = reinterpret_cast<P*>(const_cast<uint8_t*>(pixels.Pixel(0, r)));
          const auto* o = reinterpret_cast<const P*>(befores.Pixel(0, r));
          if constexpr (D == TPaintCoreSelectionDepth::None) {
            // The mask value is the mask itself: stretches are found a few values at a time.
            for (int32_t c = PaintCoreDabWalk::SkipZeroAmounts(m, 0, width); c < width;) {
              const int32_t end = PaintCoreDabWalk::SkipCoveredAmounts(m, c, width);
              merge.MergeRun(o + c, p + c, end - c);
              c = PaintCoreDabWalk::SkipZeroAmounts(m, end, width);
            }
          } else {
            const uint8_t* s = selected ? selection.Pixel(0, r) : nullptr;
            const auto covered = [&](int32_t c) {
              uint16_t value;
              return PaintCoreMaskValue::Get<D>(s, &m[c], value) && value != 0;
            };
            // Each pixel's getter runs once and in order: it moves along the selection.
            for (int32_t c = 0; c < width; ++c) {
              if (!covered(c)) continue;
              int32_t end = c + 1;
              while (end < width && covered(end)) ++end;
              merge.MergeRun(o + c, p + c, end - c);
              c = end;
            }
          }
        }
      });
    };
    const bool plain = PaintCoreMildBlend::PlainKernels<P>(procs);
    PaintCoreDabWalk::ForSelectionDepth(context, [&]<TPaintCoreSelectionDepth D>() {
      if (plain) rows.template operator()<D, true>();
      else rows.template operator()<D, false>();
    });
  });
}
