/*
 * Checks a helper that answers which features the active brush has and which captured item it
 * paints with. It draws on three shared objects: the presets for the active variant's settings,
 * the paint core for brush types and methods, and the captured library for the item. The features
 * need both an active variant and an initialized core, so the test supplies them one after the
 * other.
 */
#include "app/standins/Velmira.StandIn.BrushSettingsHelper.h"

#include "app/standins/Velmira.StandIn.PaintPresets.h"
#include "app/standins/Velmira.StandIn.PresetLibraries.h"
#include "paintcore/Core.PaintCore.BrushMethod.h"
#include "paintcore/Core.PaintCore.BrushType.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <gtest/gtest.h>

namespace {

class StandInBrushSettingsHelper : public testing::Test {
protected:
  std::shared_ptr<TStandInPaintPresets> Presets = std::make_shared<TStandInPaintPresets>();
  std::shared_ptr<TPaintCore> PaintCore = std::make_shared<TPaintCore>(1);
  std::shared_ptr<TStandInCapturedLibrary> Captured =
      std::make_shared<TStandInCapturedLibrary>(std::make_shared<TTestMessenger>());
  TStandInBrushSettingsHelper Helper{Presets, PaintCore, Captured};
};

TEST_F(StandInBrushSettingsHelper, AnswersTheActiveVariantsFeaturesOnceTheEngineHasItsBrushes) {
  // The nonzero start value shows that a failed call leaves the caller's variable alone.
  uint64_t features = 7;
  EXPECT_FALSE(Helper.GetFeatures(features));
  EXPECT_EQ(Helper.GetCapturedID(), QUuid());

  TPaintCoreBrushSettings settings = TPaintCoreBrushSettings::Default();
  Presets->BrushLibrary->AddActive(QUuid::createUuid(), settings);
  EXPECT_FALSE(Helper.GetFeatures(features));
  EXPECT_EQ(features, 7u);
  EXPECT_EQ(Helper.GetCapturedID(), Captured->GetItemID(0));

  PaintCore->Initialize();
  ASSERT_TRUE(Helper.GetFeatures(features));
  const TPaintCoreBrushOperators& operators = PaintCore->BrushOperators();
  TPaintCoreFeatures expected = operators.GetType(settings.General_BrushType)->Features();
  // A type with the Method feature passes its set through the brush method, which decides the
  // final one for the category.
  if (expected.Contains(TPaintCoreFeature::Method))
    expected = operators.GetMethod(settings.General_BrushMethod)->GetFeatures(expected, settings.General_BrushCategory);
  EXPECT_EQ(features, expected.Bits());
  EXPECT_NE(features, 0u);

  // A type the engine does not have.
  settings.General_BrushType = TPaintCoreType(99);
  Presets->BrushLibrary->AddActive(QUuid::createUuid(), settings);
  EXPECT_FALSE(Helper.GetFeatures(features));
}

} // namespace
