#pragma once
// The Qt application object of the shell's tests, made on first use on the main thread.
// The tests run under the offscreen platform.

#include "app/environment/Velmira.QtApplication.h"

inline QApplication& TestApplication() {
  static int argc = 1;
  static char name[] = "app_tests";
  static char* argv[] = {name, nullptr};
  static TVelmiraApplication app(argc, argv);
  return app;
}
