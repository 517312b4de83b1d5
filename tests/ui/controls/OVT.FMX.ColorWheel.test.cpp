// The hue bar, colour quad and colour wheel: geometry, mapping and mouse.

#include "ui/controls/OVT.FMX.ColorHueBar.h"
#include "ui/controls/OVT.FMX.ColorQuad.h"
#include "ui/controls/OVT.FMX.ColorSpaces.h"
#include "ui/controls/OVT.FMX.ColorWheel.h"

#include "tests/support/OVT.FMX.TestInput.h"

#include <gtest/gtest.h>

#include <QEvent>

namespace {

void SendLeave(QWidget* widget) {
  // sendEvent runs the handlers before it returns and does not take ownership, so the event can
  // live on the stack.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(widget, &leave);
}

} // namespace

TEST(ColorHueBar, ClampsAndFiresOnlyOnChange) {
  TOVTColorHueBar bar;
  int changes = 0;
  bar.OnChanged = [&](QWidget*) { ++changes; };
  bar.SetValue(1.5f);
  EXPECT_EQ(bar.Value(), 1);
  bar.SetValue(-0.2f);
  EXPECT_EQ(bar.Value(), 0);
  // The bar is already at 0 after the clamp, so this call must stay silent and the count remains
  // 2.
  bar.SetValue(0);
  EXPECT_EQ(changes, 2);
  // The value runs from 1 at the start to 0 at the end: 25 of 100 gives 1 - 0.25. Positions before
  // the start are clamped, and a length of 0 gives 1 without dividing by it.
  EXPECT_EQ(HueBarValueAt(-3, 100), 1);
  EXPECT_EQ(HueBarValueAt(25, 100), 0.75f);
  EXPECT_EQ(HueBarValueAt(5, 0), 1);
}

TEST(ColorHueBar, ClicksDragsHoversAndLeaves) {
  TOVTColorHueBar bar;
  bar.resize(15, 100);
  std::vector<float> previews;
  bar.OnPreview = [&](QWidget*, float value) { previews.push_back(value); };
  int changes = 0;
  bar.OnChanged = [&](QWidget*) { ++changes; };
  SendDrag(&bar, QPointF(7, 0));
  EXPECT_EQ(bar.Value(), 1);
  SendDrag(&bar, QPointF(7, 100));
  EXPECT_EQ(bar.Value(), 0);
  SendDrag(&bar, QPointF(7, 50), QPointF(7, 40), QPointF(7, 30));
  EXPECT_FLOAT_EQ(bar.Value(), 0.7f);
  EXPECT_EQ(changes, 4);
  // Dragging sets the value and sends no previews. Hovering does the reverse: it reports 0.75 for
  // y = 25 and leaves the value at 0.7.
  EXPECT_TRUE(previews.empty());
  SendHover(&bar, QPointF(7, 25));
  SendLeave(&bar);
  // -1 lies outside the range 0 to 1, so a listener can tell the pointer's leaving from a real
  // hue.
  EXPECT_EQ(previews, (std::vector<float>{0.75f, -1}));
  EXPECT_FLOAT_EQ(bar.Value(), 0.7f);
}

TEST(ColorHueBar, StripRunsFromHueOneAtTheTop) {
  // Row 30 of 60 is hue 0.5, the same mapping that the mouse uses, so the colour under the pointer
  // is the one picked.
  const QImage strip = HueBarStrip(QSize(2, 60), Qt::Vertical);
  EXPECT_EQ(strip.pixel(0, 0), HSLToColor(1, 0.9f, 0.5f));
  EXPECT_EQ(strip.pixel(1, 30), HSLToColor(0.5f, 0.9f, 0.5f));
  EXPECT_TRUE(HueBarStrip(QSize(0, 5), Qt::Horizontal).isNull());
}

