/*
 * Checks the command that sets the locks of all layers in a group at once. The first test runs it
 * on a group of three and checks members, group and undo; the second goes through the cases that
 * CanExecute refuses.
 */
#include "commands/Velmira.Command.LockGroupedLayer.h"

#include "tests/support/Velmira.Commands.LayerKit.h"

#include <gtest/gtest.h>

namespace {

class LockGroupedLayer : public TLayerCommandTest {};

TEST_F(LockGroupedLayer, EveryGroupedLayerTakesTheLocksAndUndoRestoresEach) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  // One member starts with a lock of its own. The command must replace it and not add to it, and
  // undo must give it back to this member alone.
  data.Layer().GetLayer(Member2)->SetLocking({TLayerLock::Position});
  // The parameter is built from the document and not from an index, so the group has to be active
  // first.
  data.Layer().SetActiveIndex(Group);
  const TDocumentState before = CaptureState(data);
  const TLayerLocking all{TLayerLock::Transparency, TLayerLock::All};
  TLockGroupedLayerCommand command(Localization);
  ASSERT_TRUE(Run(command, document, std::make_shared<TLockGroupedLayerCommandParameter>(document, all)));
  for (int32_t member : {Member1, Member2, Member3}) EXPECT_EQ(data.Layer().GetLayer(member)->Locking(), all);
  // The group itself keeps its empty locks.
  EXPECT_TRUE(data.Layer().GetLayer(Group)->Locking().IsEmpty());
  EXPECT_EQ(LastCaption(data), QStringLiteral("Lock all layers in group"));
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(LockGroupedLayer, Refusals) {
  auto document = OpenLayered(1);
  const auto check = [&](int32_t index, TLayerLocking value = {}) {
    return TLockGroupedLayerCommand(Localization)
        .CanExecute(document, std::make_shared<TLockGroupedLayerCommandParameter>(index, value));
  };
  EXPECT_EQ(check(Layer1), TCanExecuteResult::NotSupported);
  EXPECT_EQ(check(-1), TCanExecuteResult::NotSupported);
  // Bit 0x10 belongs to no known lock, so the value is refused although the group is valid.
  EXPECT_EQ(check(Group, TLayerLocking::FromBits(0x10)), TCanExecuteResult::InvalidParameter);
  document->Data()->Layer().NewGroup(QStringLiteral("Empty"), TLayerColor::Default(), false, -1);
  // The new group was added at the end, so its index is the former count. It has no members to
  // lock.
  EXPECT_EQ(check(LayerCount), TCanExecuteResult::NotSupported);
  EXPECT_EQ(TLockGroupedLayerCommandParameter(std::shared_ptr<IDocument>(), {}).LayerIndex, -1);
}

}  // namespace
