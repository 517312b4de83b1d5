/*
 * Tests how the expression controllers turn a pen point into the values a dab is painted with, and
 * how jitter then moves the dab. The usual path is the same throughout: Start puts brush settings
 * and features into PaintData, a controller's Setup picks its source from them, and Apply stores
 * the dab's value back into PaintData, where the test reads it. Later tests run the container that
 * holds the fifteen controllers and compare its results with those of the single controllers. The
 * jitter tests replay the random draws from the same seed, so the order and number of draws are
 * part of what they check.
 */
#include "paintcore/expressions/Core.PaintCore.Expression.h"

#include "core/Core.InvalidOperation.h"
#include "engine/base/ZTK.Rounding.h"
#include "paintcore/Core.PaintCore.Errors.h"
#include "paintcore/expressions/Core.PaintCore.Expression.Angle.h"
#include "paintcore/expressions/Core.PaintCore.Expression.Opacity.h"
#include "paintcore/expressions/Core.PaintCore.Expression.Size.h"
#include "paintcore/expressions/Core.PaintCore.Expression.Airbrush.h"
#include "paintcore/expressions/Core.PaintCore.Expression.Bleed.h"
#include "paintcore/expressions/Core.PaintCore.Expression.Feature.h"
#include "paintcore/expressions/Core.PaintCore.Expression.Grain.h"
#include "paintcore/expressions/Core.PaintCore.Expression.Imagestamp.h"
#include "paintcore/expressions/Core.PaintCore.Expression.ImpastoDepth.h"
#include "paintcore/expressions/Core.PaintCore.Expression.ImpastoSmooth.h"
#include "paintcore/expressions/Core.PaintCore.Expression.Jitter.h"
#include "paintcore/expressions/Core.PaintCore.Expression.Resaturation.h"
#include "paintcore/expressions/Core.PaintCore.Expression.WaterFlow.h"
#include "paintcore/expressions/Core.PaintCore.Expression.WaterRate.h"
#include "paintcore/expressions/Core.PaintCore.Expression.StrokeOpacity.h"
#include "paintcore/Core.PaintCore.Jitter.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.Random.h"
#include "paintcore/facade/Core.PaintCore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <tuple>
#include <vector>

namespace {

using C = TPaintCoreInputController;
using F = TPaintCoreFeature;

// Pressure and direction are 16.16 fixed point: 0.5 becomes 32768, and 90 degrees become 5898240.
// The cast drops what is finer than 1/65536. The other fields keep their defaults.
TPaintCorePaintPoint Pen(double pressure, double direction = 0) {
  TPaintCorePaintPoint point;
  point.Pressure = static_cast<TPaintCoreFixed>(pressure * 65536);
  point.Direction = static_cast<TPaintCoreFixed>(direction * 65536);
  return point;
}

// E is named by the caller and the callable's type is deduced. An exception of another type is not
// caught here and fails the test through the framework; a call that returns normally reaches FAIL.
template <class E>
void ExpectMessage(auto call, const char* message) {
  try {
    call();
    FAIL() << "no error: " << message;
  } catch (const E& e) {
    EXPECT_EQ(e.Message(), QString::fromUtf8(message));
  }
}

class ExpressionTest : public ::testing::Test {
protected:
  // Begins a new stroke. It has to run before a controller's Setup, which reads settings and
  // features from PaintData, and again after a change to the brush, because the brush is copied
  // into the settings here.
  void Start(const TPaintCoreBrushSettings& brush, TPaintCoreFeatures features) {
    TPaintCorePaintSettings settings;
    settings.BrushSettings = brush;
    PaintData.Setup(settings, nullptr, TPaintCoreQuality::Linear, features);
    PaintData.UpdateForPainting();
  }
  static TPaintCoreBrushSettings Brush() { return TPaintCoreBrushSettings::Default(); }

