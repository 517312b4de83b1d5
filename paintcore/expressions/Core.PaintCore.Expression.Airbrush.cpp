/*
 * Drives the airbrush flow through the shared setting controller and adds a lower limit, worked
 * out once per stroke and applied to each stored value.
 */
#include "paintcore/expressions/Core.PaintCore.Expression.Airbrush.h"

#include "paintcore/Core.PaintCore.PaintData.h"

#include <algorithm>
#include <cmath>

TPaintCoreExpressionAirbrush::TPaintCoreExpressionAirbrush()
    : TPaintCoreExpressionSetting(TPaintCoreFeature::AirbrushExpression, &TPaintCoreBrushSettings::AirBrush_Controller,
                                  &TPaintCoreBrushSettings::AirBrush_ControllerInvert,
                                  &TPaintCoreBrushSettings::Airbrush_Flow) {}

void TPaintCoreExpressionAirbrush::Setup(TPaintCorePaintData& paintData) {
  TPaintCoreExpressionSetting::Setup(paintData);
  const TPaintCoreBrushSettings& brush = paintData.OriginalBrushSettings();
  // The minimum is a percentage of the flow, formed in single precision.
  const float minFlow = static_cast<float>(brush.Airbrush_Flow / 100.0 * brush.AirBrush_MinFlow);
  // With flow 50 and minimum 30 the limit is 15. With flow 5 and minimum 10 the product 0.5 floors
  // to 0 and is raised to 1.
  FMinFlow = static_cast<uint8_t>(std::clamp(std::floor(minFlow), 1.0f, 255.0f));
}

bool TPaintCoreExpressionAirbrush::Plain(TPaintCoreExpressionPlain& plain) const {
  TPaintCoreExpressionSetting::Plain(plain);
  // The same limit as in Store, so both ways of computing a dab agree.
  plain.Min = FMinFlow;
  return true;
}

void TPaintCoreExpressionAirbrush::Store(uint32_t value) {
  TPaintCoreExpressionSetting::Store(std::max<uint32_t>(value, FMinFlow));
}
