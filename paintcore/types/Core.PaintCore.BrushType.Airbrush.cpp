#include "paintcore/types/Core.PaintCore.BrushType.Airbrush.h"

#include "paintcore/Core.PaintCore.BufferSubsample.h"
#include "paintcore/Core.PaintCore.BufferTransformation.h"
#include "paintcore/Core.PaintCore.Colors.h"
#include "paintcore/Core.PaintCore.Errors.h"
#include "paintcore/Core.PaintCore.Mirror.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.PaintSettings.h"
#include "paintcore/Core.PaintCore.Registry.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Base.h"
#include "paintcore/types/Core.PaintCore.BrushMask.h"

TPaintCoreFeatures TPaintCoreBrushTypeAirbrush::Features() const {
  using enum TPaintCoreFeature;
  return {Size,           MinSize,           Opacity,          Resat,              Bleed,
          Jitter,         Flow,              Profile,          Feature,            Impasto,
          ColorVariation, StrokeAttribute,   Pressure,         PickupUnderlaying,  SizeExpression,
          OpacityExpression, JitterExpression, AirbrushExpression, ImpastoExpression, FeatureExpression,
          StrokeAttributeExpression, BleedExpression, ResatExpression, Smooth,   SmoothExpression,
          ImpastoMethod,  ImpastoDepth};
}

std::shared_ptr<TPaintCoreBrushData> TPaintCoreBrushTypeAirbrush::BuildBrushData(
    const TPaintCorePaintSettings& settings, bool) {
  const TPaintCoreBrushSettings& brush = settings.BrushSettings;
  return std::make_shared<TPaintCoreBrushData>(
      BuildBrushMask(TPaintCoreBrushShape::Circle, brush.Size_Size, 0, 100, 0, brush.General_Profile));
}

void TPaintCoreBrushTypeAirbrush::PaintStart(TPaintCorePaintData& paintData, const TPaintCorePaintInput& startPoint) {
  TPaintCoreBrushTypeBase::PaintStart(paintData, startPoint);
  FAirbrushMask.Clear();
}

void TPaintCoreBrushTypeAirbrush::PaintReady() {
  TPaintCoreBrushTypeBase::PaintReady();
  FMergeProcs = FRegistry->Find<TPaintCoreMergeProcs>();
}

void TPaintCoreBrushTypeAirbrush::PaintStop() {
  TPaintCoreBrushTypeBase::PaintStop();
  FAirbrushMask.Clear();
}

void TPaintCoreBrushTypeAirbrush::PaintDab() {
  TPaintCoreBrushTypeBase::PaintDab();
  ForEachMirrorCopy([this](TPaintCorePaintSettingsRepaintAxis axis) {
    TPaintCoreBuffer mask = BuildMask();
    TPaintCoreBufferTransformation::RotateScale(mask, *FPaintData);
    if (FMirror != nullptr) TPaintCoreBufferTransformation::Flip(mask, FMirror->FlipDirection());
    if (Subsampled()) TPaintCoreBufferSubsample::Subsample(mask, *FPaintData, FCurrentPaintPoint);
    RenderWith(axis, mask, [this](TPaintCoreBuffer& m, TPaintCoreRendererContext& c) { PaintPixels(m, c); });
  });
}

void TPaintCoreBrushTypeAirbrush::PaintPixels(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context) {
  if (FMergeProcs == nullptr || FColors == nullptr)
    throw EPaintCoreArgumentError(QStringLiteral("Airbrush without the engine's colours or merge kernels"));
  const TColorRGB16 paint = FColors->Color();
  const uint32_t opacity = FPaintData->Opacity();
  const TPaintCoreMergeProcs& procs = *FMergeProcs;
  PaintCoreDabWalk::ForLayerFormat(context, "Unsupported MergeBlendEx", [&]<class P>() {
    const auto& slot = PaintCoreDabWalk::MergeBlendExSlot<P>(procs);
    PaintCoreDabWalk::WalkRuns<P>(
        mask, context, false, [opacity](uint32_t v, int32_t, int32_t) { return (v * opacity) >> 15; },
        [&](P* pixels, const uint16_t* amounts, int32_t n) { procs.MergeRun(slot, paint, pixels, amounts, n); });
  });
}