  // Must stay declared before PaintData, which is built from it. PaintData keeps drawing from this
  // very object, so seeding or replacing it later also restarts the stroke's draws.
  TPaintCoreRandom Random;
  TPaintCorePaintData PaintData{Random};
};

TEST_F(ExpressionTest, SizeFollowsItsSource) {
  struct TCase {
    C Source;
    bool Invert;
    uint16_t Size;
    // In percent of Size, and used only when the stroke has the MinSize feature: at pressure 0, 50
    // percent of 20 gives 10 with the feature, while without it the size falls to 1, never to 0.
    uint8_t MinSize;
    TPaintCoreFeatures Features;
    double Pressure, Direction;
    uint16_t Expected;
  };
  const TPaintCoreFeatures expr{F::SizeExpression}, withMin{F::SizeExpression, F::MinSize};
  // Inverting takes the rest of the source: pressure 0.25 gives 5 of 20, inverted 15. Direction
  // counts by its distance from 180 degrees, so 90 and 270 agree; size 100 comes out one below the
  // plain share, 49 at 90 degrees and 74 at 45. Without the feature, or with source None, the size
  // stays at 20 whatever the pressure is.
  const TCase cases[] = {
      {C::Pressure, false, 20, 0, expr, 0.5, 0, 10},   {C::Pressure, true, 20, 0, expr, 0.5, 0, 10},
      {C::Pressure, false, 20, 0, expr, 0.25, 0, 5},   {C::Pressure, true, 20, 0, expr, 0.25, 0, 15},
      {C::Pressure, false, 20, 50, withMin, 0, 0, 10}, {C::Pressure, false, 20, 50, expr, 0, 0, 1},
      {C::Direction, false, 100, 0, expr, 0, 90, 49},  {C::Direction, false, 100, 0, expr, 0, 270, 49},
      {C::Direction, false, 100, 0, expr, 0, 0, 99},   {C::Direction, false, 100, 0, expr, 0, 45, 74},
      {C::Pressure, false, 20, 0, {}, 0.25, 0, 20},    {C::None, false, 20, 0, expr, 0.25, 0, 20},
  };
  for (const TCase& c : cases) {
    TPaintCoreBrushSettings brush = Brush();
    brush.Size_Controller = c.Source;
    brush.Size_ControllerInvert = c.Invert;
    brush.Size_Size = c.Size;
    brush.Size_MinSize = c.MinSize;
    Start(brush, c.Features);
    TPaintCoreExpressionSize size;
    // Setup comes after Start for each case, as source, inversion and features are taken from the
    // stroke that was just set up.
    size.Setup(PaintData);
    TPaintCorePaintPoint point = Pen(c.Pressure, c.Direction);
    size.Apply(point);
    EXPECT_EQ(PaintData.BrushSettings().Size_Size, c.Expected)
        << int(c.Source) << " " << c.Invert << " " << c.Pressure << " " << c.Direction;
  }
}

TEST_F(ExpressionTest, CounterSourcesRunThroughTheirSteps) {
  TPaintCoreBrushSettings brush = Brush();
  brush.Size_Size = 40;
  // Each run starts a new stroke with a new controller, so its counter begins at the first step.
  // The points stay at their defaults, since these sources depend on the number of dabs and not on
  // the pen.
  const auto run = [&](C source, int dabs) {
    brush.Size_Controller = source;
    Start(brush, {F::SizeExpression});
    TPaintCoreExpressionSize size;
    size.Setup(PaintData);
    std::vector<int> sizes;
    for (int i = 0; i < dabs; ++i) {
      TPaintCorePaintPoint point;
      size.Apply(point);
      sizes.push_back(PaintData.BrushSettings().Size_Size);
    }
    return sizes;
  };
  // Twenty steps of 5 percent, here 2 pixels each. Step 0 would give size 0 and is raised to 1,
  // step 19 gives 38, and the 21st dab starts over at 1, so the full size 40 is not reached.
  std::vector<int> sequential{1};
  for (int v = 2; v <= 38; v += 2) sequential.push_back(v);
  sequential.push_back(1);
  EXPECT_EQ(run(C::Sequential, 21), sequential);
  // Grow needs 20 steps from the first dab to the full size, so index 20 is the first at 40. The
  // two dabs after it show that it holds there instead of wrapping.
  const std::vector<int> grow = run(C::Grow, 23);
  EXPECT_EQ(grow.front(), 1);
  EXPECT_EQ(grow[20], 40);
  EXPECT_EQ(grow.back(), 40);
  // Shrink runs the other way and also stops at 1, not at 0.
  const std::vector<int> shrink = run(C::Shrink, 23);
  EXPECT_EQ(shrink.front(), 40);
  EXPECT_EQ(shrink.back(), 1);
}

TEST_F(ExpressionTest, OpacityAndAngle) {
  TPaintCoreBrushSettings brush = Brush();
  brush.Opacity_Opacity = 50;
  brush.Opacity_Controller = C::None;
  Start(brush, {F::OpacityExpression, F::Opacity});
  TPaintCoreExpressionOpacity opacity;
  opacity.Setup(PaintData);
  TPaintCorePaintPoint point = Pen(0);
  opacity.Apply(point);
  // Opacity is stored on a scale where 32768 is 100 percent, so 50 percent is 16384, even though
  // the pen's pressure is 0: source None ignores it.
  EXPECT_EQ(PaintData.Opacity(), 16384);
  brush.Opacity_Controller = C::Pressure;
  // The minimum is a share of the brush's opacity, not of full opacity: at pressure 0, 50 percent
  // of 16384 leaves 8192.
  brush.Opacity_MinOpacity = 50;
  Start(brush, {F::OpacityExpression, F::Opacity});
  opacity.Setup(PaintData);
  opacity.Apply(point);
  EXPECT_EQ(PaintData.Opacity(), 8192);

  // One percent is 327.68, rounded up to 328.
  EXPECT_EQ(PaintCoreOpacityTable()[1], 328);
  EXPECT_EQ(PaintCoreOpacityTable()[100], 32768);
  // Stored brushes may hold more than 100: the table's last entry, never past it.
  EXPECT_EQ(PaintCoreOpacityTableValue(150), 32768);

  // The fraction of the direction is dropped, so 123.9 gives 123. The range is an upper limit and
  // not a scale: with 90 the result is 90, where scaling would give about 31.
  for (auto [range, expected] : {std::pair<uint16_t, uint16_t>{360, 123}, {90, 90}}) {
    brush.Angle_Controller = C::Direction;
    brush.Angle_Range = range;
    Start(brush, {F::AngleExpression});
    TPaintCoreExpressionAngle angle;
    angle.Setup(PaintData);
    TPaintCorePaintPoint turned = Pen(0, 123.9);
    angle.Apply(turned);
    EXPECT_EQ(PaintData.Angle(), expected);
  }
}

TEST_F(ExpressionTest, StrokeOpacityOnlyWithStrokeAttributes) {
  TPaintCoreBrushSettings brush = Brush();
  brush.Stroke_Opacity = 50;
  brush.Stroke_OpacityController = C::None;
  // Without the feature the brush's 50 percent is ignored and the stroke stays at the full 32768.
  for (auto [features, expected] : {std::pair<TPaintCoreFeatures, uint16_t>{{F::StrokeAttribute}, 16384}, {{}, 32768}}) {
    Start(brush, features);
    TPaintCoreExpressionStrokeOpacity stroke;
    stroke.Setup(PaintData);
    TPaintCorePaintPoint point;
    stroke.Apply(point);
    EXPECT_EQ(PaintData.StrokeOpacity(), expected);
  }
}

TEST_F(ExpressionTest, SelectingAndItsErrors) {
  TPaintCoreExpressionSize size;
  EXPECT_EQ(size.Selected(), C::None);
  size.SetSelected(C::Speed);
  EXPECT_EQ(size.Selected(), C::Speed);
  ExpectMessage<EPaintCoreNotSupported>([&] { size.SetSelected(static_cast<C>(8)); },
                                        "Expression controller 8 not supported");
  // The refused value must not have replaced the selection made before it.
  EXPECT_EQ(size.Selected(), C::Speed);

  // A controller selects its source only when the stroke has its feature.
  TPaintCoreBrushSettings brush = Brush();
  brush.Jitter_Controller = C::Random;
  Start(brush, {F::JitterExpression});
  TPaintCoreExpressionJitter jitter;
  jitter.Setup(PaintData);
  EXPECT_EQ(jitter.Selected(), C::Random);
  // The brush still asks for Random and the controller still has it selected from the last stroke.
  // Setup has to put the selection back to None, or a reused controller would carry a source into
  // a stroke that lacks its feature.
  Start(brush, {});
  jitter.Setup(PaintData);
  EXPECT_EQ(jitter.Selected(), C::None);
}

TEST_F(ExpressionTest, ContainerHoldsTheFifteenInOrder) {
  TPaintCoreExpression expression;
  // A new container is empty, and both Setup and Apply refuse to run rather than quietly doing
  // nothing.
  EXPECT_EQ(expression.ControllersCount(), 0);
  ExpectMessage<EInvalidOperation>([&] { expression.Setup(PaintData); }, "Controllers not initialized");
  TPaintCorePaintPoint point;
  ExpectMessage<EInvalidOperation>([&] { expression.Apply(point); }, "Controllers not initialized");
  expression.Initialize(GetExpressionControllerClasses());
  // The check comes before the list is looked at: even an empty one is refused.
  ExpectMessage<EInvalidOperation>([&] { expression.Initialize({}); }, "Controllers already initialized");
  ASSERT_EQ(expression.ControllersCount(), 15);
  // The positions are part of the contract: the plain-dab test below asks for size, opacity and
  // jitter by the indexes 0, 1 and 3.
  EXPECT_NE(dynamic_cast<TPaintCoreExpressionSize*>(&expression.Controllers(0)), nullptr);
  EXPECT_NE(dynamic_cast<TPaintCoreExpressionOpacity*>(&expression.Controllers(1)), nullptr);
  EXPECT_NE(dynamic_cast<TPaintCoreExpressionAngle*>(&expression.Controllers(2)), nullptr);
  EXPECT_NE(dynamic_cast<TPaintCoreExpressionJitter*>(&expression.Controllers(3)), nullptr);
  EXPECT_NE(dynamic_cast<TPaintCoreExpressionStrokeOpacity*>(&expression.Controllers(10)), nullptr);
  EXPECT_NE(dynamic_cast<TPaintCoreExpressionResaturation*>(&expression.Controllers(14)), nullptr);

  TPaintCoreBrushSettings brush = Brush();
  brush.Size_Size = 20;
  Start(brush, {F::SizeExpression, F::OpacityExpression, F::Opacity});
  expression.Setup(PaintData);
  point = Pen(0.5);
  // A single Apply runs both controllers on the same point: size 20 at pressure 0.5 becomes 10.
  // Apart from the size, sources and values are those of the default brush.
  expression.Apply(point);
  EXPECT_EQ(PaintData.BrushSettings().Size_Size, 10);
  EXPECT_EQ(PaintData.Opacity(), 16384);
}

// Controllers without a source are not run for every dab; what they store must still be in
// place for every dab, after every painting step's reset and whatever other modules do to the
// opacity between dabs.
TEST_F(ExpressionTest, ValuesWithoutSourceHoldForEveryDab) {
  struct TCase {
    const char* Name;
    std::function<void(TPaintCoreBrushSettings&)> Brush;
    TPaintCoreFeatures Features;
    std::function<int(const TPaintCorePaintData&)> Read;
    int Expected;
  };
  const TCase cases[] = {
      {"airbrush flow at its minimum",
       [](auto& b) {
         // The minimum is a percentage of the flow, so 100 percent of 30 is 30 and the lower limit
         // equals the flow itself.
         b.Airbrush_Flow = 30;
         b.AirBrush_MinFlow = 100;
         b.AirBrush_Controller = C::None;
       },
       {F::AirbrushExpression}, [](const auto& d) { return d.BrushSettings().Airbrush_Flow; }, 30},
      {"jitter as the reset leaves it", [](auto& b) {
         b.Jitter_Rate = 40;
         b.Jitter_Controller = C::None;
       }, {F::JitterExpression},
       [](const auto& d) { return d.BrushSettings().Jitter_Rate; }, 40},
      // Set to 9 between dabs below, as the colours scale it.
      {"opacity set again for every dab", [](auto& b) {
         // 50 percent of 32768 is 16384.
         b.Opacity_Opacity = 50;
         b.Opacity_Controller = C::None;
       }, {F::OpacityExpression, F::Opacity},
       [](const auto& d) { return d.Opacity(); }, 16384},
      // The reset leaves 32768 without the grain feature, so the value is stored after each.
      {"grain without its feature in the reset", [](auto& b) {
         // 25 percent of 32768 is 8192, which differs from the 32768 a reset leaves, so a missed
         // store shows up.
         b.Grain_Grain = 25;
         b.Grain_Controller = C::None;
       }, {F::GrainExpression},
       [](const auto& d) { return d.Grain(); }, 8192},
  };
  TPaintCoreExpression expression;
  expression.Initialize(GetExpressionControllerClasses());
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TPaintCoreBrushSettings brush = Brush();
    c.Brush(brush);
    Start(brush, c.Features);
    expression.Setup(PaintData);
    for (int step = 0; step < 3; ++step) {
      // Start has already done the reset for step 0. The later steps repeat it without another
      // Setup, so the container itself has to bring back what a reset overwrites.
      if (step > 0) PaintData.UpdateForPainting();
      for (int dab = 0; dab < 2; ++dab) {
        TPaintCorePaintPoint point = Pen(0.5);
        expression.Apply(point);
        EXPECT_EQ(c.Read(PaintData), c.Expected) << "step " << step << ", dab " << dab;
        // Stands in for another module that changes the opacity. If the container stored the
        // opacity once per stroke or step, the next dab would read 9.
        PaintData.SetOpacity(9);
      }
    }
  }
}

