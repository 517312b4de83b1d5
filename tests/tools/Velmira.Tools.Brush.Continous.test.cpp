/*
 * Tests the timer-driven painting that goes on adding points while the pointer rests. The fixture
 * shapes the active brush variant, starts the painting and calls the timer's handler by hand, so
 * nothing depends on real time. The results are read from the point list and from the interval set
 * for the next tick.
 */
#include "tools/Velmira.Tools.Brush.Continous.h"

#include "paintcore/facade/Core.PaintCore.h"
#include "tests/support/Velmira.BrushLibraryKit.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.MemoryDocuments.h"
#include "tests/support/Velmira.PaintingServices.h"
#include "tests/support/Velmira.TestPaintPresets.h"
#include "tools/Velmira.Tools.Brush.BrushVariant.h"
#include "tools/Velmira.Tools.Brush.Points.h"

#include <gtest/gtest.h>

namespace {

// Continuous painting of a brush variant the test shapes, into a point list no thread drains.
class BrushToolContinous : public ::testing::Test {
protected:
  void SetUp() override { FVariant = FBrushes.AddActive(QUuid::createUuid(), TPaintCoreBrushSettings::Default()); }

  // Changes the active variant in place, so it must be called before Start. Settings not named
  // here keep the values they had.
  void Shape(TPaintCoreType type, bool continous, uint8_t rate = 100, uint8_t pressure = 50) {
    auto settings = FVariant->GetSettings();
    settings.General_BrushType = type;
    settings.Airbrush_Pressure = pressure;
    FVariant->SetSettings(settings);
    FVariant->SetInput({continous, rate, false, 0});
  }

  TBrushLibraryKit FBrushes;
  std::shared_ptr<TTestPaintPresets> FPresets = std::make_shared<TTestPaintPresets>(FBrushes.Library);
  std::shared_ptr<IBrushVariant> FVariant;
  TBrushToolCloneSource FCloneSource{std::make_shared<TKitDocuments>()};
  TBrushToolBrushVariant FBrushVariant{FCloneSource, std::make_shared<TFakeColors>(), FPresets,
                                       std::make_shared<TStandInLocalization>()};
  TPaintCore FPaintCore{1};
  // As nothing takes points out, the count equals the number of points the ticks have added.
  TBrushToolPoints FPoints;
  TBrushToolContinous FContinous{PenTabletWithoutDevice(), FPaintCore, FBrushVariant, FPoints};
};

// Rate 21 gives 200 - 21 = 179. Rate 0 would give 200 and is held at 180; rate 255 would give -55
// and is held at 20.
TEST(BrushToolContinousInterval, IsTwoHundredLessTheRateWithinTwentyToOneEighty) {
  const std::pair<int32_t, uint32_t> cases[] = {{0, 180}, {20, 180}, {21, 179}, {100, 100}, {180, 20}, {200, 20}, {255, 20}};
  for (const auto& [rate, interval] : cases)
    EXPECT_EQ(TBrushToolContinous::GetContinousInterval(rate), interval) << rate;
}

TEST(BrushToolContinousTypes, OnlyTypesThatTakeContinuousInput) {
  // The range runs one past the accepted types on the low side and two on the high side; 0 to 4
  // and 7 are accepted, while 5 and 6 between them are not.
  for (TPaintCoreType type = -1; type <= 9; ++type)
    EXPECT_EQ(IsContinousInputBrushType(type), type >= 0 && (type <= 4 || type == 7)) << type;
}

TEST_F(BrushToolContinous, StartsOnlyForFreehandWithAContinuousBrush) {
  Shape(0, true);
  FContinous.Start(TBrushToolPaintMode::Line);
  EXPECT_FALSE(FContinous.IsActive()) << "never in Line mode";
  Shape(0, false);
  FContinous.Start(TBrushToolPaintMode::Freehand);
  EXPECT_FALSE(FContinous.IsActive()) << "the variant does not ask for it";
  Shape(5, true);
  FContinous.Start(TBrushToolPaintMode::Freehand);
  EXPECT_FALSE(FContinous.IsActive()) << "a type without continuous input";
  // All three conditions hold now: freehand, a variant that asks for it and an accepted type. Rate
  // 30 gives an interval of 200 - 30 = 170.
  Shape(7, true, 30);
  FContinous.Start(TBrushToolPaintMode::Freehand);
  EXPECT_TRUE(FContinous.IsActive());
  EXPECT_EQ(FContinous.TimerInterval(), 170);
  FContinous.Stop();
  EXPECT_FALSE(FContinous.IsActive());
}

TEST_F(BrushToolContinous, TicksAddPointsAtTheLastPositionUntilStopped) {
  Shape(0, true);
  FContinous.Start(TBrushToolPaintMode::Freehand);
  FContinous.OnContinousTimer();
  EXPECT_EQ(FPoints.PointCount(), 0) << "no position yet";
  // Ticks repeat the last position reported here, so one update is enough for both points below.
  FContinous.Update({7, 8});
  FContinous.OnContinousTimer();
  FContinous.OnContinousTimer();
  EXPECT_EQ(FPoints.PointCount(), 2);
  EXPECT_EQ(FContinous.TimerInterval(), 100) << "no pressure for a brush that is no airbrush";
  FContinous.Stop();
  // A tick that arrives after the stop must add nothing, or a finished stroke would still grow.
  FContinous.OnContinousTimer();
  EXPECT_EQ(FPoints.PointCount(), 2);
}

// Rate 100 alone gives 100. Both cases fit that interval plus 50 less the pressure: 100 + 50 - 100
// = 50 and 100 + 50 - 1 = 149, so a pressure below 50 lengthens the interval.
TEST_F(BrushToolContinous, AirbrushPressureShortensTheNextInterval) {
  const std::pair<uint8_t, int32_t> cases[] = {{100, 50}, {1, 149}};
  for (const auto& [pressure, interval] : cases) {
    Shape(3, true, 100, pressure);
    FContinous.Start(TBrushToolPaintMode::Freehand);
    FContinous.Update({1, 1});
    // The pressure shows in the interval only after a tick, so one is made before the check.
    FContinous.OnContinousTimer();
    EXPECT_EQ(FContinous.TimerInterval(), interval) << int(pressure);
    FContinous.Stop();
  }
}

}  // namespace
