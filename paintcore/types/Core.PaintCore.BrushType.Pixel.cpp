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
    RenderWith(axis, FMask, [this](TPaintCoreBuffer& m, TPaintCoreRendererContext& c) { PaintPixels(m, c); });
  });
}

void TPaintCoreBrushTypePixel::PaintPixels(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context) {
  if (FMergeProcs == nullptr || FColors == nullptr)
    throw EPaintCoreArgumentError(QStringLiteral("Pixel brush without the engine's colours or merge kernels"));
  // The target is made from the layer as it was before the stroke.
  PaintCoreMildBlend::StrokeStartPixels(mask, context, FUndo, FBefore);
  const TPaintCoreBuffer& before = FBefore;
  if (before.IsEmpty()) return;
  const TRect bounds = context.Bounds();
  const TColorRGB16 paint = FColors->Color();
  const uint32_t maxOpacity = FMaxOpacity;
  const auto amount = static_cast<uint16_t>(FDivisionTable[FPaintData->Opacity()]);
  if (amount == 0) return;
  const TPaintCoreMergeProcs& procs = *FMergeProcs;
  PaintCoreDabWalk::ForLayerFormat(context, "Unsupported MildBlend", [&]<class P>() {
    PaintCoreDabWalk::Walk<P>(mask, context, false,
                              [&, memo = PaintCoreMildBlend::TMergeMemo<P>(procs, paint, maxOpacity)](
                                  P& pixel, uint32_t v, int32_t x, int32_t y) mutable {
      if (v == 0) return;
      const P& o = *reinterpret_cast<const P*>(before.Pixel(x - bounds.Left, y - bounds.Top));
      memo.Merge(o, pixel, amount);
    });
  });
}