// The controllers that drive one setting each, dab after dab.
TEST_F(ExpressionTest, SettingControllersFollowTheirSources) {
  using S = TPaintCoreBrushSettings;
  struct TCase {
    const char* Name;
    // A factory instead of an object, so that each case gets a new controller whose counter has
    // not run yet.
    std::function<std::unique_ptr<TPaintCoreExpressionController>()> Create;
    TPaintCoreFeatures Features;
    std::function<void(S&)> Brush;
    double Pressure, Direction;
    std::function<int(const TPaintCorePaintData&)> Read;
    // Its length also sets how many dabs the case paints.
    std::vector<int> Expected;  // the value of each dab in turn
  };
  // The argument only carries the type; taking it by value makes decltype name the plain class,
  // without reference or const. The object passed in is not used.
  const auto make = [](auto tag) {
    return [] { return std::make_unique<decltype(tag)>(); };
  };
  // Fits the settings of type uint8_t. Values held outside the brush settings, such as grain,
  // angle and the image stamp's index, need a reader of their own.
  const auto field = [](uint8_t S::*f) { return [f](const TPaintCorePaintData& d) { return int(d.BrushSettings().*f); }; };
  std::vector<int> bleed;
  // Sequential steps through 100 by 5, from 0 to 95, and returns to 0 at the 21st dab. Bleed may
  // be 0, unlike size, which is held at 1.
  for (int i = 0; i < 20; ++i) bleed.push_back(i * 5);
  bleed.push_back(0);
  // Products in single precision: the shrinking 0.8 is a little less, so 80 x 0.8 gives 63.
  const std::vector<int> grow = {0, 2, 5, 7, 10, 12, 15, 17, 20, 22, 25, 27, 30, 32, 35, 37, 40, 42, 45, 47, 50, 50, 50, 50, 50};
  // Results are cut down, not rounded: resaturation at 10 degrees is 170/180 of 100, or 94.4, and
  // gives 94, just as 350 does; 180 gives 0, inverted 100. Airbrush flow and water rate stay at 1
  // for pressure 0. Shrinking flow stops at its minimum, 50 percent of 80, from the 11th dab on.
  // An inverted direction of 100.5 is 360 less 100.5, so 259. With source None the angle reads 0
  // and not the brush's 45.
  const TCase cases[] = {
      {"jitter, pressure", make(TPaintCoreExpressionJitter{}), {F::JitterExpression},
       [](S& b) { b.Jitter_Rate = 100; b.Jitter_Controller = C::Pressure; }, 0.5, 0, field(&S::Jitter_Rate), {50}},
      {"jitter, pressure inverted", make(TPaintCoreExpressionJitter{}), {F::JitterExpression},
       [](S& b) { b.Jitter_Rate = 100; b.Jitter_Controller = C::Pressure; b.Jitter_ControllerInvert = 1; }, 0.5, 0,
       field(&S::Jitter_Rate), {50}},
      {"jitter without its feature", make(TPaintCoreExpressionJitter{}), {F::Jitter},
       [](S& b) { b.Jitter_Rate = 80; b.Jitter_Controller = C::Pressure; }, 0.25, 0, field(&S::Jitter_Rate), {80, 80}},
      {"bleed, sequential", make(TPaintCoreExpressionBleed{}), {F::BleedExpression},
       [](S& b) { b.Well_Bleed = 100; b.Well_BleedController = C::Sequential; }, 1, 0, field(&S::Well_Bleed), bleed},
      {"water flow, grow", make(TPaintCoreExpressionWaterFlow{}), {F::WaterExpression},
       [](S& b) { b.Water_Flow = 50; b.Water_FlowController = C::Grow; }, 1, 0, field(&S::Water_Flow), grow},
      {"resaturation, direction 10", make(TPaintCoreExpressionResaturation{}), {F::ResatExpression},
       [](S& b) { b.Well_Resat = 100; b.Well_ResatController = C::Direction; }, 1, 10, field(&S::Well_Resat), {94}},
      {"resaturation, direction 350", make(TPaintCoreExpressionResaturation{}), {F::ResatExpression},
       [](S& b) { b.Well_Resat = 100; b.Well_ResatController = C::Direction; }, 1, 350, field(&S::Well_Resat), {94}},
      {"resaturation, direction 180", make(TPaintCoreExpressionResaturation{}), {F::ResatExpression},
       [](S& b) { b.Well_Resat = 100; b.Well_ResatController = C::Direction; }, 1, 180, field(&S::Well_Resat), {0}},
      {"resaturation, direction 180 inverted", make(TPaintCoreExpressionResaturation{}), {F::ResatExpression},
       [](S& b) { b.Well_Resat = 100; b.Well_ResatController = C::Direction; b.Well_ResatControllerInvert = 1; }, 1,
       180, field(&S::Well_Resat), {100}},
      {"airbrush, pressure 0", make(TPaintCoreExpressionAirbrush{}), {F::AirbrushExpression},
       [](S& b) { b.Airbrush_Flow = 50; b.AirBrush_MinFlow = 0; b.AirBrush_Controller = C::Pressure; }, 0, 0,
       field(&S::Airbrush_Flow), {1}},
      {"airbrush, shrink to its minimum", make(TPaintCoreExpressionAirbrush{}), {F::AirbrushExpression},
       [](S& b) { b.Airbrush_Flow = 80; b.AirBrush_MinFlow = 50; b.AirBrush_Controller = C::Shrink; }, 0, 0,
       field(&S::Airbrush_Flow), {80, 76, 72, 68, 63, 59, 55, 51, 47, 43, 40, 40}},
      {"airbrush, none", make(TPaintCoreExpressionAirbrush{}), {F::AirbrushExpression},
       [](S& b) { b.Airbrush_Flow = 50; }, 0, 0, field(&S::Airbrush_Flow), {50}},
      {"water rate, pressure 0", make(TPaintCoreExpressionWaterRate{}), {F::WaterExpression},
       [](S& b) { b.Water_Rate = 60; b.Water_RateController = C::Pressure; }, 0, 0, field(&S::Water_Rate), {1}},
      {"water rate, none", make(TPaintCoreExpressionWaterRate{}), {F::WaterExpression},
       [](S& b) { b.Water_Rate = 60; }, 0, 0, field(&S::Water_Rate), {60}},
      {"impasto depth, speed", make(TPaintCoreExpressionImpastoDepth{}), {F::ImpastoExpression},
       [](S& b) { b.Impasto_Depth = 80; b.Impasto_DepthController = C::Speed; }, 0, 0, field(&S::Impasto_Depth), {20}},
      {"impasto smooth, sequential inverted", make(TPaintCoreExpressionImpastoSmooth{}), {F::SmoothExpression},
       [](S& b) { b.Impasto_Smooth = 40; b.Impasto_SmoothController = C::Sequential; b.Impasto_SmoothControllerInvert = 1; },
       0, 0, field(&S::Impasto_Smooth), {40, 38, 36}},
      {"feature, pressure", make(TPaintCoreExpressionFeature{}), {F::FeatureExpression},
       [](S& b) { b.General_Feature = 20; b.General_FeatureController = C::Pressure; }, 0.75, 0,
       field(&S::General_Feature), {15}},
      {"grain, none", make(TPaintCoreExpressionGrain{}), {F::GrainExpression},
       [](S& b) { b.Grain_Grain = 50; }, 0, 0, [](const TPaintCorePaintData& d) { return int(d.Grain()); }, {16384}},
      {"grain, pressure", make(TPaintCoreExpressionGrain{}), {F::GrainExpression},
       [](S& b) { b.Grain_Grain = 100; b.Grain_Controller = C::Pressure; }, 0.5, 0,
       [](const TPaintCorePaintData& d) { return int(d.Grain()); }, {16384}},
      {"image stamp of another type", make(TPaintCoreExpressionImagestamp{}), {F::ImagestampExpression},
       [](S& b) { b.General_BrushType = 0; b.ImageStamp_Controller = C::Sequential; }, 1, 0,
       [](const TPaintCorePaintData& d) { return int(d.ImageStampIndex()); }, {0, 0, 0}},
      {"angle, none", make(TPaintCoreExpressionAngle{}), {F::AngleExpression}, [](S& b) { b.Angle_Angle = 45; }, 1, 90,
       [](const TPaintCorePaintData& d) { return int(d.Angle()); }, {0}},
      {"angle, direction inverted", make(TPaintCoreExpressionAngle{}), {F::AngleExpression},
       [](S& b) { b.Angle_Controller = C::Direction; b.Angle_ControllerInvert = 1; }, 1, 100.5,
       [](const TPaintCorePaintData& d) { return int(d.Angle()); }, {259}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TPaintCoreBrushSettings brush = Brush();
    c.Brush(brush);
    Start(brush, c.Features);
    std::unique_ptr<TPaintCoreExpressionController> controller = c.Create();
    controller->Setup(PaintData);
    std::vector<int> values;
    for (std::size_t i = 0; i < c.Expected.size(); ++i) {
      // The reset runs before each dab, while Setup ran once. The counters must therefore survive
      // a reset: bleed still climbs to 95 at the 20th dab.
      PaintData.UpdateForPainting();
      TPaintCorePaintPoint point = Pen(c.Pressure, c.Direction);
      // The same speed for all cases; it matters only to a Speed source, where impasto depth 80
      // times 0.25 gives 20.
      point.Speed = static_cast<TPaintCoreFixed>(0.25 * 65536);
      controller->Apply(point);
      values.push_back(c.Read(PaintData));
    }
    EXPECT_EQ(values, c.Expected);
  }
}

TEST_F(ExpressionTest, PercentTableAndImageStampSources) {
  const TPaintCoreOpacityTable& table = PaintCoreOpacityTable();
  // Checks the whole table against the nearest whole number to i times 327.68, from 0 for 0
  // percent to 32768 for 100.
  for (int i = 0; i <= 100; ++i) EXPECT_EQ(table[std::size_t(i)], RoundToInt32(i * 327.68)) << i;
  EXPECT_EQ(table[100], 32768);

  // An image stamp of five images: the sources pick 0 to 4, inverted where they say so.
  TPaintCoreBrushSettings brush = Brush();
  // The index follows its source only for a brush of this type; with type 0, as in the test above,
  // it stays 0.
  brush.General_BrushType = 1;
  TPaintCorePaintSettings settings;
  settings.BrushSettings = brush;
  settings.ImagestampData = TPaintCorePreset<TPaintCoreImagestamp>([] {
    TPaintCoreImagestamp stamp;
    // The last argument is the number of images, so the highest index is 4.
    stamp.Create(50, 10, 10, 10, 5);
    return stamp;
  });
  struct TCase {
    C Source;
    bool Invert;
    double Pressure, Direction;
    std::vector<int> Expected;
  };
  // Pressure picks a share of the highest index: 0.5 of 4 is image 2, and 0.25 inverted is 0.75 of
  // 4, image 3. Sequential goes through the images one by one and wraps after the fifth dab;
  // inverted it starts at 4. Direction 180 is the zero point, so it gives 0, or 4 when inverted.
  const TCase cases[] = {
      {C::Sequential, false, 0, 0, {0, 1, 2, 3, 4, 0}}, {C::Sequential, true, 0, 0, {4, 3, 2, 1, 0, 4}},
      {C::Pressure, false, 0.5, 0, {2}},                {C::Pressure, true, 0.25, 0, {3}},
      {C::Direction, false, 0, 180, {0}},               {C::Direction, true, 0, 180, {4}},
      {C::None, false, 1, 0, {0}},
  };
  for (const TCase& c : cases) {
    settings.BrushSettings.ImageStamp_Controller = c.Source;
    settings.BrushSettings.ImageStamp_ControllerInvert = c.Invert;
    // Sets up PaintData directly, because Start builds its own settings and would leave out the
    // stamp.
    PaintData.Setup(settings, nullptr, TPaintCoreQuality::Linear, {F::ImagestampExpression});
    TPaintCoreExpressionImagestamp stamp;
    stamp.Setup(PaintData);
    EXPECT_EQ(stamp.MaxIndex(), 4u);
    std::vector<int> values;
    for (std::size_t i = 0; i < c.Expected.size(); ++i) {
      TPaintCorePaintPoint point = Pen(c.Pressure, c.Direction);
      stamp.Apply(point);
      values.push_back(PaintData.ImageStampIndex());
    }
    EXPECT_EQ(values, c.Expected) << int(c.Source) << " " << c.Invert;
  }
}

// The exception reaches the caller, yet the controller made before it stays and the container
// counts as initialized. Initialized() alone therefore does not tell that the whole list was
// created.
TEST_F(ExpressionTest, AFailingControllerStillInitializes) {
  TPaintCoreExpression expression;
  const std::vector<TPaintCoreExpressionControllerClass> classes{
      [] { return std::make_unique<TPaintCoreExpressionSize>(); },
      []() -> std::unique_ptr<TPaintCoreExpressionController> { throw std::runtime_error("no"); }};
  EXPECT_THROW(expression.Initialize(classes), std::runtime_error);
  EXPECT_TRUE(expression.Initialized());
  EXPECT_EQ(expression.ControllersCount(), 1);
}

// The container computes what plain controllers store for a dab itself: every controller of a
// stroke, each source the plain ones take and a few it does not, must store exactly what the
// controllers' own handlers store, dab after dab, random draws included.
TEST_F(ExpressionTest, PlainDabsStoreWhatTheHandlersStore) {
  using S = TPaintCoreBrushSettings;
  TPaintCoreFeatures features;
  // Relies on the expression features having consecutive values from SizeExpression to
  // ResatExpression. The enumeration has no increment of its own, hence the way through uint8_t.
  for (F f = F::SizeExpression; f <= F::ResatExpression; f = F(uint8_t(f) + 1)) features.Include(f);
  features.Include(F::MinSize);
  features.Include(F::Opacity);
  TPaintCoreBrushSettings brush = Brush();
  // Values that rarely divide evenly, such as 37 times 0.3, which is 11.1, and extremes such as 1
  // and 255, so that a difference in rounding or in a lower limit between the two ways shows up.
  brush.Size_Size = 37;
  brush.Size_MinSize = 30;
  brush.Opacity_Opacity = 70;
  brush.Opacity_MinOpacity = 40;
  brush.Jitter_Rate = 200;
  brush.Airbrush_Flow = 90;
  brush.AirBrush_MinFlow = 20;
  brush.Water_Rate = 3;
  brush.Water_Flow = 77;
  brush.Well_Bleed = 255;
  brush.General_Feature = 1;
  // Member pointers let one loop give all these settings the same source. A controller added later
  // needs its entry here and in the list of inversions, or it is tested only with the source the
  // default brush gives it.
  C S::*const sources[] = {&S::Size_Controller,         &S::Opacity_Controller,        &S::Angle_Controller,
                           &S::Jitter_Controller,       &S::AirBrush_Controller,       &S::Impasto_DepthController,
                           &S::Color_Controller,        &S::General_FeatureController, &S::ImageStamp_Controller,
                           &S::Grain_Controller,        &S::Impasto_SmoothController,  &S::Stroke_OpacityController,
                           &S::Water_FlowController,    &S::Water_RateController,      &S::Well_ResatController,
                           &S::Well_BleedController};
  TPaintCoreBoolean S::*const inverts[] = {
      &S::Size_ControllerInvert,        &S::Opacity_ControllerInvert,         &S::Angle_ControllerInvert,
      &S::Jitter_ControllerInvert,      &S::AirBrush_ControllerInvert,        &S::Impasto_DepthControllerInvert,
      &S::Color_ControllerInvert,       &S::General_FeatureControllerInvert,  &S::ImageStamp_ControllerInvert,
      &S::Grain_ControllerInvert,       &S::Impasto_SmoothControllerInvert,   &S::Stroke_OpacityControllerInvert,
      &S::Water_FlowControllerInvert,   &S::Water_RateControllerInvert,       &S::Well_ResatControllerInvert,
      &S::Well_BleedControllerInvert};
  // Both ends, values close to them and some in between. Forty dabs go through the seven values
  // more than five times.
  const double pressures[] = {0, 0.013, 0.3, 0.5, 0.77, 0.999, 1};
  // Compares the complete brush settings, not only the driven fields, so a value written to the
  // wrong setting is noticed too.
  const auto values = [](const TPaintCorePaintData& d) {
    return std::tuple(d.BrushSettings(), d.Opacity(), d.Grain(), d.Angle(), d.StrokeOpacity(), d.ImageStampIndex());
  };
  for (const C source : {C::None, C::Pressure, C::Random, C::Speed}) {
    for (const bool invert : {false, true}) {
      SCOPED_TRACE(testing::Message() << "source " << int(source) << (invert ? ", inverted" : ""));
      for (auto field : sources) brush.*field = source;
      for (auto field : inverts) brush.*field = invert ? 1 : 0;
      // Both generators from the same seed.
      Random = TPaintCoreRandom();
      Start(brush, features);
      // The second stroke needs a generator of its own: with a shared one, the draws of one side
      // would move the other side on and the Random source could never agree.
      TPaintCoreRandom ownRandom;
      TPaintCorePaintData own{ownRandom};
      TPaintCorePaintSettings settings;
      settings.BrushSettings = brush;
      own.Setup(settings, nullptr, TPaintCoreQuality::Linear, features);
      own.UpdateForPainting();
      // Two equal containers: the first is run through its own Apply, the second only lends its
      // controllers, which are called one by one.
      TPaintCoreExpression expression, handlers;
      expression.Initialize(GetExpressionControllerClasses());
      handlers.Initialize(GetExpressionControllerClasses());
      expression.Setup(PaintData);
      handlers.Setup(own);
      TPaintCoreExpressionPlain plain;
      // Makes sure that size, opacity and jitter do offer the plain form for each source tried
      // here. Otherwise both sides might run the same handlers, and the comparison would prove
      // nothing.
      EXPECT_TRUE(expression.Controllers(0).Plain(plain));
      EXPECT_TRUE(expression.Controllers(1).Plain(plain));
      EXPECT_TRUE(expression.Controllers(3).Plain(plain));
      for (int dab = 0; dab < 40; ++dab) {
        TPaintCorePaintPoint point = Pen(pressures[dab % std::size(pressures)]);
        // Speed follows pressure, so the Speed source goes through the same range of values.
        point.Speed = point.Pressure;
        // A copy taken before the first Apply, so that nothing written to the point on one side
        // can reach the other.
        TPaintCorePaintPoint ownPoint = point;
        expression.Apply(point);
        // Goes in index order. With the Random source the order decides which controller gets
        // which draw, so the container has to draw in the same order.
        for (int32_t i = 0; i < handlers.ControllersCount(); ++i) handlers.Controllers(i).Apply(ownPoint);
        ASSERT_TRUE(values(PaintData) == values(own)) << "dab " << dab;
        // One reset in mid-stroke, on both sides. The 19 dabs after it show whether values that
        // are not computed for each dab are put back.
        if (dab == 20) {
          PaintData.UpdateForPainting();
          own.UpdateForPainting();
        }
      }
    }
  }
}

TEST_F(ExpressionTest, JitterStaysInItsRange) {
  TPaintCoreJitter jitter;
  ExpectMessage<EInvalidOperation>([&] { jitter.Setup({nullptr, nullptr, &PaintData}); }, "Table not initialized");
  jitter.Initialize();
  ExpectMessage<EInvalidOperation>([&] { jitter.Initialize(); }, "Table already initialized");
  // The table is indexed in whole degrees, with the sine in X and the cosine in Y; both are
  // exactly 1 at these angles.
  EXPECT_EQ(jitter.TableEntry(90).X, 1.0f);
  EXPECT_EQ(jitter.TableEntry(0).Y, 1.0f);

  TPaintCoreBrushSettings brush = Brush();
  brush.Jitter_Rate = 10;
  // Without scaling the rate is the range in pixels, so no dab may move further than 10 on either
  // axis.
  brush.Jitter_ScaleWithSize = 0;
  Start(brush, {F::Jitter});
  jitter.Setup({nullptr, nullptr, &PaintData});
  ASSERT_TRUE(jitter.Enabled());
  int widest = 0;
  for (int i = 0; i < 2000; ++i) {
    TPaintCorePaintPoint point;
    point.XPos = 100;
    point.YPos = 100;
    point.XFrac = 0.25f;
    jitter.Apply(point);
    ASSERT_LE(std::abs(point.XPos - 100), 10);
    ASSERT_LE(std::abs(point.YPos - 100), 10);
    // Only the whole position moves; the fraction is passed on unchanged.
    EXPECT_EQ(point.XFrac, 0.25f);
    widest = std::max({widest, std::abs(point.XPos - 100), std::abs(point.YPos - 100)});
  }
  // The limits above would also hold for a jitter that never moves. This asks that at least one of
  // the 4000 offsets comes near the edge of the range.
  EXPECT_GE(widest, 8);

  brush.Size_Size = 200;
  brush.Jitter_Rate = 50;
  brush.Jitter_ScaleWithSize = 1;
  // Scaled, the rate is a percentage of the size: 50 percent of 200 is 100. Unscaled, the size
  // plays no part and the range is 50.
  EXPECT_EQ(TPaintCoreJitter::Range(brush), 100);
  brush.Jitter_ScaleWithSize = 0;
  EXPECT_EQ(TPaintCoreJitter::Range(brush), 50);

  // Without the feature the same jitter object, enabled a moment ago, has to leave the point as it
  // is.
  Start(brush, {});
  jitter.Setup({nullptr, nullptr, &PaintData});
  TPaintCorePaintPoint still;
  jitter.Apply(still);
  EXPECT_EQ(still, TPaintCorePaintPoint{});
}

// Each dab moves by two draws over the range times the sine and cosine of a drawn angle, made
// in double and rounded to single, then floored: from the smallest ranges to the largest a
// stroke takes.
TEST_F(ExpressionTest, JitterMovesByTheDrawnOffset) {
  TPaintCoreJitter jitter;
  jitter.Initialize();
  struct TCase {
    uint16_t Size;
    uint8_t Rate, ScaleWithSize;
  };
  // The settings a stroke takes: sizes up to 999, rates up to 250.
  for (const TCase& c : {TCase{20, 1, 0}, TCase{20, 10, 1}, TCase{5, 250, 0}, TCase{999, 77, 1},
                         TCase{999, 250, 1}}) {
    TPaintCoreBrushSettings brush = Brush();
    brush.Size_Size = c.Size;
    brush.Jitter_Rate = c.Rate;
    brush.Jitter_ScaleWithSize = c.ScaleWithSize;
    Start(brush, {F::Jitter});
    jitter.Setup({nullptr, nullptr, &PaintData});
    // Read from PaintData, whose settings the stroke really uses. The cases span from 1 pixel,
    // through 2 for 10 percent of size 20, to roughly 2500.
    const int32_t range = TPaintCoreJitter::Range(PaintData.BrushSettings());
    // Each case gets a seed of its own; the unsigned product simply wraps around. The seed must be
    // set before the reference copies it.
    Random.SetSeed(0x9E3779B9u * c.Size + c.Rate);
    TPaintCoreRandom reference;
    reference.SetSeed(Random.Seed());
    for (int i = 0; i < 500; ++i) {
      // The order of the draws is fixed: X, Y, then the angle. Declarators in one declaration are
      // evaluated from left to right, so this line draws X first; as two arguments of one call,
      // the order would be open.
      const int32_t vx = reference.Value(-range, range), vy = reference.Value(-range, range);
      const int32_t a = reference.Value(0, 359);
      const float x = static_cast<float>(vx * double(jitter.TableEntry(a).X));
      const float y = static_cast<float>(vy * double(jitter.TableEntry(a).Y));
      TPaintCorePaintPoint point;
      // A negative start shows that the offset is floored before it is added: an offset of -0.5
      // moves -7 to -8 and 3 to 2, where cutting towards zero would move neither.
      point.XPos = -7;
      point.YPos = 3;
      jitter.Apply(point);
      ASSERT_EQ(jitter.Offset().X, x) << c.Size << " x " << int(c.Rate) << " dab " << i;
      ASSERT_EQ(jitter.Offset().Y, y) << c.Size << " x " << int(c.Rate) << " dab " << i;
      ASSERT_EQ(point.XPos, -7 + FloorToInt32(x));
      ASSERT_EQ(point.YPos, 3 + FloorToInt32(y));
      // Equal seeds after each dab mean that jitter took exactly three draws. One more or less
      // would shift all later dabs and whatever else draws from this generator.
      ASSERT_EQ(Random.Seed(), reference.Seed());
    }
  }
}

// The size-scaled range is the product rounded halves to even, over every sanitised size and
// rate and at the fields' largest values.
TEST(PaintCoreJitterRange, RoundsTheScaledRateHalvesToEven) {
  TPaintCoreBrushSettings brush;
  brush.Jitter_ScaleWithSize = 1;
  const auto expect = [&](uint16_t size, uint8_t rate) {
    brush.Size_Size = size;
    brush.Jitter_Rate = rate;
    // The reference works in double and from left to right, so size times 0.01 is rounded before
    // the rate comes in. A failed ASSERT leaves only this lambda, and the loops go on.
    ASSERT_EQ(TPaintCoreJitter::Range(brush), RoundToInt32(size * 0.01 * rate)) << size << " x " << rate;
  };
  for (uint16_t size = 0; size <= 999; ++size)
    for (uint16_t rate = 0; rate <= 250; ++rate) expect(size, static_cast<uint8_t>(rate));
  // Beyond the sizes and rates a stroke takes: the largest values the two fields can hold.
  expect(65535, 255);
  struct TCase {
    const char* Name;
    uint16_t Size;
    uint8_t Rate;
    int32_t Expected;
  };
  // 50 at 1 percent is 0.5 and goes down to 0, 1.5 goes up to 2, and 2.5 goes down to 2. Rounding
  // halves upwards would fail the first and third. The largest fields give 167114.25, far more
  // than 16 bits hold.
  for (const TCase& c : {TCase{"half down to even", 50, 1, 0}, TCase{"half up to even", 150, 1, 2},
                         TCase{"two and a half", 250, 1, 2}, TCase{"largest fields", 65535, 255, 167114}}) {
    SCOPED_TRACE(c.Name);
    brush.Size_Size = c.Size;
    brush.Jitter_Rate = c.Rate;
    EXPECT_EQ(TPaintCoreJitter::Range(brush), c.Expected);
  }
}

}  // namespace