TEST(ColorQuad, DragsClampAndSettersWaitForTheRelease) {
  TOVTColorQuad quad;
  quad.resize(100, 100);
  int changes = 0;
  quad.OnChange = [&](QWidget*) { ++changes; };
  SendMouse(&quad, QEvent::MouseButtonPress, QPointF(50, 50));
  // The pointer may leave the quad during a drag. The point is clamped to the edges: far right is
  // saturation 1, and above the top is lightness 1.
  SendMouse(&quad, QEvent::MouseMove, QPointF(150, -40));
  EXPECT_EQ(quad.Sat(), 1);
  EXPECT_EQ(quad.Lum(), 1);
  EXPECT_EQ(changes, 1);
  // While the button is down the setter raises no change; the next one comes with the release.
  // After that, setters report again at once.
  quad.SetHue(0.5f);
  EXPECT_EQ(changes, 1);
  SendMouse(&quad, QEvent::MouseButtonRelease, QPointF(-20, 120));
  EXPECT_EQ(quad.Sat(), 0);
  EXPECT_EQ(quad.Lum(), 0);
  EXPECT_EQ(changes, 2);
  quad.SetSat(0.25f);
  EXPECT_EQ(changes, 3);
  // The margin that still belongs to the quad is 5 pixels wide, its outer limit not included: -4.9
  // is in and -5 is out.
  EXPECT_TRUE(ColorQuadContains(QPointF(-4.9, 104.9), QSizeF(100, 100)));
  EXPECT_FALSE(ColorQuadContains(QPointF(-5, 50), QSizeF(100, 100)));
}

TEST(ColorQuad, AnEqualColourChangesNothing) {
  TOVTColorQuad quad;
  // The first colour is set before the handler, so only the repeated one could be counted. The
  // colour must also come back exactly after being split into hue, saturation and lightness.
  quad.SetColor(0xFF204060);
  int changes = 0;
  quad.OnChange = [&](QWidget*) { ++changes; };
  quad.SetColor(0xFF204060);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(quad.Color(), 0xFF204060u);
}

TEST(ColorQuad, HoverPreviewsAndLeavingClears) {
  TOVTColorQuad quad;
  quad.resize(100, 100);
  std::vector<QRgb> previews;
  quad.OnColorPreview = [&](QWidget*, QRgb color) { previews.push_back(color); };
  // x = 100 is the right edge, so saturation 1, and half the height is lightness 0.5. Leaving
  // reports colour 0, which clears the preview.
  SendHover(&quad, QPointF(100, 50));
  SendLeave(&quad);
  EXPECT_EQ(previews, (std::vector<QRgb>{HSLToColor(0, 1, 0.5f), 0}));
}

TEST(ColorWheel, GeometryOfA130Wheel) {
  const TOVTColorWheelGeometry geometry = ColorWheelGeometry(130, 130);
  // The centre is at 65, and the radius of 64 leaves one pixel free around the wheel.
  EXPECT_EQ(geometry.Radius, 64);
  EXPECT_EQ(geometry.Offset, QPointF(1, 1));
  const TOVTColorWheelTriangle outline = ColorWheelTriangle(64 - ColorWheelOutlineInset, false);
  // The triangle is equilateral about the centre, with P on the positive x axis at 42. W and K are
  // a third of a turn away, which gives x = -42 / 2 and y = 42 * sqrt(3) / 2.
  EXPECT_NEAR(outline.P.x(), 42, 1e-9);
  EXPECT_NEAR(outline.W.x(), -21, 1e-9);
  EXPECT_NEAR(outline.K.y(), 42 * std::sqrt(3.0) / 2, 1e-9);
  EXPECT_EQ(ColorWheelHitTest(QPointF(65, 65), geometry), TOVTColorWheelTarget::Triangle);
  EXPECT_EQ(ColorWheelHitTest(QPointF(65 + 50, 65), geometry), TOVTColorWheelTarget::Wheel);
  // A point exactly one radius from the centre is already outside, so the rim itself is not a
  // target.
  EXPECT_EQ(ColorWheelHitTest(QPointF(65 + 64, 65), geometry), TOVTColorWheelTarget::None);
  EXPECT_EQ(ColorWheelGeometry(0, 0).Radius, 0);
}

