#include "view/ZTK.RasterBlit.h"

#include "tests/engine/ZTK.EngineTest.h"
#include "tests/view/ZTK.TestApplication.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <cstdint>

namespace RasterBlitTests {

// Paints its frame as the views do: straight into the raster image where it can, through
// drawImage otherwise.
class TFrameWidget : public QWidget {
public:
  QImage Frame;
  bool Direct = true;
  bool Blitted = false;

protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect area(0, 0, width(), height());
    Blitted = Direct && BlitOpaqueToRasterImage(painter, Frame, area);
    if (!Blitted) {
      painter.drawImage(area, Frame, area);
    }
  }
};

QImage OpaqueFrame(int width, int height) {
  QImage frame(width, height, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(frame.scanLine(y));
    for (int x = 0; x < width; ++x) {
      row[x] = 0xFF000000u | uint32_t(x * 2654435761u ^ y * 40503u) >> 8;
    }
  }
  return frame;
}

QImage Target(QImage::Format format) {
  QImage target(120, 90, format);
  target.fill(QColor(10, 200, 30));
  return target;
}

}  // namespace RasterBlitTests

class ZTKRasterBlit : public TEngineTest {};

// Rendered at an offset and through a region of two parts, the direct copy leaves the target
// exactly as drawImage leaves it: the same pixels inside the region, nothing outside.
TEST_F(ZTKRasterBlit, CopiesWhatDrawImageDrawsWithinTheOffsetAndRegion) {
  using namespace RasterBlitTests;
  TestApplication();
  TFrameWidget widget;
  widget.resize(100, 70);
  widget.Frame = OpaqueFrame(100, 70);
  const QRegion region = QRegion(5, 4, 40, 30) + QRegion(60, 50, 50, 30);
  for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
    QImage direct = Target(format), drawn = Target(format);
    widget.Direct = true;
    widget.render(&direct, QPoint(13, 7), region);
    EXPECT_TRUE(widget.Blitted);
    widget.Direct = false;
    widget.render(&drawn, QPoint(13, 7), region);
    EXPECT_EQ(direct, drawn) << "format " << int(format);
    EXPECT_NE(direct, Target(format));
  }
}

// Whatever the copy cannot place pixel for pixel is left to the painter: a scaling painter,
// a translucent one, a target of another format.
TEST_F(ZTKRasterBlit, LeavesToThePainterWhatItCannotCopyAsItIs) {
  using namespace RasterBlitTests;
  TestApplication();
  const QImage frame = OpaqueFrame(40, 30);
  const QRect area(0, 0, 40, 30);
  {
    QImage target = Target(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.scale(2, 2);
    EXPECT_FALSE(BlitOpaqueToRasterImage(painter, frame, area));
    painter.resetTransform();
    painter.setOpacity(0.5);
    EXPECT_FALSE(BlitOpaqueToRasterImage(painter, frame, area));
    painter.setOpacity(1);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    EXPECT_FALSE(BlitOpaqueToRasterImage(painter, frame, area));
    painter.end();
    EXPECT_EQ(target, Target(QImage::Format_ARGB32_Premultiplied));
  }
  {
    QImage target = Target(QImage::Format_RGB888);
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    EXPECT_FALSE(BlitOpaqueToRasterImage(painter, frame, area));
  }
  {
    QImage target = Target(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setClipRect(0, 0, 10, 10);
    EXPECT_FALSE(BlitOpaqueToRasterImage(painter, frame, area));
  }
}
