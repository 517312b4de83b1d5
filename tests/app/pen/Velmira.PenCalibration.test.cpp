#include "app/pen/Velmira.PenCalibration.h"

#include "app/settings/Velmira.Preferences.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using E = TPreferencesEntry;

int32_t PercentEntry(const IPreferences& preferences, E entry) { return preferences.GetValue(entry).AsInteger(); }

} // namespace

TEST(PenCalibrationTable, FollowsThePowerCurveWithinItsBounds) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct TCase {
    float power, min, max, x, expected;
  };
  const TCase cases[] = {
      {1.0f, 0.0f, 1.0f, 0.37f, 0.37f}, {2.0f, 0.0f, 1.0f, 0.5f, 0.25f}, {0.5f, 0.0f, 1.0f, 0.25f, 0.5f},
      {1.0f, 0.2f, 1.0f, 0.0f, 0.2f},   {1.0f, 0.2f, 1.0f, 0.1f, 0.2f},  {1.0f, 0.0f, 0.8f, 1.0f, 0.8f},
      {1.0f, 0.1f, 1.0f, -0.5f, 0.1f},  {1.0f, 0.1f, 1.0f, nan, 0.1f},   {2.5f, 0.0f, 1.0f, 0.5f, 0.1767767f},
      {1.0f, 0.0f, 1.0f, 1.7f, 1.0f},
  };
  for (const TCase& c : cases) {
    TPenCalibrationTable table;
    table.Build(c.power, c.min, c.max);
    EXPECT_FLOAT_EQ(table.GetValue(c.x), c.expected) << c.power << " " << c.min << " " << c.max << " " << c.x;
  }
  EXPECT_FLOAT_EQ(TPenCalibrationTable().GetValue(0.37f), 0.37f) << "created as the identity";
}

TEST(PenCalibration, StartsAsTheIdentityAndLoadsThePreferences) {
  auto preferences = std::make_shared<TPreferences>();
  preferences->SetValue(E::PenPressurePower, int32_t(200));
  preferences->SetValue(E::PenPressureMin, int32_t(10));
  preferences->SetValue(E::PenPressureMax, int32_t(90));
  TPenCalibration calibration(preferences);
  EXPECT_EQ(calibration.GetPressurePower(), 1.0f);
  EXPECT_EQ(calibration.GetPressureMin(), 0.0f);
  EXPECT_EQ(calibration.GetPressureMax(), 1.0f);
  EXPECT_EQ(PercentEntry(*preferences, E::PenPressurePower), 200) << "creating it leaves the preferences alone";
  calibration.Initialize();
  EXPECT_FLOAT_EQ(calibration.GetPressurePower(), 2.0f);
  EXPECT_FLOAT_EQ(calibration.GetPressureMin(), 0.1f);
  EXPECT_FLOAT_EQ(calibration.GetPressureMax(), 0.9f);
  EXPECT_FLOAT_EQ(calibration.GetPressure(0.5f), 0.25f);
  EXPECT_FLOAT_EQ(calibration.GetPressure(0.0f), 0.1f);
  calibration.Reset();
  EXPECT_FLOAT_EQ(calibration.GetPressure(0.37f), 0.37f);
}

TEST(PenCalibration, ReleaseWritesBackRoundedHalvesToEven) {
  struct TCase {
    int32_t power, min, max;
  };
  for (const TCase& c : {TCase{29, 5, 95}, TCase{10, 0, 60}, TCase{500, 40, 100}, TCase{133, 33, 67}}) {
    auto preferences = std::make_shared<TPreferences>();
    preferences->SetValue(E::PenPressurePower, c.power);
    preferences->SetValue(E::PenPressureMin, c.min);
    preferences->SetValue(E::PenPressureMax, c.max);
    TPenCalibration calibration(preferences);
    calibration.Initialize();
    preferences->SetValue(E::PenPressurePower, int32_t(100));
    calibration.Release();
    EXPECT_EQ(PercentEntry(*preferences, E::PenPressurePower), c.power);
    EXPECT_EQ(PercentEntry(*preferences, E::PenPressureMin), c.min);
    EXPECT_EQ(PercentEntry(*preferences, E::PenPressureMax), c.max);
  }
  auto preferences = std::make_shared<TPreferences>();
  TPenCalibration calibration(preferences);
  calibration.UpdatePressure(0.125f, 0.0f, 1.0f);
  calibration.Release();
  EXPECT_EQ(preferences->Entry(E::PenPressurePower).FValue, TVariantValue(int32_t(12)));
}

// The preferences file is saved before the devices are released, so a curve confirmed in the
// window must reach the preferences when it is confirmed.
TEST(PenCalibration, ANewCurveReachesThePreferencesAtOnceOnceInitialised) {
  auto preferences = std::make_shared<TPreferences>();
  TPenCalibration calibration(preferences);
  calibration.UpdatePressure(3.0f, 0.2f, 0.7f);
  EXPECT_EQ(PercentEntry(*preferences, E::PenPressurePower), 100) << "not before the start-up loaded them";
  calibration.Initialize();
  calibration.UpdatePressure(2.5f, 0.05f, 0.95f);
  EXPECT_EQ(PercentEntry(*preferences, E::PenPressurePower), 250);
  EXPECT_EQ(PercentEntry(*preferences, E::PenPressureMin), 5);
  EXPECT_EQ(PercentEntry(*preferences, E::PenPressureMax), 95);
}
