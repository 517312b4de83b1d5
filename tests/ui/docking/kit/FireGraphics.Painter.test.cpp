// The pixel painter: borders, fills and lines cover whole device pixels inside what they are
// given, at scale 1 and 2; text measures follow the font's metrics.

#include "ui/docking/kit/FireGraphics.Painter.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr QRgb White = 0xFFFFFFFFu;
constexpr QRgb PureRed = 0xFFFF0000u;

// The side counts device pixels, so Canvas(40, 2) is only 20 logical units wide. Every pixel
// starts opaque white, which lets the tests take any other value as ink.
QImage Canvas(int side, double scale) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(White);
  return image;
}

class FirePainterScales : public testing::TestWithParam<double> {};

TEST_P(FirePainterScales, AOnePixelBorderLiesInsideItsRectangle) {
  QImage image = Canvas(40, GetParam());
  {
    // The inner block destroys the painter, and so ends painting, before the pixels are read back.
    TFirePainter painter(&image, 1.0);
    EXPECT_EQ(painter.ScaleFactor(), GetParam());
    // The same numbers are checked at scale 1 and 2, so the painter's coordinates are device
    // pixels. A rectangle at 4 with width 10 covers columns 4 to 13, and one at 6 with height 8
    // covers rows 6 to 13; the loops check these edges and the neighbours just outside, 3, 5 and
    // 14.
    painter.DrawRect(QRect(4, 6, 10, 8), PureRed);
  }
  for (int x = 4; x < 14; ++x) {
    EXPECT_EQ(image.pixel(x, 6), PureRed) << x;
    EXPECT_EQ(image.pixel(x, 13), PureRed) << x;
    EXPECT_EQ(image.pixel(x, 5), White) << x;
    EXPECT_EQ(image.pixel(x, 14), White) << x;
  }
  for (int y = 6; y < 14; ++y) {
    EXPECT_EQ(image.pixel(4, y), PureRed) << y;
    EXPECT_EQ(image.pixel(13, y), PureRed) << y;
    EXPECT_EQ(image.pixel(3, y), White) << y;
    EXPECT_EQ(image.pixel(14, y), White) << y;
  }
  EXPECT_EQ(image.pixel(8, 9), White);
}

TEST_P(FirePainterScales, FillsAndLinesCoverWholePixels) {
  QImage image = Canvas(40, GetParam());
  {
    TFirePainter painter(&image, 1.0);
    // Covers columns 2 to 4 and rows 2 to 6, so (4, 6) is the last filled pixel while (5, 6) and
    // (4, 7) are the first ones left white.
    painter.FillRect(QRect(2, 2, 3, 5), PureRed);
    painter.SetPenColor(0xFF0000FFu);
    // Checked at its middle, column 15, where rows 19 and 21 must stay white: the line is one
    // device pixel thick at both scales.
    painter.DrawLine(QPoint(10, 20), QPoint(20, 20));
  }
  EXPECT_EQ(image.pixel(2, 2), PureRed);
  EXPECT_EQ(image.pixel(4, 6), PureRed);
  EXPECT_EQ(image.pixel(5, 6), White);
  EXPECT_EQ(image.pixel(4, 7), White);
  EXPECT_EQ(image.pixel(15, 20), 0xFF0000FFu);
  EXPECT_EQ(image.pixel(15, 19), White);
  EXPECT_EQ(image.pixel(15, 21), White);
}

// The columns (in device pixels) that hold anything but white.
std::pair<int, int> InkedColumns(const QImage& image) {
  // The start values make a blank image come out as {width, -1}. A first column greater than the
  // last therefore means that nothing was drawn, and callers test for that or for the -1.
  int first = image.width();
  int last = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // The comparison is exact, so the faint antialiased rim of a glyph counts as ink too.
      if (image.pixel(x, y) != White) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  return {first, last};
}

QFont TextFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  // A size in pixels rather than points keeps the glyphs independent of the device's logical DPI.
  font.setPixelSize(12);
  return font;
}

