/*
 * Checks how pen pressure, direction or the number of dabs turns a brush's stored settings into
 * the working values of a dab, and how jitter moves the dab. Start loads a brush and a feature set
 * into PaintData, a controller's Setup takes its source from there, and Apply writes the result
 * for one point back, where the tests read it. Setup has to follow each Start, since a changed
 * brush or feature set takes effect there. TPaintCoreExpression passes the same two calls on to
 * its list of controllers and insists on being initialized first.
 */
#include "paintcore/Core.PaintCore.Expression.h"

#include "core/Core.InvalidOperation.h"
#include "paintcore/Core.PaintCore.Errors.h"
#include "paintcore/Core.PaintCore.Expression.Angle.h"
#include "paintcore/Core.PaintCore.Expression.Opacity.h"
#include "paintcore/Core.PaintCore.Expression.Size.h"
#include "paintcore/Core.PaintCore.Expression.StandIn.h"
#include "paintcore/Core.PaintCore.Expression.StrokeOpacity.h"
#include "paintcore/Core.PaintCore.Jitter.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.Random.h"
#include "paintcore/facade/Core.PaintCore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using C = TPaintCoreInputController;
using F = TPaintCoreFeature;

// Pressure and direction are stored scaled by 65536: a pressure of 0.5 becomes 32768, and 90
// degrees becomes 5898240.
TPaintCorePaintPoint Pen(double pressure, double direction = 0) {
  TPaintCorePaintPoint point;
  point.Pressure = static_cast<TPaintCoreFixed>(pressure * 65536);
  point.Direction = static_cast<TPaintCoreFixed>(direction * 65536);
  return point;
}

// Catches E and types derived from it; another exception passes through and fails the test by
// itself. FAIL returns from this helper alone, so the calling test goes on.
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
  // No document is set: the controllers and the jitter tested here work on the brush settings and
  // the point.
  void Start(const TPaintCoreBrushSettings& brush, TPaintCoreFeatures features) {
    TPaintCorePaintSettings settings;
    settings.BrushSettings = brush;
    PaintData.Setup(settings, nullptr, TPaintCoreQuality::Linear, features);
    PaintData.UpdateForPainting();
  }
  static TPaintCoreBrushSettings Brush() { return TPaintCoreBrushSettings::Default(); }

  // Declared before PaintData, which takes it in its constructor, because members are built in
  // order of declaration.
  TPaintCoreRandom Random;
  TPaintCorePaintData PaintData{Random};
};

