// Widgets need one QApplication for the whole test program; the suites run under Qt's offscreen
// platform unless the environment names another.

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

namespace {

class TQtEnvironment : public testing::Environment {
public:
  void SetUp() override {
    // A platform chosen by the caller stays (QT_QPA_PLATFORM=xcb under xvfb-run).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    FApplication = std::make_unique<QApplication>(FArgc, FArgv);
  }
  void TearDown() override { FApplication.reset(); }

private:
  int FArgc = 1;
  char FName[9] = "ui_tests";
  char* FArgv[2] = {FName, nullptr};
  std::unique_ptr<QApplication> FApplication;
};

const testing::Environment* const QtEnvironment = testing::AddGlobalTestEnvironment(new TQtEnvironment);

} // namespace
