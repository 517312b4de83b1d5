#include "app/pen/Velmira.PenCalibration.Table.h"

#include "core/Core.Common.h"

#include <cmath>

void TPenCalibrationTable::Build(float power, float minValue, float maxValue) {
  FPower = power;
  FMinValue = minValue;
  FMaxValue = maxValue;
}

float TPenCalibrationTable::GetValue(float index) const {
  // Computed in double and rounded once to single, so the figures match on every machine.
  const float y = index > 0.0f ? float(std::exp(double(FPower) * std::log(double(index)))) : 0.0f;
  return ClampSingle(y, FMinValue, FMaxValue);
}