TEST_F(ExpressionTest, SizeFollowsItsSource) {
  struct TCase {
    C Source;
    bool Invert;
    uint16_t Size;
    uint8_t MinSize;
    TPaintCoreFeatures Features;
    double Pressure, Direction;
    uint16_t Expected;
  };
  const TPaintCoreFeatures expr{F::SizeExpression}, withMin{F::SizeExpression, F::MinSize};
  // A pressure of 0.25 gives 5 of 20, or 15 inverted. The minimum of 50 percent holds the size at
  // 10 only with the MinSize feature; without it, zero pressure still leaves 1. Direction falls
  // from 99 at 0 degrees to 49 at 90, and 270 gives the same as 90. Without the feature or without
  // a source the size stays as stored.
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
  // Builds a new controller for each run, so the count starts afresh, and collects the size after
  // each dab.
  const auto run = [&](C source, int dabs) {
    brush.Size_Controller = source;
    Start(brush, {F::SizeExpression});
    TPaintCoreExpressionSize size;
    size.Setup(PaintData);
    std::vector<int> sizes;
    for (int i = 0; i < dabs; ++i) {
      // The point is left at its defaults: the sizes change with the number of Apply calls, not
      // with the pen.
      TPaintCorePaintPoint point;
      size.Apply(point);
      sizes.push_back(PaintData.BrushSettings().Size_Size);
    }
    return sizes;
  };
  // Twenty steps of 40 / 20 = 2. The first step would be 0 and is raised to 1, then come 2 to 38,
  // and the 21st dab starts over at 1.
  std::vector<int> sequential{1};
  for (int v = 2; v <= 38; v += 2) sequential.push_back(v);
  sequential.push_back(1);
  EXPECT_EQ(run(C::Sequential, 21), sequential);
  // Unlike Sequential, Grow does not start over: it reaches the full 40 at the 21st dab, index 20,
  // and stays there for the remaining two.
  const std::vector<int> grow = run(C::Grow, 23);
  EXPECT_EQ(grow.front(), 1);
  EXPECT_EQ(grow[20], 40);
  EXPECT_EQ(grow.back(), 40);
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
  // Zero pressure, so the first check shows that the source None ignores the pen, and the second
  // shows the minimum alone.
  TPaintCorePaintPoint point = Pen(0);
  opacity.Apply(point);
  EXPECT_EQ(PaintData.Opacity(), 16384);
  brush.Opacity_Controller = C::Pressure;
  brush.Opacity_MinOpacity = 50;
  Start(brush, {F::OpacityExpression, F::Opacity});
  opacity.Setup(PaintData);
  opacity.Apply(point);
  // The minimum is a share of the brush's own opacity: 50 percent of 16384 is 8192.
  EXPECT_EQ(PaintData.Opacity(), 8192);

  // One percent of 32768 is 327.68, rounded up to 328.
  EXPECT_EQ(PaintCoreOpacityTable()[1], 328);
  EXPECT_EQ(PaintCoreOpacityTable()[100], 32768);
  // Stored brushes may hold more than 100: the table's last entry, never past it.
  EXPECT_EQ(PaintCoreOpacityTableValue(150), 32768);

  // A direction of 123.9 degrees loses its fraction and becomes 123. With a range of 90 it is held
  // at 90, neither wrapped nor scaled.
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
  // Without the StrokeAttribute feature the stored 50 is ignored and the stroke stays at full
  // opacity, 32768.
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
  // The source is checked before it is taken over, so Speed is still selected after the error.
  ExpectMessage<EPaintCoreNotSupported>([&] { size.SetSelected(static_cast<C>(8)); },
                                        "Expression controller 8 not supported");
  EXPECT_EQ(size.Selected(), C::Speed);

  // A stand-in selects its source by its feature and changes nothing.
  TPaintCoreBrushSettings brush = Brush();
  brush.Jitter_Controller = C::Random;
  Start(brush, {F::JitterExpression});
  TPaintCoreExpressionJitter jitter;
  jitter.Setup(PaintData);
  EXPECT_EQ(jitter.Selected(), C::Random);
  // Drawing a random number would move the seed on, so an equal seed shows that Apply drew none
  // although Random is selected.
  const uint32_t seed = Random.Seed();
  TPaintCorePaintPoint point;
  jitter.Apply(point);
  EXPECT_EQ(Random.Seed(), seed);
  // The brush still names Random; without its feature Setup goes back to None.
  Start(brush, {});
  jitter.Setup(PaintData);
  EXPECT_EQ(jitter.Selected(), C::None);
}

TEST_F(ExpressionTest, ContainerHoldsTheFifteenInOrder) {
  TPaintCoreExpression expression;
  EXPECT_EQ(expression.ControllersCount(), 0);
  ExpectMessage<EInvalidOperation>([&] { expression.Setup(PaintData); }, "Controllers not initialized");
  TPaintCorePaintPoint point;
  ExpectMessage<EInvalidOperation>([&] { expression.Apply(point); }, "Controllers not initialized");
  expression.Initialize(TPaintCore::ExpressionControllerClasses());
  // A second Initialize is refused even with an empty list.
  ExpectMessage<EInvalidOperation>([&] { expression.Initialize({}); }, "Controllers already initialized");
  // Stops the test on a wrong count, because the indices up to 14 are used below. The order
  // matters, as controllers are fetched by position.
  ASSERT_EQ(expression.ControllersCount(), 15);
  EXPECT_NE(dynamic_cast<TPaintCoreExpressionSize*>(&expression.Controllers(0)), nullptr);
  EXPECT_NE(dynamic_cast<TPaintCoreExpressionOpacity*>(&expression.Controllers(1)), nullptr);
  EXPECT_NE(dynamic_cast<TPaintCoreExpressionAngle*>(&expression.Controllers(2)), nullptr);
  EXPECT_NE(dynamic_cast<TPaintCoreExpressionJitter*>(&expression.Controllers(3)), nullptr);
  EXPECT_NE(dynamic_cast<TPaintCoreExpressionStrokeOpacity*>(&expression.Controllers(10)), nullptr);
  EXPECT_NE(dynamic_cast<TPaintCoreExpressionResaturation*>(&expression.Controllers(14)), nullptr);

  TPaintCoreBrushSettings brush = Brush();
  brush.Size_Size = 20;
  // The default brush drives both size and opacity by pressure, so one Apply at 0.5 halves 20 to
  // 10 and full opacity to 16384.
  Start(brush, {F::SizeExpression, F::OpacityExpression, F::Opacity});
  expression.Setup(PaintData);
  point = Pen(0.5);
  expression.Apply(point);
  EXPECT_EQ(PaintData.BrushSettings().Size_Size, 10);
  EXPECT_EQ(PaintData.Opacity(), 16384);
}

