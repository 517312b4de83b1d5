#pragma once
// Helpers of the screenshot tests: expected pixels read from a fixture, the event loop run
// until a condition holds, and a view repainted and grabbed from the X server.

#include "tests/Velmira.TestPaths.h"
#include "engine/ZTK.Configuration.h"
#include "engine/composite/ZTK.Composite.h"
#include "view/ZTK.Image.h"
#include "tests/engine/ZTK.TestEngine.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdint>
#include <map>
#include <vector>

// The Qt application of one screenshot test and a started engine that paints in parallel.
class TScreenshotApp {
public:
  explicit TScreenshotApp(int64_t budget) : FApp(FArgc, FArgv), FEngine(budget) {
    InitCompositeTables();
    ParallelModeImagePaint = TZTKParallelMode::MultiThreaded;
    ParallelModePyramid = TZTKParallelMode::MultiThreaded;
  }

  // Whether the application runs on an X server.
  static bool OnX() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }

private:
  int FArgc = 1;
  char FName[16] = "view_screenshot";
  char* FArgv[2] = {FName, nullptr};
  QApplication FApp;
  TTestEngine FEngine;
};

struct TExpectedPixel {
  int x, y;
  QRgb color;
};

// The pixels of a fixture in tests/data/view, by the name in their first field; each line
// holds "name x y rrggbb", lines starting with # are comments.
inline std::map<QString, std::vector<TExpectedPixel>> ReadExpectedPixels(const QString& fixture) {
  QFile file(QStringLiteral(VELMIRA_TEST_DATA "/view/") + fixture);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
  std::map<QString, std::vector<TExpectedPixel>> expected;
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.isEmpty() || line.startsWith('#')) {
      continue;
    }
    const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
    EXPECT_EQ(fields.size(), 4) << line.toStdString();
    if (fields.size() == 4) {
      expected[fields[0]].push_back({fields[1].toInt(), fields[2].toInt(), QRgb(0xFF000000u | fields[3].toUInt(nullptr, 16))});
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
inline QImage PaintAndGrab(TZTKCustomImage& view, int& paints) {
  const int before = paints;
  if (view.AllowRepaint(true)) {
    view.update();
  }
  EXPECT_TRUE(Await([&] { return paints > before; }));
  // Let the window system take the new contents before reading them back.
  Await([] { return false; }, 300);
  return QGuiApplication::primaryScreen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Compares the grabbed pixels with the expected ones.
inline void ExpectPixels(const QImage& shot, const std::vector<TExpectedPixel>& pixels) {
  for (const TExpectedPixel& pixel : pixels) {
    EXPECT_EQ(shot.pixel(pixel.x, pixel.y), pixel.color)
        << "at (" << pixel.x << ", " << pixel.y << "): " << std::hex << shot.pixel(pixel.x, pixel.y) << " instead of "
        << pixel.color;
  }
}
