/*
 * Parses SVG-style path text into a QPainterPath and judges the result by its bounding box, its
 * elements or its emptiness. Malformed text and text with too many segments both give an empty
 * path. The last test scales a parsed shape's bounds into a target rectangle.
 */
#include "ui/controls/OVT.FMX.PathData.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

QRectF Bounds(const char* data) { return ParsePathData(QString::fromLatin1(data)).boundingRect(); }

} // namespace

TEST(PathData, ReadsAbsoluteAndRelativeLinesWithEveryKindOfSeparator) {
  struct TCase { const char* Data; QRectF Expected; };
  // A minus sign or a second dot starts a new number, so "M.5.5" means (0.5, 0.5). Pairs after a
  // relative move are relative lines: "m1,1 10,0 0,5" visits (1,1), (11,1) and (11,6), which makes
  // a box of 10 by 5.
  const TCase cases[] = {
      {"M0,0 L10,0 L10,5 Z", {0, 0, 10, 5}},
      {"M0 0 l10 0 l0 5 z", {0, 0, 10, 5}},
      {"M0-1L10-1V4H-2z", {-2, -1, 12, 5}},
      {"m1,1 10,0 0,5z", {1, 1, 10, 5}},
      {"M.5.5 L1.5e1 .5 L1.5,3", {0.5, 0.5, 14.5, 2.5}},
      {"M0 0 h10 v10 h-10 Z", {0, 0, 10, 10}},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(Bounds(c.Data), c.Expected) << c.Data;
  }
}

TEST(PathData, DrawsArcsAsCubicsThroughTheirEnds) {
  const QPainterPath circle = ParsePathData(u"M4 24 A20 20 0 1 1 44 24 A20 20 0 1 1 4 24 Z");
  const QRectF bounds = circle.boundingRect();
  EXPECT_NEAR(bounds.left(), 4, 1e-3);
  EXPECT_NEAR(bounds.right(), 44, 1e-3);
  EXPECT_NEAR(bounds.top(), 4, 1e-3);
  EXPECT_NEAR(bounds.bottom(), 44, 1e-3);
  // Both half circles end where the next piece starts, so closing the path adds no line element.
  for (int i = 0; i < circle.elementCount(); ++i) {
    EXPECT_NE(circle.elementAt(i).type, QPainterPath::LineToElement) << i;
  }
  // Radii too small for the chord grow to fit it.
  EXPECT_NEAR(Bounds("M0 0 A1 1 0 0 1 10 0").height(), 5, 1e-3);
  // A zero radius is a straight line.
  EXPECT_EQ(Bounds("M0 0 A0 5 0 0 1 10 0"), QRectF(0, 0, 10, 0));
}

TEST(PathData, MirrorsTheLastControlPointForSmoothCurves) {
  const QPainterPath path = ParsePathData(u"M0 0 C0 10 10 10 10 0 S20 -10 20 0");
  ASSERT_EQ(path.elementCount(), 7);
  // The last control point (10, 10) mirrored about the curve's end (10, 0) gives (10, -10). It is
  // element 4, after one move and three elements of the first curve.
  EXPECT_EQ(QPointF(path.elementAt(4)), QPointF(10, -10));
  const QPainterPath relative = ParsePathData(u"M0 0 c0 10 10 10 10 0 s10 -10 10 0");
  EXPECT_EQ(relative.boundingRect(), path.boundingRect());
}

TEST(PathData, MalformedDataDrawsNothing) {
  const char* const cases[] = {
      "", "   ", "L10 10", "M", "M10", "M10 10 L", "M0 0 X5 5", "M0 0 L1e999 5", "5 5", "M0 0 Z 5 5",
      "M0 0 A5 5 0 2 1 10 10", "M0 0 L- 5", "M0 0 L.e5 1",
  };
  // One error discards the whole path, including any valid commands before it.
  for (const char* data : cases) {
    EXPECT_TRUE(ParsePathData(QString::fromLatin1(data)).isEmpty()) << data;
  }
}

TEST(PathData, BoundsTheNumberOfSegments) {
  QString data = QStringLiteral("M0 0");
  for (int i = 0; i < MaxPathSegments; ++i) {
    data += QStringLiteral(" L%1 1").arg(i % 7);
  }
  EXPECT_TRUE(ParsePathData(data).isEmpty());
  // Cuts the last line command together with the space before it. One segment fewer is enough for
  // the text to be accepted.
  data.chop(data.size() - data.lastIndexOf(u'L') + 1);
  EXPECT_FALSE(ParsePathData(data).isEmpty());
}

TEST(PathData, FitsUniformlyAndCentres) {
  // Height is the tighter limit: 8 / 188.7 is less than 16 / 306. The width becomes about 12.97
  // and is centred on x = 8.
  const QTransform fit = FitPathTransform(QRectF(0, 58.65, 306, 188.7), QRectF(0, 0, 16, 8));
  const QRectF placed = fit.mapRect(QRectF(0, 58.65, 306, 188.7));
  EXPECT_NEAR(placed.height(), 8, 1e-9);
  EXPECT_NEAR(placed.width(), 306 * 8 / 188.7, 1e-9);
  EXPECT_NEAR(placed.center().x(), 8, 1e-9);
  EXPECT_TRUE(FitPathTransform(QRectF(0, 0, 10, 10), QRectF()).mapRect(QRectF(0, 0, 10, 10)).isEmpty());
}