TEST_P(FirePainterScales, TextLiesInItsBoxAtTheAlignmentInTheTextColour) {
  const double scale = GetParam();
  // The box is scaled by hand because DrawText takes device pixels. At scale 2 it is (20, 8, 200,
  // 60), ending at column 219 of a canvas 240 wide; at scale 1 it ends at column 109 of 120.
  const QRect box(int(10 * scale), int(4 * scale), int(100 * scale), int(30 * scale));
  struct Case {
    Qt::Alignment alignment;
    bool rightToLeft;
  };
  std::vector<std::pair<int, int>> inked;
  // The order matters, as the checks after the loop go by index: 0 is left, 1 centre, 2 right, and
  // 3 left with right-to-left text.
  for (const Case& c : {Case{Qt::AlignLeft, false}, Case{Qt::AlignHCenter, false}, Case{Qt::AlignRight, false},
                        Case{Qt::AlignLeft, true}}) {
    QImage image = Canvas(int(120 * scale), scale);
    {
      TFirePainter painter(&image, 1.0);
      painter.SetFont(TextFont());
      painter.SetTextColor(PureRed);
      painter.DrawText(box, QStringLiteral("Layers"), false, c.rightToLeft, c.alignment | Qt::AlignVCenter,
                       Qt::ElideNone);
    }
    const auto [first, last] = InkedColumns(image);
    // Stops the test when no ink was found, since the range from first to last is searched below.
    ASSERT_LE(first, last);
    EXPECT_GE(first, box.left());
    EXPECT_LE(last, box.right());
    // Antialiased edges are blends of red and white, so one pixel of exactly the text colour is
    // enough to prove the colour. Both loops end at the first hit.
    bool red = false;
    for (int y = 0; y < image.height() && !red; ++y) {
      for (int x = first; x <= last && !red; ++x) {
        red = image.pixel(x, y) == PureRed;
      }
    }
    EXPECT_TRUE(red) << "text is drawn with the fill colour";
    inked.push_back({first, last});
  }
  // Three logical units of leeway, because a glyph's ink need not touch the edge of its advance
  // box. At scale 1 left-aligned text must start by column 13 and right-aligned text must reach
  // column 106.
  const int slack = int(3 * scale);
  EXPECT_LE(inked[0].first, box.left() + slack);
  EXPECT_GE(inked[2].second, box.right() - slack);
  EXPECT_LT(inked[0].first, inked[1].first);
  EXPECT_LT(inked[1].first, inked[2].first);
  // Centred text leaves about the same gap on both sides; the difference in side bearings of the
  // first and last letter is covered by the slack.
  EXPECT_NEAR(inked[1].first - box.left(), box.right() - inked[1].second, slack);
  // AlignLeft means the leading side, so with right-to-left text it must give exactly the columns
  // of AlignRight, with no slack.
  EXPECT_EQ(inked[3], inked[2]) << "right to left, leading alignment starts at the right";
}

TEST_P(FirePainterScales, RoundedRectanglesKeepTheirCornersAndStayInside) {
  const double scale = GetParam();
  const int s = int(scale);
  QImage filled = Canvas(40 * s, scale);
  QImage outlined = Canvas(40 * s, scale);
  // At scale 2 this is (8, 8, 40, 40) on a canvas of 80 device pixels, while the radii passed stay
  // 6 at both scales.
  const QRect r(4 * s, 4 * s, 20 * s, 20 * s);
  {
    TFirePainter painter(&filled, 1.0);
    painter.FillRoundedRect(r, PureRed, 6, 6);
  }
  {
    TFirePainter painter(&outlined, 1.0);
    painter.DrawRoundedRect(r, PureRed, 6, 6);
  }
  for (const QImage* image : {&filled, &outlined}) {
    for (const QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
      // A corner pixel is clear of the curve even with antialiasing: for a radius of 6 device
      // pixels its nearest point is 5 across and 5 down from the arc's centre, about 7.07 away.
      EXPECT_EQ(image->pixel(corner), White) << corner.x() << "," << corner.y();
    }
    // The middles of the four sides lie on the straight parts, where the colour must be pure and
    // reach the outermost row or column of the rectangle.
    for (const QPoint edge : {QPoint(r.center().x(), r.top()), QPoint(r.center().x(), r.bottom()),
                              QPoint(r.left(), r.center().y()), QPoint(r.right(), r.center().y())}) {
      EXPECT_EQ(image->pixel(edge), PureRed) << edge.x() << "," << edge.y();
    }
    EXPECT_EQ(image->pixel(r.left() - 1, r.center().y()), White);
    EXPECT_EQ(image->pixel(r.center().x(), r.bottom() + 1), White);
  }
  // Only the centre tells the two shapes apart; the checks above are the same for the fill and the
  // outline.
  EXPECT_EQ(filled.pixel(r.center()), PureRed);
  EXPECT_EQ(outlined.pixel(r.center()), White);
}

