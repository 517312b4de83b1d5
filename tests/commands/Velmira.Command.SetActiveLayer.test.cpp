#include "commands/Velmira.Command.SetActiveLayer.h"

#include "tests/support/Velmira.Commands.LayerKit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class SetActiveLayer : public TLayerCommandTest {
protected:
  std::shared_ptr<TSetActiveLayerCommand> NewCommand() { return std::make_shared<TSetActiveLayerCommand>(); }
};

TEST_F(SetActiveLayer, AnotherLayerBecomesActiveWithoutAnEntry) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  const TPixelLayer& text = *data.Layer().GetLayer(Text);
  ASSERT_TRUE(Run(*NewCommand(), document, std::make_shared<TSetActiveLayerCommandParameter>(text)));
  EXPECT_EQ(data.Layer().ActiveIndex(), Text);
  EXPECT_TRUE(data.Modified());
  EXPECT_EQ(data.History().EntryIndex(), 0);
  EXPECT_EQ(Published.Last().Kinds(), TDocumentChangeKinds{TDocumentChange::ActiveLayer});
  EXPECT_TRUE(document->Calls().isEmpty());
}

TEST_F(SetActiveLayer, TheActiveIndexChangesNothingAndAnIndexBeyondTakesTheLastLayer) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  ASSERT_TRUE(Run(*NewCommand(), document, std::make_shared<TSetActiveLayerCommandParameter>(Layer2)));
  EXPECT_FALSE(data.Modified());
  for (int32_t index : {LayerCount, std::numeric_limits<int32_t>::max()}) {
    ASSERT_TRUE(Run(*NewCommand(), document, std::make_shared<TSetActiveLayerCommandParameter>(index)));
    EXPECT_EQ(data.Layer().ActiveIndex(), LayerCount - 1);
  }
  TCanExecuteResult result;
  EXPECT_FALSE(Run(*NewCommand(), document, std::make_shared<TSetActiveLayerCommandParameter>(-1), &result));
  EXPECT_EQ(result, TCanExecuteResult::InvalidParameter);
}

}  // namespace
