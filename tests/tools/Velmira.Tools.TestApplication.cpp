// The tools' tests show the canvas view and its document frame: one QApplication for all.

#include "tests/support/Velmira.QtTestEnvironment.h"

namespace {

const testing::Environment* const QtEnvironment =
    testing::AddGlobalTestEnvironment(new TQtTestEnvironment("tools_tests"));

}  // namespace
