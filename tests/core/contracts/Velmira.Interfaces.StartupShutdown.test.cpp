/*
 * Compares the text StartupShutdownTaskName gives for the values 0 to 20 with a list in value
 * order, then tries one enumerator by name and one number past the list.
 */
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"

#include <gtest/gtest.h>

// The value names appear in the sequencer's failure message; the values are the kinds' order.
TEST(StartupShutdownTaskName, NamesEveryKindInValueOrder) {
  const char* const expected[] = {
      "PreInit",       "EnvironmentInit", "DefaultInit",    "PresetsInit",          "ZTKInit",
      "PluginInit",    "UserInterfaceInit", "SessionInit",  "ToolsInit",            "PaintCoreInit",
      "FontsInit",     "DevicesInit",     "PostInit",       "PluginRelease",        "DefaultRelease",
      "PresetsRelease", "SessionRelease", "UserInterfaceRelease", "DevicesRelease", "PostRelease",
      "PreRelease"};
  for (int value = 0; value < 21; ++value) {
    SCOPED_TRACE(value);
    // The cast ties a name to its number, so two swapped enumerators fail here although both names
    // still exist; value 4 must give "ZTKInit".
    EXPECT_EQ(StartupShutdownTaskName(static_cast<TStartupShutdownTask>(value)), QString::fromLatin1(expected[value]));
  }
  EXPECT_EQ(StartupShutdownTaskName(TStartupShutdownTask::ZTKInit), QStringLiteral("ZTKInit"));
  // 21 is one past the last kind, and a value without a name comes back as its decimal digits.
  EXPECT_EQ(StartupShutdownTaskName(static_cast<TStartupShutdownTask>(21)), QStringLiteral("21"));
}
