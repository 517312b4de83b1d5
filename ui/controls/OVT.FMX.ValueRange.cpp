/*
 * Keeps a number snapped and bounded, with every change passing through SetValue and its
 * callbacks.
 */
#include "ui/controls/OVT.FMX.ValueRange.h"

#include <algorithm>
#include <cmath>

double TOVTValueRange::Normalized(double value) const {
  if (FFrequency > 0) {
    // Steps count from the minimum, not from zero: with a minimum of 1 and a step of 5, 8 becomes
    // 6. Limiting comes afterwards, so a maximum that lies off the steps can still be reached.
    value = FMin + std::nearbyint((value - FMin) / FFrequency) * FFrequency;
  }
  // A reversed range keeps the value at its minimum.
  return std::max(std::min(value, FMax), FMin);
}

void TOVTValueRange::SetValue(double value) {
  if (std::isnan(value)) {
    return;
  }
  value = Normalized(value);
  if (value == FValue) {
    return;
  }
  if (BeforeChange) {
    // Value() still returns the old number during this call.
    BeforeChange(value);
  }
  FValue = value;
  if (Changed) {
    Changed();
  }
  if (FTracking && AfterChange) {
    AfterChange();
  }
}

double TOVTValueRange::RelativeValue() const {
  const double span = FMax - FMin;
  return span > 0 ? (FValue - FMin) / span : 0.0;
}

void TOVTValueRange::SetRelativeValue(double value) {
  if (FMax > FMin) {
    SetValue(FMin + value * (FMax - FMin));
  }
}

void TOVTValueRange::SetMin(double value) {
  if (std::isnan(value)) {
    return;
  }
  FMin = value;
  // Callbacks fire only if the new bound moves the value.
  SetValue(FValue);
}

void TOVTValueRange::SetMax(double value) {
  if (std::isnan(value)) {
    return;
  }
  FMax = value;
  SetValue(FValue);
}

void TOVTValueRange::SetFrequency(double value) {
  FFrequency = std::max(value, 0.0);
  SetValue(FValue);
}
