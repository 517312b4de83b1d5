/*
 * Drives the opacity with which a stroke attribute is merged. The user's percentage is turned into
 * the 0..32768 scale before the source scales it, so 50 percent starts from 16384.
 */
#include "paintcore/expressions/Core.PaintCore.Expression.StrokeOpacity.h"

#include "paintcore/expressions/Core.PaintCore.Expression.Opacity.h"
#include "paintcore/Core.PaintCore.PaintData.h"

void TPaintCoreExpressionStrokeOpacity::Setup(TPaintCorePaintData& paintData) {
  TPaintCoreExpressionController::Setup(paintData);
  const TPaintCoreBrushSettings& brush = paintData.OriginalBrushSettings();
  // This feature only decides whether a source drives the value; Store asks for StrokeAttribute
  // separately before it writes anything.
  SetSelected(FeatureController(TPaintCoreFeature::StrokeAttributeExpression, brush.Stroke_OpacityController));
  SetInvert(brush.Stroke_OpacityControllerInvert != 0);
}

uint32_t TPaintCoreExpressionStrokeOpacity::Base() const {
  return PaintCoreOpacityTableValue(FPaintData->OriginalBrushSettings().Stroke_Opacity);
}

void TPaintCoreExpressionStrokeOpacity::Store(uint32_t value) {
  // A stroke without stroke attributes keeps the full merge opacity the paint data gave it.
  if (!FPaintData->Features().Contains(TPaintCoreFeature::StrokeAttribute)) return;
  FPaintData->SetStrokeOpacity(static_cast<uint16_t>(value));
}
