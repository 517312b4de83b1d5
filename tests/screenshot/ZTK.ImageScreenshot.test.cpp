// Shows a generated document in a real window on an X server and compares a screenshot of
// the window with the expected pixels. Run under xvfb-run with the xcb platform.

#include "engine/ZTK.Configuration.h"
#include "engine/ZTK.Document.h"
#include "engine/composite/ZTK.Composite.h"
#include "engine/view/ZTK.Image.h"
#include "tests/engine/ZTK.TestEngine.h"
#include "tests/engine/view/ZTK.PatternLayer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTextStream>
#include <QThread>
#include <QWindow>

#include <map>
#include <vector>

namespace {

struct TExpectedPixel {
  int x, y;
  QRgb color;
};

// The expected pixels of the fixture, by scale.
std::map<float, std::vector<TExpectedPixel>> ReadExpected() {
  QFile file(QStringLiteral(VELMIRA_TEST_DATA "/view/ImageScreenshot.expected"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
  std::map<float, std::vector<TExpectedPixel>> expected;
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.isEmpty() || line.startsWith('#')) {
      continue;
    }
    const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
    EXPECT_EQ(fields.size(), 4) << line.toStdString();
    if (fields.size() == 4) {
      expected[fields[0].toFloat()].push_back(
          {fields[1].toInt(), fields[2].toInt(), QRgb(0xFF000000u | fields[3].toUInt(nullptr, 16))});
    }
  }
  return expected;
}

// Runs the event loop until pred holds or the time is up.
template <class Pred>
bool Await(Pred pred, int milliseconds = 10000) {
  QElapsedTimer timer;
  timer.start();
  while (!pred() && timer.elapsed() < milliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return pred();
}

// Repaints the whole view, waits for the paint to reach the server, and grabs the window.
QImage PaintAndGrab(TZTKCustomImage& view, int& paints) {
  const int before = paints;
  if (view.AllowRepaint(true)) {
    view.update();
  }
  EXPECT_TRUE(Await([&] { return paints > before; }));
  // Let the window system take the new contents before reading them back.
  Await([] { return false; }, 300);
  return QGuiApplication::primaryScreen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TEST(ImageScreenshot, AGeneratedDocumentShowsOnScreenAtScales1AndAQuarter) {
  int argc = 1;
  char name[] = "view_screenshot";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));

  InitCompositeTables();
  ParallelModeImagePaint = TZTKParallelMode::MultiThreaded;
  ParallelModePyramid = TZTKParallelMode::MultiThreaded;
  TTestEngine engine(512 * MiB);
  TZTKDocument document(nullptr, 4000, 3000, 72, TZTKColorMode::RGB8);
  document.Layers().Add<TPatternLayer>();

  const std::map<float, std::vector<TExpectedPixel>> expected = ReadExpected();
  ASSERT_EQ(expected.size(), 2u);
  {
    TZTKCustomImage view;
    view.SetOptions({TZTKImageBoxOption::ProjectionLevels});
    int paints = 0;
    view.OnPaintBuffer = [&](TZTKCustomImage&) { ++paints; };
    view.setFixedSize(1100, 800);
    view.SetDocument(&document);
    view.show();
    ASSERT_TRUE(Await([&] { return view.windowHandle() != nullptr && view.windowHandle()->isExposed(); }));
    for (const auto& [scale, pixels] : expected) {
      SCOPED_TRACE(scale);
      view.SetScale(scale);
      const QImage shot = PaintAndGrab(view, paints);
      ASSERT_EQ(shot.size(), QSize(1100, 800));
      for (const TExpectedPixel& pixel : pixels) {
        EXPECT_EQ(shot.pixel(pixel.x, pixel.y), pixel.color)
            << "at (" << pixel.x << ", " << pixel.y << "): " << std::hex << shot.pixel(pixel.x, pixel.y)
            << " instead of " << pixel.color;
      }
    }
    view.SetDocument(nullptr);
  }
}
