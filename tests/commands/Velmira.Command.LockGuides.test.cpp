/*
 * Runs the guide lock command on a recording document and checks that it changes the grid's flag
 * while the history, the modified mark and the document's call log stay untouched. Apply makes a
 * fresh command and parameter for every step, so the flag passes from step to step through the
 * document alone. The refusals ask CanExecute and execute nothing.
 */
#include "commands/Velmira.Command.LockGuides.h"

#include "tests/commands/Velmira.Commands.WholeDocumentKit.h"

#include <gtest/gtest.h>

namespace {

class LockGuides : public TWholeDocumentCommandTest {
protected:
  bool Apply(const std::shared_ptr<TRecordingDocument>& document, TLockGuidesAction action) {
    TLockGuidesCommand command;
    return Run(command, document, std::make_shared<TLockGuidesCommandParameter>(action));
  }
};

TEST_F(LockGuides, LocksUnlocksAndTogglesOutsideHistoryAndModification) {
  auto document = OpenRich(1, 40, 30);
  TDocumentData& data = *document->Data();
  ASSERT_TRUE(Apply(document, TLockGuidesAction::Lock));
  EXPECT_TRUE(data.Grid().GuidesLocked());
  // Two toggles after Lock cover both directions and end locked, so that Unlock has something to
  // change.
  ASSERT_TRUE(Apply(document, TLockGuidesAction::Toggle));
  EXPECT_FALSE(data.Grid().GuidesLocked());
  ASSERT_TRUE(Apply(document, TLockGuidesAction::Toggle));
  EXPECT_TRUE(data.Grid().GuidesLocked());
  ASSERT_TRUE(Apply(document, TLockGuidesAction::Unlock));
  EXPECT_FALSE(data.Grid().GuidesLocked());
  EXPECT_EQ(EntryCount(data), 0);
  EXPECT_FALSE(data.Modified());
  EXPECT_TRUE(document->Calls().isEmpty());
}

TEST_F(LockGuides, RefusesWithoutDocumentOrWithAnotherParameter) {
  auto document = OpenRich(1, 40, 30);
  TLockGuidesCommand command;
  EXPECT_EQ(command.CanExecute(nullptr, std::make_shared<TLockGuidesCommandParameter>(TLockGuidesAction::Lock)),
            TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(command.CanExecute(document, std::make_shared<TCountedEventsParameter>()),
            TCanExecuteResult::InvalidParameter);
  // The cast compiles for 3, so CanExecute has to test the range at run time.
  EXPECT_EQ(command.CanExecute(document, std::make_shared<TLockGuidesCommandParameter>(TLockGuidesAction(3))),
            TCanExecuteResult::InvalidParameter);
}

}  // namespace
