/*
 * Turns pen input into a dab angle in whole degrees, with its own handling for no source and for
 * direction.
 */
#include "paintcore/expressions/Core.PaintCore.Expression.Angle.h"

#include "paintcore/Core.PaintCore.PaintData.h"

#include <algorithm>

void TPaintCoreExpressionAngle::Setup(TPaintCorePaintData& paintData) {
  TPaintCoreExpressionController::Setup(paintData);
  const TPaintCoreBrushSettings& brush = paintData.OriginalBrushSettings();
  SetSelected(FeatureController(TPaintCoreFeature::AngleExpression, brush.Angle_Controller));
  SetInvert(brush.Angle_ControllerInvert != 0);
  FMaxAngle = brush.Angle_Range;
}

// Base is the full range here, so the inherited handler would turn each dab to the maximum angle
// instead of leaving it unturned.
void TPaintCoreExpressionAngle::ApplyNone(TPaintCorePaintPoint&) { Store(0); }

void TPaintCoreExpressionAngle::ApplyDirection(TPaintCorePaintPoint& point) {
  int64_t d = point.Direction;
  if (Invert()) d = int64_t(360) * PaintCoreFixedOne - d;
  // The angle is cut off at the range, not scaled to it: direction 90 inverted is 270, which a
  // range of 180 stores as 180.
  Store(static_cast<uint32_t>(std::min<int64_t>(d / PaintCoreFixedOne, FMaxAngle)));
}

void TPaintCoreExpressionAngle::Store(uint32_t value) { FPaintData->SetAngle(static_cast<uint16_t>(value)); }