TEST(ColorWheel, MapsAnglesAndTrianglePoints) {
  // Hue 0 is at the top and grows clockwise. Here y points up, unlike in widget coordinates, so a
  // caller has to flip it first.
  EXPECT_EQ(ColorWheelAngleToHue(10, 0), 0.25f);
  EXPECT_EQ(ColorWheelAngleToHue(0, 10), 0);
  EXPECT_EQ(ColorWheelAngleToHue(-10, 0), 0.75f);
  // P is the pure hue, W white and K black. The corners add up to zero, so (K + P) / 2 - W / 2
  // equals -W, a point well beyond the edge from K to P. It is pulled back to the middle of that
  // edge, saturation 1 and value 0.5. (-40, 0) likewise lands in the middle of the edge from W to
  // K.
  const TOVTColorWheelTriangle t = ColorWheelTriangle(46, true);
  const struct {
    QPointF At;
    float S, V;
  } cases[] = {
      {t.P, 1, 1}, {t.W, 0, 1}, {t.K, 0, 0}, {(t.K + t.P) / 2 - t.W / 2, 1, 0.5f},
      {QPointF(-40, 0), 0, 0.5f},
  };
  for (const auto& c : cases) {
    const TOVTColorWheelSV sv = ColorWheelTrianglePointToSV(c.At, t);
    EXPECT_NEAR(sv.S, c.S, 0.02) << c.At.x() << "," << c.At.y();
    EXPECT_NEAR(sv.V, c.V, 0.02) << c.At.x() << "," << c.At.y();
  }
}

TEST(ColorWheel, GradientShowsHuesOnTheRing) {
  const TOVTColorWheelGeometry geometry = ColorWheelGeometry(130, 130);
  const QImage gradient = ColorWheelGradient(QSize(130, 130), geometry, 0);
  // 55 pixels from the centre lies on the ring: hue 0 above the centre and 90 degrees to its
  // right, in step with the angles used for the mouse. Corners stay transparent.
  EXPECT_EQ(gradient.pixel(65, 65 - 55), 0xFFFF0000u);
  EXPECT_EQ(gradient.pixel(65 + 55, 65), HSVToColor(90, 1, 1));
  EXPECT_EQ(qAlpha(gradient.pixel(0, 0)), 0);
  // Near the triangle's tip, almost the pure hue.
  EXPECT_GT(qRed(gradient.pixel(65 + 44, 65)), 240);
  EXPECT_LT(qGreen(gradient.pixel(65 + 44, 65)), 20);
}

TEST(ColorWheel, RingPressSetsHueAndTrianglePressesClampToItsEdges) {
  TOVTColorWheel wheel;
  wheel.resize(130, 130);
  wheel.SetColor(HSVToColorNormalized(0, 0.5f, 0.5f));
  // Both are read back because the colour's 8-bit channels need not give exactly 0.5. Lum holds
  // the HSV value here. A press on the ring must leave the two untouched.
  const float s = wheel.Sat(), v = wheel.Lum();
  SendDrag(&wheel, QPointF(65 + 55, 65));
  EXPECT_EQ(wheel.Hue(), 0.25f);
  EXPECT_EQ(wheel.Sat(), s);
  EXPECT_EQ(wheel.Lum(), v);
  // Below the triangle's lower edge, inside the inner circle.
  SendDrag(&wheel, QPointF(65 + 10, 65 + 35));
  EXPECT_EQ(wheel.Sat(), 1);
  // Left of its left edge.
  SendDrag(&wheel, QPointF(65 - 40, 65));
  EXPECT_EQ(wheel.Sat(), 0);
  // At saturation 0 the colour is a grey without a hue of its own, so the wheel has to keep the
  // hue apart from the colour, or it would jump back to 0 here.
  EXPECT_EQ(wheel.Hue(), 0.25f);
}

