// The pixel painter: borders, fills and lines cover whole device pixels inside what they are
// given, at scale 1 and 2; text measures follow the font's metrics.

#include "ui/docking/kit/FireGraphics.Painter.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

namespace {

constexpr QRgb White = 0xFFFFFFFFu;
constexpr QRgb Red = 0xFFFF0000u;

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
    TFirePainter painter(&image, 1.0);
    EXPECT_EQ(painter.ScaleFactor(), GetParam());
    painter.DrawRect(QRect(4, 6, 10, 8), Red);
  }
  for (int x = 4; x < 14; ++x) {
    EXPECT_EQ(image.pixel(x, 6), Red) << x;
    EXPECT_EQ(image.pixel(x, 13), Red) << x;
    EXPECT_EQ(image.pixel(x, 5), White) << x;
    EXPECT_EQ(image.pixel(x, 14), White) << x;
  }
  for (int y = 6; y < 14; ++y) {
    EXPECT_EQ(image.pixel(4, y), Red) << y;
    EXPECT_EQ(image.pixel(13, y), Red) << y;
    EXPECT_EQ(image.pixel(3, y), White) << y;
    EXPECT_EQ(image.pixel(14, y), White) << y;
  }
  EXPECT_EQ(image.pixel(8, 9), White);
}

TEST_P(FirePainterScales, FillsAndLinesCoverWholePixels) {
  QImage image = Canvas(40, GetParam());
  {
    TFirePainter painter(&image, 1.0);
    painter.FillRect(QRect(2, 2, 3, 5), Red);
    painter.SetPenColor(0xFF0000FFu);
    painter.DrawLine(QPoint(10, 20), QPoint(20, 20));
  }
  EXPECT_EQ(image.pixel(2, 2), Red);
  EXPECT_EQ(image.pixel(4, 6), Red);
  EXPECT_EQ(image.pixel(5, 6), White);
  EXPECT_EQ(image.pixel(4, 7), White);
  EXPECT_EQ(image.pixel(15, 20), 0xFF0000FFu);
  EXPECT_EQ(image.pixel(15, 19), White);
  EXPECT_EQ(image.pixel(15, 21), White);
}

INSTANTIATE_TEST_SUITE_P(Scales, FirePainterScales, testing::Values(1.0, 2.0));

TEST(FirePainter, OpacityMultipliesTheControlsOpacity) {
  QImage image = Canvas(10, 1);
  TFirePainter painter(&image, 0.5);
  painter.SetOpacity(0.5);
  EXPECT_DOUBLE_EQ(painter.Opacity(), 0.25);
}

TEST(FirePainter, PixelConversionsRoundAtTheScale) {
  QImage image = Canvas(10, 1.5);
  TFirePainter painter(&image, 1.0);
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
  EXPECT_EQ(painter.FontHeight(&font), qRound(metrics.boundingRect(QRectF(0, 0, 10000, 10000), 0, "Ag").height()) + 1);
  const QString text = QStringLiteral("Dock the palette beside the layers and the colours");
  const QSize line = painter.BoundedText(text, false, &font);
  EXPECT_EQ(line.height(), painter.FontHeight(&font));
  const QSize block = painter.BoundedText(text, true, &font);
  EXPECT_LT(block.width(), line.width());
  EXPECT_GT(block.height(), line.height());
  EXPECT_GE(painter.BoundedText(QString(), true, &font).width(), 1);
  EXPECT_EQ(painter.Font(), QFont()) << "the font given for measuring does not stay";
}

TEST(FirePainterPath, RectanglesCloseOnThePixelGridAndDrawInside) {
  QImage image = Canvas(20, 1);
  {
    TFirePainter painter(&image, 1.0);
    TFirePainterPath path(painter);
    path.AddRoundedRect(QRect(2, 2, 6, 6), 0, 0);
    EXPECT_EQ(path.Data().elementCount(), 5);
    EXPECT_EQ(QPointF(path.Data().elementAt(0)), QPointF(2.5, 2.5));
    painter.SetPenColor(Red);
    painter.DrawPath(path.Data());
  }
  EXPECT_EQ(image.pixel(2, 2), Red);
  EXPECT_EQ(image.pixel(8, 5), Red);
  EXPECT_EQ(image.pixel(5, 5), White);
}

} // namespace
