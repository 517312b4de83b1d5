/*
 * Ungroups a layer group and checks that only the group's own layer goes, that its members lose
 * their master, and that undo and redo restore both states. It also pins which answer each
 * unsuitable index gets.
 */
#include "commands/Velmira.Command.UngroupLayers.h"

#include "tests/support/Velmira.Commands.LayerKit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class UngroupLayers : public TLayerCommandTest {
protected:
  std::shared_ptr<TUngroupLayersCommand> NewCommand() {
    return std::make_shared<TUngroupLayersCommand>(Localization);
  }
};

TEST_F(UngroupLayers, TheGroupGoesItsLayersStayAndTheOneBelowBecomesActive) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  // The parameter below is made from the document and not from an index, so the group has to be
  // the active layer first.
  data.Layer().SetActiveIndex(Group);
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, std::make_shared<TUngroupLayersCommandParameter>(document)));
  ASSERT_EQ(data.Layer().Count(), LayerCount - 1);
  // The members lie below the group, so removing it does not shift their indexes and the same
  // constants still find them.
  for (int32_t member : {Member1, Member2, Member3}) EXPECT_EQ(data.Layer().GetLayer(member)->Master(), nullptr);
  EXPECT_EQ(data.Layer().ActiveIndex(), Group - 1);
  EXPECT_EQ(LastCaption(data), QStringLiteral("Ungroup layers"));
  EXPECT_TRUE(data.Modified());
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(UngroupLayers, Refusals) {
  auto document = OpenLayered(1);
  const auto check = [&](int32_t index) {
    return NewCommand()->CanExecute(document, std::make_shared<TUngroupLayersCommandParameter>(index));
  };
  EXPECT_EQ(check(-1), TCanExecuteResult::InvalidParameter);
  // Layer1 exists but is no group. Indexes past the end get this same answer, and only -1 is
  // called invalid.
  EXPECT_EQ(check(Layer1), TCanExecuteResult::NotSupported);
  EXPECT_EQ(check(LayerCount), TCanExecuteResult::NotSupported);
  EXPECT_EQ(check(std::numeric_limits<int32_t>::max()), TCanExecuteResult::NotSupported);
  EXPECT_EQ(NewCommand()->CanExecute(nullptr, std::make_shared<TUngroupLayersCommandParameter>(Group)),
            TCanExecuteResult::InvalidParameter);
  // Without a document there is no active layer to take, so the index becomes -1, which CanExecute
  // refuses.
  EXPECT_EQ(TUngroupLayersCommandParameter(std::shared_ptr<IDocument>()).LayerIndex, -1);
}

}  // namespace