TEST_F(ExpressionTest, AFailingControllerStillInitializes) {
  TPaintCoreExpression expression;
  // The first factory succeeds and the second throws. The exception reaches the caller, but the
  // container keeps the controller already made and counts as initialized.
  const std::vector<TPaintCoreExpressionControllerClass> classes{
      [] { return std::make_unique<TPaintCoreExpressionSize>(); },
      []() -> std::unique_ptr<TPaintCoreExpressionController> { throw std::runtime_error("no"); }};
  EXPECT_THROW(expression.Initialize(classes), std::runtime_error);
  EXPECT_TRUE(expression.Initialized());
  EXPECT_EQ(expression.ControllersCount(), 1);
}

TEST_F(ExpressionTest, JitterStaysInItsRange) {
  TPaintCoreJitter jitter;
  // Setup needs the table, so it is refused before Initialize; a second Initialize is refused as
  // well.
  ExpectMessage<EInvalidOperation>([&] { jitter.Setup({nullptr, nullptr, &PaintData}); }, "Table not initialized");
  jitter.Initialize();
  ExpectMessage<EInvalidOperation>([&] { jitter.Initialize(); }, "Table already initialized");
  // The entries go by degrees, with X as the sine and Y as the cosine: X is 1 at 90 and Y is 1 at
  // 0.
  EXPECT_EQ(jitter.TableEntry(90).X, 1.0f);
  EXPECT_EQ(jitter.TableEntry(0).Y, 1.0f);

  TPaintCoreBrushSettings brush = Brush();
  brush.Jitter_Rate = 10;
  brush.Jitter_ScaleWithSize = 0;
  Start(brush, {F::Jitter});
  jitter.Setup({nullptr, nullptr, &PaintData});
  ASSERT_TRUE(jitter.Enabled());
  int widest = 0;
  for (int i = 0; i < 2000; ++i) {
    TPaintCorePaintPoint point;
    point.XPos = 100;
    point.YPos = 100;
    // Jitter moves the dab by whole pixels, so the fraction has to come out as it went in.
    point.XFrac = 0.25f;
    jitter.Apply(point);
    ASSERT_LE(std::abs(point.XPos - 100), 10);
    ASSERT_LE(std::abs(point.YPos - 100), 10);
    EXPECT_EQ(point.XFrac, 0.25f);
    widest = std::max({widest, std::abs(point.XPos - 100), std::abs(point.YPos - 100)});
  }
  // Guards against a jitter that barely moves, which would pass the limits above: over 2000 dabs
  // some offset has to come near the full 10.
  EXPECT_GE(widest, 8);

  brush.Size_Size = 200;
  brush.Jitter_Rate = 50;
  brush.Jitter_ScaleWithSize = 1;
  // With scaling, the rate is a percentage of the size, 50 percent of 200 = 100; without it, the
  // rate is the range in pixels.
  EXPECT_EQ(TPaintCoreJitter::Range(brush), 100);
  brush.Jitter_ScaleWithSize = 0;
  EXPECT_EQ(TPaintCoreJitter::Range(brush), 50);

  Start(brush, {});
  // Setting up again without the Jitter feature turns off the jitter enabled earlier, and the
  // point comes back unchanged.
  jitter.Setup({nullptr, nullptr, &PaintData});
  TPaintCorePaintPoint still;
  jitter.Apply(still);
  EXPECT_EQ(still, TPaintCorePaintPoint{});
}

}  // namespace
