// The arc-dial edit: a whole number of degrees in step with its dial and box.

#include "ui/controls/OVT.FMX.ArcDialEdit.h"

#include "tests/support/OVT.FMX.TestInput.h"
#include "ui/controls/OVT.FMX.ArcDial.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"

#include <gtest/gtest.h>

#include <QTest>

TEST(ArcDialEdit, KeepsDialAndBoxInStep) {
  TOVTArcDialEdit control;
  EXPECT_EQ(control.size(), QSize(56, 22));
  EXPECT_EQ(control.Edit()->maxLength(), 4);
  int changes = 0;
  control.OnChange = [&](QWidget*) { ++changes; };
  control.Edit()->clear();
  QTest::keyClicks(control.Edit(), "500");
  QTest::keyClick(control.Edit(), Qt::Key_Return);
  EXPECT_EQ(control.Value(), 360);
  EXPECT_EQ(control.Edit()->text(), "360");
  // The edit keeps 0 as its own value and text, while the dial, which has no 0, stands at 360. The
  // dial's 360 must not come back as the edit's value.
  control.SetValue(0);
  EXPECT_EQ(control.Edit()->text(), "0");
  EXPECT_NEAR(control.Dial()->Value(), 360, 1e-9);
  control.SetValue(-360);
  QTest::keyClick(control.Edit(), Qt::Key_Down);
  EXPECT_EQ(control.Value(), -360);
  // Three changes: the typed 500 cut to 360, then 0, then -360. The key press at the lower limit
  // adds none.
  EXPECT_EQ(changes, 3);
}

TEST(ArcDialEdit, TheDialGivesRoundedDegrees) {
  TOVTArcDialEdit control;
  control.resize(56, 22);
  // Halves go to the even neighbour: 44.5 becomes 44 and 45.5 becomes 46.
  control.Dial()->SetValue(44.5);
  EXPECT_EQ(control.Value(), 44);
  control.Dial()->SetValue(45.5);
  EXPECT_EQ(control.Value(), 46);
  // Too small a width is raised to 8.
  control.SetEditWidth(2);
  EXPECT_EQ(control.EditWidth(), 8);
}

TEST(ArcDialEdit, PaintsAtEverySize) {
  for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(56, 22)}) {
    TOVTArcDialEdit control;
    control.resize(size);
    EXPECT_EQ(Grab(control).size(), size);
  }
}
