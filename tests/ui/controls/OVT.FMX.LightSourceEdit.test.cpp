// The light-source edit: mapping, the circle test, mouse and the marker.

#include "ui/controls/OVT.FMX.LightSourceEdit.h"

#include "tests/support/OVT.FMX.TestInput.h"

#include <gtest/gtest.h>

TEST(LightSourceEdit, MapsBetweenValuesAndPixels) {
  EXPECT_EQ(LightValueToPixel(0.25, 76), 48);
  EXPECT_EQ(LightValueToPixel(-1, 76), 0);
  EXPECT_EQ(LightValueToPixel(1, 76), 76);
  EXPECT_DOUBLE_EQ(LightPixelToValue(57, 76), 0.5);
  EXPECT_DOUBLE_EQ(LightPixelToValue(19, 76), -0.5);
  EXPECT_TRUE(LightInsideCircle(38, 38, 76, 76));
  EXPECT_FALSE(LightInsideCircle(2, 2, 76, 76));
}

TEST(LightSourceEdit, ClicksAndDragsInsideTheCircle) {
  TOVTLightSourceEdit edit;
  EXPECT_EQ(edit.size(), QSize(76, 76));
  EXPECT_EQ(edit.Value(), QPointF(0.25, 0.25));
  int changes = 0;
  edit.OnPositionChange = [&](QWidget*) { ++changes; };
  SendDrag(&edit, QPointF(57, 19));
  EXPECT_EQ(edit.Value(), QPointF(0.5, -0.5));
  SendDrag(&edit, QPointF(2, 2), QPointF(38, 38));
  EXPECT_EQ(edit.Value(), QPointF(0.5, -0.5));
  // Outside the circle the value waits, and follows again inside.
  SendDrag(&edit, QPointF(38, 38), QPointF(1, 1), QPointF(57, 57));
  EXPECT_EQ(edit.Value(), QPointF(0.5, 0.5));
  EXPECT_EQ(changes, 3);
  edit.SetValue(QPointF(0.5 + 1e-9, 0.5));
  EXPECT_EQ(changes, 3);
}

namespace {

// How much the ring of a marker centred at (cx, cy) changed the picture: the column through
// its top compared with a picture whose marker stands far away.
int RingContrast(TOVTLightSourceEdit& edit, int cx, int cy) {
  const QImage marked = Grab(edit);
  const QPointF value = edit.Value();
  edit.SetValue(QPointF(-0.6, 0.6));
  const QImage plain = Grab(edit);
  edit.SetValue(value);
  EXPECT_EQ(marked.pixel(cx, cy), plain.pixel(cx, cy)) << "the marker's middle stays open";
  int contrast = 0;
  for (int y = cy - 6; y <= cy - 3; ++y) {
    contrast += std::abs(qGray(marked.pixel(cx, y)) - qGray(plain.pixel(cx, y)));
  }
  return contrast;
}

} // namespace

TEST(LightSourceEdit, DrawsTheMarkerAtTheRoundedPixel) {
  TOVTLightSourceEdit edit;
  EXPECT_GT(RingContrast(edit, 48, 48), 100);
  // After a resize the sphere is redrawn and the marker keeps its relative place (62.5 -> 62).
  edit.resize(100, 100);
  EXPECT_EQ(Grab(edit).size(), QSize(100, 100));
  EXPECT_GT(RingContrast(edit, 62, 62), 100);
}

TEST(LightSourceEdit, PaintsAtEverySize) {
  for (const QSize size : {QSize(0, 0), QSize(1, 1)}) {
    TOVTLightSourceEdit edit;
    edit.resize(size);
    EXPECT_EQ(Grab(edit).size(), size);
  }
}
