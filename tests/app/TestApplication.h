#pragma once
// The Qt application object of the shell's tests, made on first use on the main thread and
// freed after the last test, before exit: Qt's own statics made while the tests ran (the input
// devices) are gone by the time a static object would be destroyed. The tests run under the
// offscreen platform.

#include "app/environment/Velmira.QtApplication.h"

#include <gtest/gtest.h>

#include <memory>

namespace TestApplicationDetail {

inline std::unique_ptr<TVelmiraApplication> Application;

class TFreeApplication : public testing::Environment {
public:
  void TearDown() override { Application.reset(); }
};

inline testing::Environment* const FreeApplication = testing::AddGlobalTestEnvironment(new TFreeApplication);

} // namespace TestApplicationDetail

inline QApplication& TestApplication() {
  static int argc = 1;
  static char name[] = "app_tests";
  static char* argv[] = {name, nullptr};
  if (!TestApplicationDetail::Application)
    TestApplicationDetail::Application = std::make_unique<TVelmiraApplication>(argc, argv);
  return *TestApplicationDetail::Application;
}
