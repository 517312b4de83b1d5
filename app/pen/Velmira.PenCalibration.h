#pragma once
// The pen calibration service: the curve the painting tools read every raw pressure through,
// loaded from the preferences at start-up and kept in them.

#include "app/pen/Velmira.PenCalibration.Table.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.PenCalibration.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"

#include <memory>
#include <mutex>

class TPenCalibration : public IPenCalibration {
public:
  using Inject = TInject<IPreferences>;
  explicit TPenCalibration(std::shared_ptr<IPreferences> preferences);

  // Reads PenPressurePower, PenPressureMin and PenPressureMax (percent).
  void Initialize() override;
  // Writes the three values in percent, rounded halves to even.
  void Release() override;
  void Reset() override;
  // Once initialised, a new curve is also written into the preferences at once: the
  // preferences file is saved before the devices are released at shut-down.
  void UpdatePressure(float power, float minValue, float maxValue) override;
  float GetPressurePower() override;
  float GetPressureMin() override;
  float GetPressureMax() override;
  // Called from the stroke threads while the main thread may replace the curve.
  float GetPressure(float value) override;

private:
  TPenCalibrationTable Table();
  void WritePreferences(const TPenCalibrationTable& table);

  std::mutex FLock;
  TPenCalibrationTable FPressureTable;
  std::shared_ptr<IPreferences> FPreferences;
  bool FInitialized = false;
};

void RegisterPenCalibrationTypes();
