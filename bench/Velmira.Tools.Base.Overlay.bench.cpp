// The shape overlay drawing a 2000-pixel ellipse and 100 long lines, inverted, into the back
// buffer of a 3840 x 2160 view, against QPainter drawing the same shapes with an XOR raster
// operation on a QImage of that size.

#include "bench/ZTK.BenchView.h"
#include "view/ZTK.BackBufferHelper.h"
#include "view/ZTK.ImageRotatingViewer.h"
#include "tools/view/Velmira.Tools.Base.Overlay.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QResizeEvent>

namespace {

constexpr int32_t Width = 3840, Height = 2160;
constexpr QRect EllipseBox(900, 80, 2000, 2000);
constexpr int LineCount = 100;

// Line i runs from the top edge to the mirrored point on the bottom edge, so all of them cross
// near the view's centre: i = 99 goes from x = 3762 to x = 77.
QLine LineAt(int i) { return QLine(i * 38, 0, Width - 1 - i * 38, Height - 1); }

void BM_ShapeOverlayPaint(benchmark::State& state) {
  BenchViewWorld();
  TZTKCustomImageRotatingViewer viewer;
  viewer.resize(Width, Height);
  // Qt holds back the resize event of a widget that is not yet shown, so it is sent by hand before
  // the buffer is used.
  QResizeEvent resized(viewer.size(), QSize());
  QCoreApplication::sendEvent(&viewer, &resized);
  TZTKBackBufferHelper(*viewer.Buffer()).Clear(0xFF336699u);
  auto& overlay = viewer.Overlays().Add<TBaseToolShapeOverlay>();
  // The far edges are left plus width, 900 + 2000 = 2900; QRect::right() would give 2899.
  overlay.AddEllipse(EllipseBox.left(), EllipseBox.top(), EllipseBox.left() + EllipseBox.width(),
                     EllipseBox.top() + EllipseBox.height());
  for (int i = 0; i < LineCount; ++i) {
    const QLine line = LineAt(i);
    overlay.AddLine(line.x1(), line.y1(), line.x2(), line.y2());
  }
  const TRect all{0, 0, Width, Height};
  for (auto _ : state)
    overlay.Paint(viewer, all);
  benchmark::DoNotOptimize(TZTKBackBufferHelper(*viewer.Buffer()).GetPixel(Width / 2, Height / 2));
}
BENCHMARK(BM_ShapeOverlayPaint)->Unit(benchmark::kMillisecond);

void BM_QPainterXorPaint(benchmark::State& state) {
  BenchViewWorld();
  QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
  image.fill(0xFF336699u);
  for (auto _ : state) {
    // The painter is made anew in each pass, so its setup is timed too.
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // Width 0 gives a cosmetic one-pixel pen. XOR with white flips each colour channel, 0x33 to
    // 0xCC, and the next pass flips it back.
    painter.setPen(QPen(Qt::white, 0));
    painter.drawEllipse(EllipseBox);
    for (int i = 0; i < LineCount; ++i)
      painter.drawLine(LineAt(i));
  }
  benchmark::DoNotOptimize(image.pixel(Width / 2, Height / 2));
}
BENCHMARK(BM_QPainterXorPaint)->Unit(benchmark::kMillisecond);

}  // namespace
