/*
 * Merges a layer into the one below it, or a whole group into a single layer, and checks the
 * surviving layer, the published changes and exact undo and redo. The parameter's index decides
 * the case: a plain layer goes into its lower neighbour, a group index collapses the group.
 * CheckIndex asks for permission without executing, which is how the refusals can expect an
 * untouched history.
 */
#include "commands/Velmira.Command.MergeLayerDown.h"

#include "document/Core.Layer.Converter.h"
#include "tests/support/Velmira.Commands.LayerKit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class MergeLayerDown : public TLayerCommandTest {
protected:
  std::shared_ptr<TMergeLayerDownCommand> NewCommand() {
    return std::make_shared<TMergeLayerDownCommand>(Localization, Check);
  }
  TCanExecuteResult CheckIndex(const std::shared_ptr<IDocument>& document, int32_t index) {
    return NewCommand()->CanExecute(document, std::make_shared<TMergeLayerDownCommandParameter>(index));
  }
};

TEST_F(MergeLayerDown, APixelLayerMergesIntoAHiddenLowerOneWhichIsShownAfterwards) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  data.Layer().GetLayer(Layer1)->SetVisible(false);
  // The ID is noted before the merge because it identifies the survivor: the lower layer lives on
  // and the upper one goes.
  const int32_t lowerID = data.Layer().GetLayer(Layer1)->ID();
  const TDocumentState before = CaptureState(data);
  // Built from the document, the parameter takes the active layer, which lies directly above
  // Layer1 here.
  ASSERT_TRUE(Run(*NewCommand(), document, std::make_shared<TMergeLayerDownCommandParameter>(document)));
  EXPECT_EQ(data.Layer().Count(), LayerCount - 1);
  const TPixelLayer& merged = *data.Layer().Active();
  EXPECT_EQ(merged.ID(), lowerID);
  EXPECT_TRUE(merged.Visible());
  EXPECT_EQ(LastCaption(data), QStringLiteral("Merge down"));
  EXPECT_TRUE(data.Modified());
  // The upper layer went; the lower one took its pixels and became active.
  using Part = TDocumentChange;
  const TDocumentChanges changes = Published.Last();
  EXPECT_TRUE(changes.Contains(Part::LayerDeleted));
  EXPECT_EQ(changes.Items(Part::LayerPixels), std::vector<int32_t>{merged.ID()});
  EXPECT_TRUE(changes.Contains(Part::ActiveLayer));
  EXPECT_TRUE(changes.Contains(Part::History));
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(MergeLayerDown, AGroupOfThreeBecomesOneLayerNamedLikeTheGroup) {
  auto document = OpenLayered(1, TZTKColorMode::RGB16);
  TDocumentData& data = *document->Data();
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, std::make_shared<TMergeLayerDownCommandParameter>(Group)));
  // The group's own entry and its three members are four entries that leave one behind, hence
  // three fewer.
  ASSERT_EQ(data.Layer().Count(), LayerCount - 3);
  const TPixelLayer& merged = *data.Layer().Active();
  // The result takes the place of the lowest member, and it belongs to no group any more.
  EXPECT_EQ(merged.Index(), Member1);
  EXPECT_EQ(merged.Style(), TLayerStyle::Pixel);
  EXPECT_EQ(merged.Name(), QStringLiteral("Group"));
  EXPECT_EQ(merged.Master(), nullptr);
  EXPECT_EQ(LastCaption(data), QStringLiteral("Merge layer group"));
  EXPECT_FALSE(data.History().IsOpen());
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(MergeLayerDown, RefusalsWhereTheMergerWouldRefuseLeaveNoEntry) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  // An index that exists but cannot be merged gives NotSupported; one outside the document gives
  // InvalidParameter.
  EXPECT_EQ(CheckIndex(document, Background), TCanExecuteResult::NotSupported);
  for (int32_t index : {-1, LayerCount, std::numeric_limits<int32_t>::max()})
    EXPECT_EQ(CheckIndex(document, index), TCanExecuteResult::InvalidParameter) << index;
  // A grouped layer onto an ungrouped one, and a layer onto a group.
  EXPECT_EQ(CheckIndex(document, Member1), TCanExecuteResult::NotSupported);
  EXPECT_EQ(CheckIndex(document, Text), TCanExecuteResult::NotSupported);
  // Member2 lies on Member1 in the same group, so this merge stays inside the group and is
  // allowed.
  EXPECT_EQ(CheckIndex(document, Member2), TCanExecuteResult::Ok);
  EXPECT_EQ(CheckIndex(document, Layer1), TCanExecuteResult::Ok);
  // 40 x 30 pixels at 4 bytes are 4800. Layer1 was accepted one line earlier, so the limit alone
  // causes this refusal.
  Check->MemoryLimit = 40 * 30 * 4;
  EXPECT_EQ(CheckIndex(document, Layer1), TCanExecuteResult::OutOfMemory);
  // Without lifting the limit again, the next refusal could come from memory instead of the
  // layer's position.
  Check->MemoryLimit = std::numeric_limits<int64_t>::max();
  // The bottom layer has nothing below it.
  ASSERT_TRUE(TLayerConverter(data, Background).BackgroundToNormal(QStringLiteral("Bottom"), 100, TZTKBlendMode::Blend, {}));
  // Index 0 is now a normal layer, so this refusal is about its position and not about being a
  // background.
  EXPECT_EQ(CheckIndex(document, 0), TCanExecuteResult::NotSupported);
  EXPECT_EQ(data.History().EntryIndex(), 0);
  // Without a document the index falls back to -1, which the loop above shows to be refused.
  EXPECT_EQ(TMergeLayerDownCommandParameter(std::shared_ptr<IDocument>()).LayerIndex, -1);
}

}  // namespace
