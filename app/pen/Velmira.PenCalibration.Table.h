#pragma once
// The pressure curve: the raw pressure raised to a power, held between a minimum and a maximum.

class TPenCalibrationTable {
public:
  void Build(float power, float minValue, float maxValue);
  // x^power for x > 0, else 0 (also for NaN), then clamped to [minimum, maximum].
  float GetValue(float index) const;

  float Power() const { return FPower; }
  float MinValue() const { return FMinValue; }
  float MaxValue() const { return FMaxValue; }

private:
  float FPower = 1.0f;
  float FMinValue = 0.0f;
  float FMaxValue = 1.0f;
};
