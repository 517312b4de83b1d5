/*
 * Holds the curve in force behind a mutex and mirrors it into the preferences as whole percent.
 * Changes go through UpdatePressure, and readers work on a copy from Table.
 */
#include "app/pen/Velmira.PenCalibration.h"

#include "core/Core.TypesRegistry.h"
#include "engine/base/ZTK.Rounding.h"

TPenCalibration::TPenCalibration(std::shared_ptr<IPreferences> preferences) : FPreferences(std::move(preferences)) {
  // FInitialized is still false here, so the default curve does not overwrite the stored
  // preferences.
  Reset();
}

void TPenCalibration::Initialize() {
  // A stored 150 becomes 1.5.
  const auto percent = [this](TPreferencesEntry entry) { return float(FPreferences->GetValue(entry).AsInteger()) / 100; };
  UpdatePressure(percent(TPreferencesEntry::PenPressurePower), percent(TPreferencesEntry::PenPressureMin),
                 percent(TPreferencesEntry::PenPressureMax));
  // Set last, so the values just read are not written straight back.
  FInitialized = true;
}

void TPenCalibration::Release() { WritePreferences(Table()); }

void TPenCalibration::Reset() { UpdatePressure(1.0f, 0.0f, 1.0f); }

void TPenCalibration::UpdatePressure(float power, float minValue, float maxValue) {
  {
    // The lock ends with this block: Table below takes the same mutex, which is not recursive, and
    // would otherwise deadlock.
    std::lock_guard guard(FLock);
    FPressureTable.Build(power, minValue, maxValue);
  }
  if (FInitialized)
    WritePreferences(Table());
}

float TPenCalibration::GetPressurePower() { return Table().Power(); }
float TPenCalibration::GetPressureMin() { return Table().MinValue(); }
float TPenCalibration::GetPressureMax() { return Table().MaxValue(); }
float TPenCalibration::GetPressure(float value) { return Table().GetValue(value); }

// Returns a copy, so the three figures belong together and the curve is computed outside the lock.
TPenCalibrationTable TPenCalibration::Table() {
  std::lock_guard guard(FLock);
  return FPressureTable;
}

void TPenCalibration::WritePreferences(const TPenCalibrationTable& table) {
  // The single just below 0.29 must come back as 29: round, never truncate.
  FPreferences->SetValue(TPreferencesEntry::PenPressurePower, RoundToInt32(double(table.Power()) * 100));
  FPreferences->SetValue(TPreferencesEntry::PenPressureMin, RoundToInt32(double(table.MinValue()) * 100));
  FPreferences->SetValue(TPreferencesEntry::PenPressureMax, RoundToInt32(double(table.MaxValue()) * 100));
}

void RegisterPenCalibrationTypes() { TTypesRegistry::Add<IPenCalibration, TPenCalibration>().AsSingleton(); }
