#include "paintcore/types/Core.PaintCore.BrushType.Circular.h"

#include "paintcore/Core.PaintCore.BufferSubsample.h"
#include "paintcore/Core.PaintCore.BufferTransformation.h"
#include "paintcore/Core.PaintCore.Mirror.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.PaintSettings.h"
#include "paintcore/renderer/Core.PaintCore.Renderer.h"
#include "paintcore/Core.PaintCore.RowBands.h"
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
  // Queued dabs make and read forms after this thread went on: they are painted before any
  // form goes.
  FScaledMasks.SetBeforeDrop([this] { FRenderer->Settle(); });
  FScaledMasks.Clear();
}

void TPaintCoreBrushTypeCircular::PaintDab() {
  TPaintCoreBrushTypeStroke::PaintDab();
  ForEachMirrorCopy([this](TPaintCorePaintSettingsRepaintAxis axis) {
    const TPaintCoreBufferView brush = FPaintData->BrushData()->Mask().View();
    if (FMirror == nullptr || FMirror->FlipDirection() == TPaintCoreFlipDirection::None) {
      // A scaled form made for an earlier dab of the size is only shifted; else scaled and
      // shifted in one pass, the form made on the way. The renderer makes the rows where it
      // paints them, for a queued dab after this call returns: the form serves the dabs
      // planned once it is made, and the rows of dabs planned before that are made once it is.
      const bool shift = TPaintCoreBufferSubsample::Subsampled(*FPaintData, FCurrentPaintPoint);
      const float fx = shift ? FCurrentPaintPoint.XFrac : 0.0f, fy = shift ? FCurrentPaintPoint.YFrac : 0.0f;
      // At the brush's own size and angle the mask is only shifted: there is no form to find,
      // begin or wait for, and asking for one costs a small dab more than its shift.
      using TX = TPaintCoreBufferTransformation;
      if (!TX::ScalingNeeded(*FPaintData) && !TX::RotationNeeded(*FPaintData)) {
        FMaskRows.PlanShift(brush, fx, fy, FMask);
        FRenderer->RenderMaskRows(axis, FMaskRows, FMask, FCurrentPaintPoint);
        return;
      }
      if (const TPaintCoreBuffer* scaled = FScaledMasks.Find(brush, *FPaintData)) {
        FMaskRows.PlanShift(scaled->View(), fx, fy, FMask);
        FRenderer->RenderMaskRows(axis, FMaskRows, FMask, FCurrentPaintPoint);
        return;
      }
      // A form another dab is making serves this one's rows that are made once it is done.
      const bool keep =
          !FRenderer->Queues() || FPaintData->BrushSettings().Size_Size <= PaintCoreDabWalk::MostQueuedFormSize;
      TPaintCoreScaledMasks::TForm* form = keep ? FScaledMasks.Begin(brush, *FPaintData) : nullptr;
      const TPaintCoreScaledMasks::TForm* coming = form == nullptr ? FScaledMasks.Coming(brush, *FPaintData) : nullptr;
      FMaskRows.PlanRotateScaleShift(brush, *FPaintData, fx, fy, FMask, form != nullptr ? &form->Buffer : nullptr,
                                     coming != nullptr ? &coming->Buffer : nullptr,
                                     coming != nullptr ? &coming->Made : nullptr);
      if (form != nullptr) FScaledMasks.Shaped(*form, FMaskRows.Kept());
      FRenderer->RenderMaskRows(axis, FMaskRows, FMask, FCurrentPaintPoint,
                                FMaskRows.Kept() ? &form->Made : nullptr);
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
