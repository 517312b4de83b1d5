#pragma once
// The Qt application object of the view tests, made on first use on the main thread. The
// tests run under the offscreen platform.

#include <QApplication>

inline QApplication& TestApplication() {
  static int argc = 1;
  static char name[] = "engine_tests";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}
