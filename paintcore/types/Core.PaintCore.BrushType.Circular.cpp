#include "paintcore/types/Core.PaintCore.BrushType.Circular.h"

#include "paintcore/Core.PaintCore.BufferSubsample.h"
#include "paintcore/Core.PaintCore.BufferTransformation.h"
#include "paintcore/Core.PaintCore.Mirror.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.PaintSettings.h"
#include "paintcore/Core.PaintCore.Renderer.h"
#include "paintcore/types/Core.PaintCore.BrushMask.h"

TPaintCoreFeatures TPaintCoreBrushTypeCircular::Features() const {
  using enum TPaintCoreFeature;
  return {Size,           MinSize,          Opacity,           Resat,           Bleed,         Jitter,
          Profile,        Shape,            Angle,             Spacing,         Impasto,       Method,
          Category,       ColorVariation,   AntiAlias,         Dryout,          PickupUnderlaying,
          SizeExpression, OpacityExpression, AngleExpression,  JitterExpression, ImpastoExpression,
          BleedExpression, ResatExpression, CloneColor,        Smooth,          SmoothExpression,
          ImpastoMethod,  ImpastoDepth};
}

void TPaintCoreBrushTypeCircular::PaintReady() {
  TPaintCoreBrushTypeStroke::PaintReady();
  FScaledMasks.Clear();
}

void TPaintCoreBrushTypeCircular::PaintDab() {
  TPaintCoreBrushTypeStroke::PaintDab();
  ForEachMirrorCopy([this](TPaintCorePaintSettingsRepaintAxis axis) {
    const TPaintCoreBufferView brush = FPaintData->BrushData()->Mask().View();
    if (FMirror == nullptr || FMirror->FlipDirection() == TPaintCoreFlipDirection::None) {
      // A scaled form kept from an earlier dab of the size is only shifted; else scaled and
      // shifted in one pass, the form kept on the way. The renderer makes the rows where it
      // paints them. A stroke whose dabs are queued keeps no form: the rows of a form are
      // made by bands that run after the next dabs are prepared.
      const bool shift = TPaintCoreBufferSubsample::Subsampled(*FPaintData, FCurrentPaintPoint);
      const float fx = shift ? FCurrentPaintPoint.XFrac : 0.0f, fy = shift ? FCurrentPaintPoint.YFrac : 0.0f;
      if (const TPaintCoreBuffer* scaled = FScaledMasks.Find(brush, *FPaintData))
        FMaskRows.PlanShift(scaled->View(), fx, fy, FMask);
      else
        FMaskRows.PlanRotateScaleShift(
            brush, *FPaintData, fx, fy, FMask,
            TPaintCoreScaledMasks::Kept(brush, *FPaintData) && !FRenderer->Queues() ? &FForm : nullptr);
      FRenderer->RenderMaskRows(axis, FMaskRows, FMask, FCurrentPaintPoint);
      if (FMaskRows.Kept()) FScaledMasks.Keep(brush, *FPaintData, std::move(FForm));
      return;
    }
    TPaintCoreBufferTransformation::RotateScale(brush, *FPaintData, FMask);
    TPaintCoreBufferTransformation::Flip(FMask, FMirror->FlipDirection());
    TPaintCoreBufferSubsample::Subsample(FMask, *FPaintData, FCurrentPaintPoint);
    FRenderer->RenderMask(axis, FMask, FCurrentPaintPoint);
  });
}

std::shared_ptr<TPaintCoreBrushData> TPaintCoreBrushTypeCircular::BuildBrushData(
    const TPaintCorePaintSettings& settings, bool) {
  const TPaintCoreBrushSettings& brush = settings.BrushSettings;
  return std::make_shared<TPaintCoreBrushData>(BuildBrushMask(brush.Shape_Shape, brush.Size_Size, 0, brush.Shape_Ratio,
                                                              brush.Angle_Angle, brush.General_Profile));
}