// Runs each test of the fixture once per scale. The bodies cast scaled values to int, so they rely
// on whole scales: with 1.5 the factor s would be 1 while the canvas ratio stayed 1.5.
INSTANTIATE_TEST_SUITE_P(Scales, FirePainterScales, testing::Values(1.0, 2.0));

TEST(FirePainter, ElidedTextStaysInsideANarrowBox) {
  QImage image = Canvas(120, 1);
  const QRect box(10, 0, 40, 20);
  {
    TFirePainter painter(&image, 1.0);
    painter.SetFont(TextFont());
    painter.SetTextColor(PureRed);
    // The text is much wider than the 40 pixels of the box, so its ink must be cut to columns 10
    // to 49.
    painter.DrawText(box, QStringLiteral("A palette name far too long for its tab"), false, false,
                     Qt::AlignLeft | Qt::AlignTop, Qt::ElideRight);
  }
  const auto [first, last] = InkedColumns(image);
  EXPECT_GE(first, box.left());
  EXPECT_LE(last, box.right());
}

TEST(FirePainter, ABoundCanvasCanBeExchangedForAnotherAtItsOwnScale) {
  QImage first = Canvas(20, 1);
  QImage second = Canvas(40, 2);
  {
    TFirePainter painter(&first, 1.0);
    painter.Save();
    // A saved state and a translation are both pending when the canvas is exchanged. Had the
    // translation survived, the line drawn at row 10 would miss the row that is checked.
    painter.Translate(4, 4);
    painter.SetPlatformCanvas(&second);
    EXPECT_EQ(painter.ScaleFactor(), 2.0);
    painter.SetPenColor(PureRed);
    painter.DrawLine(QPoint(0, 10), QPoint(20, 10));
    // A null canvas unbinds the painter and leaves the underlying one inactive, which also ends
    // painting on the second image before it is read.
    painter.SetPlatformCanvas(nullptr);
    EXPECT_FALSE(painter.PlatformCanvas().isActive());
  }
  EXPECT_EQ(InkedColumns(first).second, -1) << "nothing drawn on the first canvas";
  EXPECT_EQ(second.pixel(10, 10), PureRed) << "no translation carried over";
  EXPECT_EQ(second.pixel(10, 9), White) << "one device pixel thick";
  EXPECT_EQ(second.pixel(10, 11), White);
}

// A background of many colours, so that any difference in blending shows.
QImage Patterned(int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // The format stores premultiplied colours and setPixel writes them raw, hence qPremultiply.
      // The products are taken before the masks, and alpha runs from 128 to 255: at (2, 3) the
      // colour is 14, 33, 25 with alpha 128 + 6 = 134.
      image.setPixel(x, y, qPremultiply(qRgba(x * 7 & 255, y * 11 & 255, (x + y) * 5 & 255, 128 + (x * y & 127))));
    }
  }
  return image;
}