TEST(ColorWheel, TheReleaseOnlyPreviews) {
  TOVTColorWheel wheel;
  wheel.resize(130, 130);
  std::vector<QRgb> previews;
  wheel.OnColorPreview = [&](QWidget*, QRgb color) { previews.push_back(color); };
  SendMouse(&wheel, QEvent::MouseButtonPress, QPointF(65 + 55, 65));
  const float hue = wheel.Hue();
  // The release is at the top of the ring, where a press would set hue 0. It previews that point
  // and leaves the hue from the press alone.
  SendMouse(&wheel, QEvent::MouseButtonRelease, QPointF(65, 65 - 55));
  EXPECT_EQ(wheel.Hue(), hue);
  // An assertion, not an expectation, as the later back() needs a filled vector. The hover in the
  // corner is outside the wheel and reports colour 0.
  ASSERT_EQ(previews.size(), 1u);
  SendHover(&wheel, QPointF(0, 0));
  EXPECT_EQ(previews.back(), 0u);
}

TEST(ColorWheel, AFrameColourChangeRepaintsTheFrame) {
  TOVTColorWheel wheel;
  wheel.resize(130, 130);
  const QImage before = Grab(wheel);
  wheel.SetFrameColor(0xFF00FF00);
  const QImage after = Grab(wheel);
  EXPECT_NE(before, after);
  // The wheel's top is at 65 - 64 = 1, so this pixel lies on the frame. Comparing the two grabs
  // shows that a frame drawn earlier is not reused after the colour changes.
  EXPECT_GT(qGreen(after.pixel(65, 1)), qGreen(before.pixel(65, 1)));
}

TEST(ColorControls, PaintAtEverySize) {
  // These sizes leave little or no room for the ring and the triangle, so insets larger than the
  // radius must not break the painting.
  for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(3, 3)}) {
    TOVTColorHueBar bar;
    TOVTColorQuad quad;
    TOVTColorWheel wheel;
    for (QWidget* widget : {static_cast<QWidget*>(&bar), static_cast<QWidget*>(&quad), static_cast<QWidget*>(&wheel)}) {
      widget->resize(size);
      EXPECT_EQ(Grab(*widget).size(), size);
    }
  }
}

TEST(ColorQuad, ActsFivePixelsBeyondItsEdges) {
  QWidget parent;
  parent.resize(120, 120);
  TOVTColorQuad quad(&parent);
  // The quad covers 10 to 110 in the parent, and the events below go to the parent, not to the
  // quad. It must pick up those in its margin from there.
  quad.setGeometry(10, 10, 100, 100);
  parent.show();
  int changes = 0;
  quad.OnChange = [&](QWidget*) { ++changes; };
  // 8 pixels left of the quad: the parent's own.
  SendDrag(&parent, QPointF(2, 60));
  EXPECT_EQ(changes, 0);
  // 2 pixels left of it: a drag that the quad follows.
  SendDrag(&parent, QPointF(8, 60), QPointF(30, 60));
  // In the quad's own coordinates the drag ends at (20, 50), so saturation is 0.2 and lightness 1
  // - 0.5.
  EXPECT_FLOAT_EQ(quad.Sat(), 0.2f);
  EXPECT_FLOAT_EQ(quad.Lum(), 0.5f);
  EXPECT_EQ(changes, 2);
}

TEST(ColorQuad, HoversInTheMarginPreviewAndLeavingItClears) {
  QWidget parent;
  parent.resize(120, 120);
  TOVTColorQuad quad(&parent);
  quad.setGeometry(10, 10, 100, 100);
  parent.show();
  std::vector<QRgb> previews;
  quad.OnColorPreview = [&](QWidget*, QRgb color) { previews.push_back(color); };
  // 3 pixels right of the quad: the colour at its right edge; then 8 pixels beyond, and out of the parent.
  SendHover(&parent, QPointF(113, 60));
  SendHover(&parent, QPointF(118, 60));
  // Back into the margin, so that there is a live preview again for the parent's leave event to
  // clear.
  SendHover(&parent, QPointF(113, 60));
  SendLeave(&parent);
  // The parent's own pixels farther out never preview.
  SendHover(&parent, QPointF(2, 2));
  EXPECT_EQ(previews, (std::vector<QRgb>{HSLToColor(0, 1, 0.5f), 0, HSLToColor(0, 1, 0.5f), 0}));
}
