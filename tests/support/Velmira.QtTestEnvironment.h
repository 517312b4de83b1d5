#pragma once
// The one QApplication a test program with widgets needs, made before the first test and freed
// after the last (a static one would outlive Qt's own statics at exit). Suites run under Qt's
// offscreen platform.

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>
#include <string>

class TQtTestEnvironment : public testing::Environment {
public:
  explicit TQtTestEnvironment(std::string name) : FName(std::move(name)) {}
  void SetUp() override {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    FArgv[0] = FName.data();
    FApplication = std::make_unique<QApplication>(FArgc, FArgv);
  }
  void TearDown() override { FApplication.reset(); }

private:
  std::string FName;
  int FArgc = 1;
  char* FArgv[2] = {nullptr, nullptr};
  std::unique_ptr<QApplication> FApplication;
};
