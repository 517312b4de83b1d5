#pragma once
// The main block of the widget benchmarks: the benchmarks run inside a Qt application's event
// loop (offscreen), as the widgets they measure expect.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>

inline int RunWidgetBenchmarks(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  QTimer::singleShot(0, [&] {
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    app.quit();
  });
  return app.exec();
}