// Straight lines of a plain pen take a faster road than Qt's stroker at scale 1; every pixel
// must still come out as the stroker paints it, whatever the direction, length, clipping,
// opacity, colour and composition.
TEST(FirePainter, StraightLinesLightThePixelsQtsStrokerLights) {
  struct Line {
    QPoint p1, p2;
  };
  // Covers both directions of each axis, steps of one pixel, lines that cross an image edge, one
  // wholly above the image, one on the last row, and a line whose ends coincide. The last one is
  // slanted, so it cannot be drawn as a straight run of pixels.
  const std::vector<Line> lines = {
      {{10, 10}, {20, 10}}, {{20, 12}, {10, 12}}, {{10, 14}, {10, 24}}, {{12, 24}, {12, 14}}, {{5, 5}, {6, 5}},
      {{6, 7}, {5, 7}},     {{5, 8}, {5, 9}},     {{-5, 3}, {4, 3}},    {{3, -5}, {3, 4}},    {{25, 30}, {40, 30}},
      {{30, 25}, {30, 40}}, {{-9, -1}, {40, -1}}, {{0, 31}, {31, 31}},  {{7, 7}, {7, 7}},     {{2, 3}, {17, 9}}};
  struct Mode {
    QRgb color;
    double opacity;
    QPainter::CompositionMode composition;
    QRect clip;
  };
  // Translucency comes from the colour, from the opacity, and from both together. The clip in the
  // last mode keeps columns 8 to 16 and rows 8 to 20; the empty rectangles of the others are null
  // and mean no clipping.
  const std::vector<Mode> modes = {
      {0xFF336699u, 1.0, QPainter::CompositionMode_SourceOver, {}},
      {0x80CC2211u, 1.0, QPainter::CompositionMode_SourceOver, {}},
      {0xFF336699u, 0.5, QPainter::CompositionMode_SourceOver, {}},
      {0x80CC2211u, 0.5, QPainter::CompositionMode_Source, {}},
      {0xC0408020u, 1.0, QPainter::CompositionMode_Multiply, {}},
      {0xFF336699u, 1.0, QPainter::CompositionMode_SourceOver, QRect(8, 8, 9, 13)},
  };
  for (size_t m = 0; m < modes.size(); ++m) {
    const Mode& mode = modes[m];
    for (size_t l = 0; l < lines.size(); ++l) {
      const Line& line = lines[l];
      QImage ours = Patterned(32);
      // The copy shares its pixels until one of the painters writes, so both sides start from the
      // same background.
      QImage qts = ours;
      {
        TFirePainter painter(&ours, mode.opacity);
        // Set on the underlying painter itself, so DrawLine has to respect state that did not pass
        // through the wrapper's own setters.
        painter.PlatformCanvas().setCompositionMode(mode.composition);
        if (!mode.clip.isNull()) {
          painter.IntersectClipRect(mode.clip);
        }
        painter.SetPenColor(mode.color);
        painter.DrawLine(line.p1, line.p2);
      }
      {
        QPainter painter(&qts);
        painter.setOpacity(mode.opacity);
        painter.setCompositionMode(mode.composition);
        if (!mode.clip.isNull()) {
          painter.setClipRect(mode.clip);
        }
        QPen pen(QColor::fromRgba(mode.color));
        pen.setWidthF(1);
        pen.setJoinStyle(Qt::MiterJoin);
        // QPen's default square cap would lengthen the line by half a pixel at each end, so the
        // flat cap has to be chosen here.
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        // DrawLine names pixels, whereas QPainter takes points on the grid. Half a pixel moves the
        // line onto pixel centres: (10, 10) to (20, 10) becomes (10.5, 10.5) to (20.5, 10.5).
        painter.drawLine(QPointF(line.p1) + QPointF(0.5, 0.5), QPointF(line.p2) + QPointF(0.5, 0.5));
      }
      EXPECT_EQ(ours, qts) << "mode " << m << ", line " << l;
    }
  }
}

TEST(FirePainter, StraightLinesKeepTheirPenAfterOtherShapes) {
  QImage ours = Patterned(32);
  QImage qts = ours;
  {
    TFirePainter painter(&ours, 1.0);
    painter.SetPenColor(PureRed);
    painter.DrawLine(QPoint(2, 2), QPoint(20, 2));
    // The fill uses another colour in between; the lines that follow must still be red without a
    // new SetPenColor.
    painter.FillRect(QRect(4, 4, 6, 6), 0xFF00FF00u);
    painter.SetPenDash(Qt::DashLine);
    painter.DrawLine(QPoint(2, 12), QPoint(28, 12));
    painter.SetPenDash(Qt::SolidLine);
    painter.SetPenThickness(3);
    painter.DrawLine(QPoint(2, 18), QPoint(28, 18));
    painter.SetPenThickness(1);
    painter.DrawLine(QPoint(2, 24), QPoint(28, 24));
  }
  {
    QPainter painter(&qts);
    QPen pen(QColor::fromRgba(PureRed));
    pen.setWidthF(1);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(2.5, 2.5), QPointF(20.5, 2.5));
    painter.fillRect(QRect(4, 4, 6, 6), QColor::fromRgba(0xFF00FF00u));
    pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.drawLine(QPointF(2.5, 12.5), QPointF(28.5, 12.5));
    pen.setStyle(Qt::SolidLine);
    pen.setWidthF(3);
    painter.setPen(pen);
    // The offset is half the pen's width, so here 1.5 instead of 0.5: row 18 becomes 19.5, and a
    // pen of width 3 covers rows 18 to 20. Back at width 1 the offset is 0.5 again.
    painter.drawLine(QPointF(3.5, 19.5), QPointF(29.5, 19.5));
    pen.setWidthF(1);
    painter.setPen(pen);
    painter.drawLine(QPointF(2.5, 24.5), QPointF(28.5, 24.5));
  }
  EXPECT_EQ(ours, qts);
}

