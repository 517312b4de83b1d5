#pragma once
// The pen calibration: the curve from the raw pen pressure to the pressure the tools paint with,
// and the window in which the user edits it.

class IPenCalibration {
public:
  virtual ~IPenCalibration() = default;
  // Loads the curve from the preferences.
  virtual void Initialize() = 0;
  // Stores the curve into the preferences.
  virtual void Release() = 0;
  // The identity curve: power 1, minimum 0, maximum 1.
  virtual void Reset() = 0;
  virtual void UpdatePressure(float power, float minValue, float maxValue) = 0;
  virtual float GetPressurePower() = 0;
  virtual float GetPressureMin() = 0;
  virtual float GetPressureMax() = 0;
  // The calibrated pressure of a raw pressure, within the minimum and the maximum.
  virtual float GetPressure(float value) = 0;
};

// Shows the pen calibration window modally, from any thread.
class IPenCalibrationForm {
public:
  virtual ~IPenCalibrationForm() = default;
  virtual void Show() = 0;
};
