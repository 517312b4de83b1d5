/*
 * Checks that choosing another layer marks the document as modified and publishes the change
 * without recording a history entry. Commands run on a document from the layer kit, whose Layer2
 * is active at the start. A refused index, or the one already active, leaves both the active layer
 * and the modified flag alone.
 */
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
  // Only the active layer is announced, neither pixels nor history.
  EXPECT_EQ(Published.Last().Kinds(), TDocumentChangeKinds{TDocumentChange::ActiveLayer});
  EXPECT_TRUE(document->Calls().isEmpty());
}

TEST_F(SetActiveLayer, TheActiveIndexChangesNothingAndAnIndexNamingNoLayerIsRefused) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  // Layer2 is already active, so the run succeeds without setting the flag; the checks in the loop
  // below depend on it still being clear.
  ASSERT_TRUE(Run(*NewCommand(), document, std::make_shared<TSetActiveLayerCommandParameter>(Layer2)));
  EXPECT_FALSE(data.Modified());
  // LayerCount is one past the last index, the closest wrong value above the range.
  for (int32_t index : {-1, LayerCount, std::numeric_limits<int32_t>::max()}) {
    TCanExecuteResult result;
    EXPECT_FALSE(Run(*NewCommand(), document, std::make_shared<TSetActiveLayerCommandParameter>(index), &result));
    EXPECT_EQ(result, TCanExecuteResult::InvalidParameter) << index;
    EXPECT_EQ(data.Layer().ActiveIndex(), Layer2) << index;
    EXPECT_FALSE(data.Modified()) << index;
  }
  // The last layer itself is still a layer.
  ASSERT_TRUE(Run(*NewCommand(), document, std::make_shared<TSetActiveLayerCommandParameter>(LayerCount - 1)));
  EXPECT_EQ(data.Layer().ActiveIndex(), LayerCount - 1);
}

}  // namespace
