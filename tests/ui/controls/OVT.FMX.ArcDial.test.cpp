// The arc dial and its value range: wrapping, dragging, tracking.

#include "ui/controls/OVT.FMX.ArcDial.h"

#include "tests/support/OVT.FMX.TestInput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(ValueRange, SnapsClampsAndTellsInOrder) {
  TOVTValueRange range(0, 360);
  std::vector<QString> told;
  range.BeforeChange = [&](double pending) { told.push_back(QStringLiteral("before %1").arg(pending)); };
  range.Changed = [&] { told.push_back(QStringLiteral("changed %1").arg(range.Value())); };
  range.AfterChange = [&] { told.push_back(QStringLiteral("after")); };
  range.SetFrequency(15);
  // With steps of 15, 97 lies between 90 and 105 and snaps to the nearer 90. The pending value
  // handed to BeforeChange is already snapped.
  range.SetValue(97);
  EXPECT_EQ(range.Value(), 90);
  EXPECT_EQ(told, (std::vector<QString>{"before 90", "changed 90", "after"}));
  told.clear();
  range.SetValue(400);
  EXPECT_EQ(range.Value(), 360);
  // A value that is not a number is dropped without any callback, as the list below shows.
  range.SetValue(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(range.Value(), 360);
  range.SetTracking(false);
  range.SetValue(30);
  // Without tracking the before and changed calls still come, but the closing one does not.
  EXPECT_EQ(told, (std::vector<QString>{"before 360", "changed 360", "after", "before 30", "changed 30"}));
}

// Full turns are added or taken off until the value is above 0 and at most 360: 725 - 720 = 5 and
// -30 + 360 = 330. Zero itself becomes 360.
TEST(ArcDial, WrapsEveryAngleAboveZeroUpTo360) {
  const struct {
    double In, Out;
  } cases[] = {{0, 360}, {360, 360}, {-30, 330}, {725, 5}, {-90, 270}, {450, 90}, {45, 45}};
  for (const auto& c : cases) {
    TOVTArcDial dial;
    dial.SetValue(c.In);
    EXPECT_NEAR(dial.Value(), c.Out, 1e-9) << c.In;
  }
}

// Angles run counter-clockwise from the right, with y pointing down: 10 right and 10 up is 45. The
// result is signed, so the mirrored point gives -45 and not 315.
TEST(ArcDial, PointerAngleHasNoDirectionAtTheCentre) {
  EXPECT_FALSE(DialPointerAngle(QPointF(15, 15), QPointF(15, 15)).has_value());
  EXPECT_NEAR(*DialPointerAngle(QPointF(15, 15), QPointF(25, 5)), 45, 1e-9);
  EXPECT_NEAR(*DialPointerAngle(QPointF(15, 15), QPointF(25, 25)), -45, 1e-9);
  EXPECT_EQ(DialValueText(89.6), QString::fromUtf8("90°"));
}

TEST(ArcDial, DragsTowardsThePointer) {
  TOVTArcDial dial;
  dial.resize(30, 30);
  int changes = 0;
  dial.OnChange = [&](QWidget*) { ++changes; };
  const struct {
    QPointF At;
    // The centre is (15, 15), so a pointer straight to the right is at angle 0, which the dial
    // stores as 360.
    double Angle;
  } cases[] = {{{15, 2}, 90}, {{2, 15}, 180}, {{15, 28}, 270}, {{28, 15}, 360}};
  for (const auto& c : cases) {
    SendDrag(&dial, QPointF(20, 20), c.At);
    EXPECT_NEAR(dial.Value(), c.Angle, 1e-9);
  }
  // Each drag: one change while moving and one more at the release.
  EXPECT_EQ(changes, 8);
  // A drag through the centre leaves the value alone.
  SendDrag(&dial, QPointF(20, 20), QPointF(15, 15));
  // The value is still that of the last row, since the centre gives no angle to take over.
  EXPECT_NEAR(dial.Value(), 360, 1e-9);
  EXPECT_FALSE(std::isnan(dial.Value()));
}

TEST(ArcDial, WithoutTrackingReportsOnceAtTheRelease) {
  TOVTArcDial dial;
  dial.resize(30, 30);
  dial.SetTracking(false);
  int changes = 0;
  dial.OnChange = [&](QWidget*) { ++changes; };
  SendMouse(&dial, QEvent::MouseButtonPress, QPointF(20, 20));
  SendMouse(&dial, QEvent::MouseMove, QPointF(15, 2));
  SendMouse(&dial, QEvent::MouseMove, QPointF(2, 15));
  EXPECT_EQ(changes, 0);
  // The value follows the pointer during the drag; only the report waits for the release.
  EXPECT_NEAR(dial.Value(), 180, 1e-9);
  SendMouse(&dial, QEvent::MouseButtonRelease, QPointF(2, 15));
  EXPECT_EQ(changes, 1);
  // A press and release without a move reports nothing.
  SendDrag(&dial, QPointF(2, 15));
  EXPECT_EQ(changes, 1);
}

TEST(ArcDial, FrequencyStepsTheValue) {
  TOVTArcDial dial;
  dial.SetFrequency(45);
  EXPECT_DOUBLE_EQ(dial.Frequency(), 45);
  // 100 / 45 is about 2.2, so the value snaps to two steps.
  dial.SetValue(100);
  EXPECT_NEAR(dial.Value(), 90, 1e-9);
}

TEST(ArcDial, PaintsAtEverySize) {
  for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(30, 30)}) {
    TOVTArcDial dial;
    // With the value shown, the text drawing runs too, even where there is no room for it.
    dial.SetShowValue(true);
    dial.resize(size);
    EXPECT_EQ(Grab(dial).size(), size);
  }
}

TEST(ArcDial, ALabelScrubsIt) {
  TOVTArcDial dial;
  TOVTLabel label("Angle");
  label.SetScrubControl(&dial);
  ASSERT_TRUE(label.CanScrub());
  // Scrubbing wraps like any other value: -45 + 360 = 315.
  dial.SetScrubValue(-45);
  EXPECT_NEAR(dial.ScrubValue(), 315, 1e-9);
}
