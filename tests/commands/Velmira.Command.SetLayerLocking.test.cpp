/*
 * Sets a layer's locks by command and checks that the change marks the document as modified and is
 * published without a history entry. Recorded parameters are passed through Replayed to show that
 * a lock set keeps its raw bits until CanExecute judges them.
 */
#include "commands/Velmira.Command.SetLayerLocking.h"

#include "tests/support/Velmira.Commands.LayerKit.h"

#include <gtest/gtest.h>

namespace {

class SetLayerLocking : public TLayerCommandTest {};

TEST_F(SetLayerLocking, UnlocksTheBackgroundSetsModifiedWithoutAnEntry) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  TSetLayerLockingCommand command(Localization);
  ASSERT_TRUE(Run(command, document, std::make_shared<TSetLayerLockingCommandParameter>(Background, TLayerLocking{})));
  EXPECT_TRUE(data.Layer().GetLayer(Background)->Locking().IsEmpty());
  EXPECT_TRUE(data.Modified());
  EXPECT_EQ(data.History().EntryIndex(), 0);
  // The lock is a property of the row alone.
  EXPECT_EQ(Published.Last().Kinds(), TDocumentChangeKinds{TDocumentChange::LayerProperties});
  EXPECT_TRUE(document->Calls().isEmpty());
}

TEST_F(SetLayerLocking, ARecordedSetWithUnknownBitsIsRefused) {
  auto document = OpenLayered(1);
  TSetLayerLockingCommandParameter recorded(Layer1, TLayerLocking{TLayerLock::Transparency});
  auto copy = Replayed(recorded);
  EXPECT_EQ(copy->Value, TLayerLocking{TLayerLock::Transparency});
  // 0x9 is binary 1001, bits 0 and 3 together, a set that the command does not accept.
  copy->Value = TLayerLocking::FromBits(0x9);
  auto stored = Replayed(*copy);
  // Dropping unknown bits while reading would let a damaged record pass as a valid set.
  EXPECT_EQ(stored->Value.Bits(), 0x9u);
  EXPECT_EQ(TSetLayerLockingCommand(Localization).CanExecute(document, stored),
            TCanExecuteResult::InvalidParameter);
  // An empty lock set is accepted in the test above, so the refusal here comes from the index
  // alone.
  EXPECT_EQ(TSetLayerLockingCommand(Localization)
                .CanExecute(document, std::make_shared<TSetLayerLockingCommandParameter>(LayerCount, TLayerLocking{})),
            TCanExecuteResult::InvalidParameter);
}

}  // namespace
