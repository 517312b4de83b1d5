// The angle edit: knob placement, ring hits and mouse.

#include "ui/controls/OVT.FMX.AngleEdit.h"

#include "tests/support/OVT.FMX.TestInput.h"

#include <gtest/gtest.h>

// At size 76 the centre is (38, 38) and the knob sits 30 pixels from it, so 90 degrees gives (68,
// 38). A hit needs the right distance: 32 pixels is on the ring, 0 is inside it, and the corner,
// about 52 away, is outside.
TEST(AngleEdit, PlacesTheKnobClockwiseFromTwelve) {
  EXPECT_EQ(AngleEditKnobCenter(90, 76), QPoint(68, 38));
  EXPECT_EQ(AngleEditKnobCenter(0, 76), QPoint(38, 8));
  EXPECT_EQ(AngleEditKnobCenter(180, 76), QPoint(38, 68));
  EXPECT_EQ(AngleEditPointToAngle(70, 38, 76), 90);
  EXPECT_EQ(AngleEditPointToAngle(38, 2, 76), 0);
  EXPECT_EQ(AngleEditPointToAngle(5, 38, 76), 270);
  EXPECT_TRUE(AngleEditHitRing(70, 38, 76));
  EXPECT_FALSE(AngleEditHitRing(38, 38, 76));
  EXPECT_FALSE(AngleEditHitRing(1, 1, 76));
}

TEST(AngleEdit, ClampsItsValue) {
  TOVTAngleEdit edit;
  int changes = 0;
  edit.OnChanged = [&](QWidget*) { ++changes; };
  edit.SetValue(400);
  EXPECT_EQ(edit.Value(), 360);
  edit.SetValue(-5);
  EXPECT_EQ(edit.Value(), 0);
  // The value is already 0 after the clamp, so this reports no change.
  edit.SetValue(0);
  EXPECT_EQ(changes, 2);
}

TEST(AngleEdit, OnlyTheRingTakesTheMouse) {
  TOVTAngleEdit edit;
  edit.resize(76, 76);
  SendDrag(&edit, QPointF(38, 38));
  EXPECT_EQ(edit.Value(), 0);
  SendDrag(&edit, QPointF(70, 38));
  EXPECT_EQ(edit.Value(), 90);
  // The press must land on the ring; the value then follows to the point of release.
  SendDrag(&edit, QPointF(38, 70), QPointF(5, 38));
  EXPECT_EQ(edit.Value(), 270);
}

TEST(AngleEdit, PaintsAtEverySize) {
  for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(76, 76)}) {
    TOVTAngleEdit edit;
    edit.resize(size);
    EXPECT_EQ(Grab(edit).size(), size);
  }
}
