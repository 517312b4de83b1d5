/*
 * Scales the brush's grain, taken through the percent table, by the pen input for each dab.
 */
#include "paintcore/expressions/Core.PaintCore.Expression.Grain.h"

#include "paintcore/Core.PaintCore.PaintData.h"

void TPaintCoreExpressionGrain::Setup(TPaintCorePaintData& paintData) {
  // Must come first, because FeatureController reads the paint data pointer stored here and
  // answers None without it.
  TPaintCoreExpressionController::Setup(paintData);
  const TPaintCoreBrushSettings& brush = paintData.OriginalBrushSettings();
  SetSelected(FeatureController(TPaintCoreFeature::GrainExpression, brush.Grain_Controller));
  SetInvert(brush.Grain_ControllerInvert != 0);
}

uint32_t TPaintCoreExpressionGrain::Base() const {
  // Grain 50 gives 16384, and a percentage above 100 counts as 100.
  return PaintCoreOpacityTableValue(FPaintData->OriginalBrushSettings().Grain_Grain);
}

void TPaintCoreExpressionGrain::Store(uint32_t value) { FPaintData->SetGrain(static_cast<uint16_t>(value)); }
