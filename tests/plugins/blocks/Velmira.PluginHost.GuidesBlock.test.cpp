#include "plugins/blocks/Velmira.PluginHost.GuidesBlock.h"

#include "tests/plugins/blocks/DocumentBlocksTestKit.h"

namespace {

using PluginGuidesBlock = TDocumentBlocksTest;

}  // namespace

TEST_F(PluginGuidesBlock, ScenarioOfTheTestPlugin) {
  OpenScenarioDocuments();
  const std::vector<int32_t> results = RunScenario(TP_DOC_GUIDES);
  ExpectResults(results, {
      {"BlockVersion", 1}, {"CreateNew horizontal at 100", 0}, {"GetCount", 1}, {"horizontal", 1},
      {"at row 100", 100}, {"CreateNew orientation 2", -4}, {"SetOrientation 2", -4}, {"GetCount", 1},
      {"GetPosition of index count", -1}, {"SetPosition of index -1", -1}, {"SetOrientation 0", 0},
      {"vertical", 0}, {"RemoveAll", 0}, {"GetCount", 0}, {"RemoveAll of none", 0},
      {"CreateNew at -2", 0}, {"GetPosition -2", -2}, {"GetCount of no document", -2},
  });
  EXPECT_TRUE(Logged(FLog, QStringLiteral("{TPluginGuidesBlock} GetPosition")));
  EXPECT_TRUE(Logged(FLog, QStringLiteral("Argument out of range: Index = 1")));
  EXPECT_TRUE(A().Grid().GuidesVisible());
  ASSERT_EQ(A().Grid().GuidesCount(), 1);
  EXPECT_EQ(A().Grid().GetGuide(0).Orientation, TZTKGuideOrientation::Vertical);
}
