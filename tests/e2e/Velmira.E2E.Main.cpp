// The driver's entry: every case runs its program in a re-executed child.

#include "tests/e2e/Velmira.E2E.Kit.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Every case runs its program in a re-executed child; the style must be known here, before
  // the cases set it, or the child takes itself for the driver and makes a core application
  // whose event dispatcher never delivers the window system's events to the entry's windows.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The driver itself needs an application for its local server and process handling; a
  // child that runs the entry makes its own.
  QCoreApplication* application = nullptr;
  if (!::testing::internal::InDeathTestChild() && !qEnvironmentVariableIsSet(ChildVariable))
    application = new QCoreApplication(argc, argv);
  const int result = RUN_ALL_TESTS();
  delete application;
  return result;
}