TEST(FirePainter, OpacityMultipliesTheControlsOpacity) {
  QImage image = Canvas(10, 1);
  TFirePainter painter(&image, 0.5);
  painter.SetOpacity(0.5);
  // The getter returns the product of the constructor's opacity and the one set later, 0.5 x 0.5,
  // not the value last set.
  EXPECT_DOUBLE_EQ(painter.Opacity(), 0.25);
}

TEST(FirePainter, PixelConversionsRoundAtTheScale) {
  QImage image = Canvas(10, 1.5);
  TFirePainter painter(&image, 1.0);
  // The near edge 1 x 1.5 = 1.5 goes to 2. The far edge 4 x 1.5 = 6 is exclusive, so the last
  // pixel is 5.
  EXPECT_EQ(painter.ToPixelRect(QRectF(1, 1, 3, 3)), QRect(QPoint(2, 2), QPoint(5, 5)));
  EXPECT_EQ(painter.FromPixelPoint(QPoint(3, 6)), QPointF(2, 4));
  EXPECT_EQ(painter.ToPixelPoint(QPointF(1, 3)), QPoint(2, 4)); // 1.5 and 4.5 to even
}

TEST(FirePainter, TextSizesFollowTheFontMetrics) {
  QImage image = Canvas(10, 1);
  TFirePainter painter(&image, 1.0);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(12);
  const QFontMetricsF metrics(font, &image);
  // The height is that of the drawn box of "Ag", a letter that rises and one that descends,
  // rounded and with one pixel added; it is not the font's nominal height.
  EXPECT_EQ(painter.FontHeight(&font), qRound(metrics.boundingRect(QRectF(0, 0, 10000, 10000), 0, "Ag").height()) + 1);
  const QString text = QStringLiteral("Dock the palette beside the layers and the colours");
  const QSize line = painter.BoundedText(text, false, &font);
  EXPECT_EQ(line.height(), painter.FontHeight(&font));
  // The flag allows wrapping: the same text becomes narrower and taller than the single line
  // above.
  const QSize block = painter.BoundedText(text, true, &font);
  EXPECT_LT(block.width(), line.width());
  EXPECT_GT(block.height(), line.height());
  // Empty text still measures at least one pixel wide, so callers don't get a zero width.
  EXPECT_GE(painter.BoundedText(QString(), true, &font).width(), 1);
  EXPECT_EQ(painter.Font(), QFont()) << "the font given for measuring does not stay";
}

TEST(FirePainterPath, RectanglesCloseOnThePixelGridAndDrawInside) {
  QImage image = Canvas(20, 1);
  {
    TFirePainter painter(&image, 1.0);
    TFirePainterPath path(painter);
    path.AddRoundedRect(QRect(2, 2, 6, 6), 0, 0);
    // With zero radii the path is a plain rectangle: one move and four lines, the last returning
    // to the start.
    EXPECT_EQ(path.Data().elementCount(), 5);
    EXPECT_EQ(QPointF(path.Data().elementAt(0)), QPointF(2.5, 2.5));
    painter.SetPenColor(PureRed);
    painter.DrawPath(path.Data());
  }
  EXPECT_EQ(image.pixel(2, 2), PureRed);
  // The width runs between pixel centres, 2.5 + 6 = 8.5, so the right side lies in column 8 and
  // the outline spans seven columns. DrawRect differs: there a width of 10 from column 4 ends at
  // column 13.
  EXPECT_EQ(image.pixel(8, 5), PureRed);
  EXPECT_EQ(image.pixel(5, 5), White);
}

} // namespace
