#include "plugins/blocks/Velmira.PluginHost.HostBlock.Helper.h"

#include "tests/plugins/PluginHostTestKit.h"

TEST(PluginHostBlockHelper, HostVersionNumber) {
  struct TCase {
    int32_t major, minor, release, expected;
  } const cases[] = {
      {7, 0, 8, 7080}, {7, 1, 12, 7112}, {1, 0, 0, 1000}, {0, 0, 1, 10}, {7, -1, 0, 1000}, {2147483647, 9, 9, 1000},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.major << "." << c.minor << "." << c.release);
    EXPECT_EQ(TPluginHostBlockHelper::HostVersion(c.major, c.minor, c.release), c.expected);
  }
}

using PluginHostBlockHelperText = TPluginHostTest;

TEST_F(PluginHostBlockHelperText, ProgressTextFollowsTheEntryPointsKind) {
  Start();
  struct TCase {
    const char* name;
    const char* expected;
  } const cases[] = {{"tph.reader", "fr:Reading document"},
                     {"tph.writer", "fr:Writing document"},
                     {"tph.filter", "fr:Processing command"},
                     {"unknown", "fr:Processing command"}};
  for (const TCase& c : cases) {
    FSession->Setup(TPluginHostCall{c.name, {}, {}, {}, {}, nullptr});
    EXPECT_EQ(FHelper->GetProgressText(), c.expected);
  }
  FSession->Clear();
  FMainForm->Handle = 42;
  EXPECT_EQ(FHelper->GetApplicationHandle(), 42u);
}
