/*
 * Steps a document back, forward and to a chosen history entry, and compares the whole document
 * state with snapshots taken while the history was built. OpenChanged gives most tests their
 * start: two undoable opacity changes and one snapshot per history entry. Step runs the command
 * directly and shows the plain answer, while runs through the factory add the error box and the
 * recording of parameters. Refused steps must leave state, position and modified flag alone.
 */
#include "commands/Velmira.Command.UndoRedo.h"

#include "commands/Velmira.Command.SetLayerOpacity.h"
#include "tests/support/Velmira.Commands.FactoryKit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Direction = TUndoRedoCommandDirection;

class UndoRedo : public TFactoryCommandTest {
protected:
  void SetUp() override {
    static const bool registered = [] {
      RegisterUndoRedoCommand();
      return true;
    }();
    (void)registered;
    TFactoryCommandTest::SetUp();
  }

  // Two opacity changes on two layers: history entries 0 (start), 1 and 2, at 2.
  std::shared_ptr<TRecordingDocument> OpenChanged() {
    auto document = OpenLayered(1);
    // The snapshots are pushed in step with the history, so States[n] is the document at entry n.
    // This one, before any change, is entry 0.
    States.push_back(CaptureState(*document->Data()));
    for (auto [index, value] : {std::pair{Layer1, uint8_t(80)}, std::pair{Layer2, uint8_t(30)}}) {
      TSetLayerOpacityCommand opacity(Localization);
      // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
      // returns a value.
      EXPECT_TRUE(Run(opacity, document, std::make_shared<TSetLayerOpacityCommandParameter>(index, value, false)));
      States.push_back(CaptureState(*document->Data()));
    }
    // The opacity changes are not what is tested, so the flag is cleared. A test that finds it set
    // afterwards knows that the step did it.
    document->Data()->SetModified(false);
    return document;
  }

  bool Step(const std::shared_ptr<TRecordingDocument>& document, TCommandParameterPtr parameter,
            TCanExecuteResult* result = nullptr) {
    TUndoRedoCommand command;
    return Run(command, document, parameter, result);
  }
  // The index matters for Specific. For the other directions the tests leave it at -1.
  static TCommandParameterPtr Param(Direction direction, int32_t index = -1) {
    return std::make_shared<TUndoRedoCommandParameter>(direction, index);
  }

  std::vector<TDocumentState> States;
};

TEST_F(UndoRedo, BackForwardAndSpecificRestoreEachStateAndMarkModified) {
  auto document = OpenChanged();
  TDocumentData& data = *document->Data();
  ASSERT_TRUE(Step(document, Param(Direction::OneBack)));
  EXPECT_SAME_STATE(CaptureState(data), States[1]);
  EXPECT_TRUE(data.Modified());
  ASSERT_TRUE(Step(document, Param(Direction::OneForward)));
  EXPECT_SAME_STATE(CaptureState(data), States[2]);
  // Jumps over entry 1 in a single step: from 2 straight to 0, and below back to 2.
  ASSERT_TRUE(Step(document, Param(Direction::Specific, 0)));
  EXPECT_SAME_STATE(CaptureState(data), States[0]);
  EXPECT_EQ(data.History().EntryIndex(), 0);
  ASSERT_TRUE(Step(document, Param(Direction::Specific, 2)));
  EXPECT_SAME_STATE(CaptureState(data), States[2]);
}

TEST_F(UndoRedo, NothingToStepAnswersFalseAndChangesNothing) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  const TDocumentState before = CaptureState(data);
  EXPECT_FALSE(Step(document, Param(Direction::OneBack)));
  EXPECT_FALSE(Step(document, Param(Direction::OneForward)));
  // Entry 0 exists but is already the current one, so going there is no step and the command
  // answers false.
  EXPECT_FALSE(Step(document, Param(Direction::Specific, 0)));
  EXPECT_SAME_STATE(CaptureState(data), before);
  EXPECT_FALSE(data.Modified());
}

TEST_F(UndoRedo, RefusalsLeaveTheDocumentAsItWas) {
  auto document = OpenChanged();
  TDocumentData& data = *document->Data();
  struct TCase {
    TCommandParameterPtr Parameter;
    TCanExecuteResult Expected;
  };
  // The valid entries are 0 to 2, so 3 is the first index past the end. Negative indexes are
  // answered with NotSupported, those past the end with InvalidParameter. Direction 3 is no known
  // direction, and the last two cases carry a wrong parameter type and no parameter.
  const TCase cases[] = {
      {Param(Direction::Specific, -1), TCanExecuteResult::NotSupported},
      {Param(Direction::Specific, std::numeric_limits<int32_t>::min()), TCanExecuteResult::NotSupported},
      {Param(Direction::Specific, 3), TCanExecuteResult::InvalidParameter},
      {Param(Direction::Specific, std::numeric_limits<int32_t>::max()), TCanExecuteResult::InvalidParameter},
      {Param(TUndoRedoCommandDirection(3)), TCanExecuteResult::InvalidParameter},
      {std::make_shared<TCountedParameter>(), TCanExecuteResult::InvalidParameter},
      {nullptr, TCanExecuteResult::InvalidParameter},
  };
  // Stands on the middle entry, where steps both ways are possible. A refused parameter that was
  // taken for a step back or forward would therefore show in the state.
  ASSERT_TRUE(Step(document, Param(Direction::Specific, 1)));
  data.SetModified(false);
  for (const TCase& c : cases) {
    TCanExecuteResult result = TCanExecuteResult::Ok;
    EXPECT_FALSE(Step(document, c.Parameter, &result));
    EXPECT_EQ(result, c.Expected);
  }
  EXPECT_SAME_STATE(CaptureState(data), States[1]);
  EXPECT_EQ(data.History().EntryIndex(), 1);
  EXPECT_FALSE(data.Modified());
  TUndoRedoCommand command;
  EXPECT_EQ(command.CanExecute(nullptr, Param(Direction::OneBack)), TCanExecuteResult::InvalidParameter);
}

TEST_F(UndoRedo, TheLargestIndexIsRefusedWithAClearMessageThroughTheFactory) {
  auto document = OpenChanged();
  Execute(document, TCommandName::UndoRedo, Param(Direction::Specific, std::numeric_limits<int32_t>::max()));
  ASSERT_EQ(Dialogs->Boxes().size(), 1u);
  EXPECT_EQ(Dialogs->Boxes()[0].Message,
            QStringLiteral("Could not complete your request because one or more parameters are not valid."));
  EXPECT_SAME_STATE(CaptureState(*document->Data()), States[2]);
  // A refused command must not be recorded, or a replay would repeat the refusal.
  EXPECT_TRUE(document->Data()->Events().AllItems().empty());
}

TEST_F(UndoRedo, RecordedItemStartsRefusedAndReplaysItsStep) {
  // An item made without values points at no entry: Specific with -1 is refused until real values
  // are read into it.
  auto fresh = NewEventsItem<TUndoRedoCommandParameter>();
  EXPECT_EQ(fresh->Direction, Direction::Specific);
  EXPECT_EQ(fresh->SpecificIndex, -1);
  auto document = OpenChanged();
  TCanExecuteResult result = TCanExecuteResult::Ok;
  EXPECT_FALSE(Step(document, fresh, &result));
  EXPECT_EQ(result, TCanExecuteResult::NotSupported);

  // The document goes from entry 2 to 1 and then to 0. Both steps succeed, so both parameters are
  // recorded in this order.
  Execute(document, TCommandName::UndoRedo, Param(Direction::OneBack));
  Execute(document, TCommandName::UndoRedo, Param(Direction::Specific, 0));
  const auto items = document->Data()->Events().AllItems();
  ASSERT_EQ(items.size(), 2u);
  // The second item is the one with a chosen index, so the round trip must keep 0 apart from the
  // default of -1.
  auto second = Replayed(dynamic_cast<const TUndoRedoCommandParameter&>(*items[1]));
  EXPECT_EQ(second->Direction, Direction::Specific);
  EXPECT_EQ(second->SpecificIndex, 0);
  EXPECT_SAME_STATE(CaptureState(*document->Data()), States[0]);
}

TEST_F(UndoRedo, TheStepIsPublishedWithWhatItRestored) {
  using C = TDocumentChange;
  auto document = OpenChanged();
  // The selection is smaller than the area expected below, so the restored area must not be cut
  // down to it.
  Select(*document->Data(), {3, 4, 13, 10}, 7);
  Published.Clear();
  // Preparing the document may already have left calls, so only the growth during the step counts.
  const qsizetype before = document->Calls().size();
  ASSERT_TRUE(Step(document, Param(Direction::OneBack)));
  ASSERT_EQ(Published.Count(), 1u);
  const TDocumentChanges changes = Published.Last();
  EXPECT_TRUE(changes.Contains(C::History));
  EXPECT_TRUE(changes.Contains(C::HistoryStep));
  // Undoing an opacity change rebuilds the layer's area, so the previews follow.
  EXPECT_EQ(changes.Restore().Area, (TRect{0, 0, 40, 30}));
  EXPECT_EQ(changes.Restore().RepaintMode, TRestoreRepaintMode::Invalidate);
  // An opacity change leaves the document's dimensions as they are, so a view need not adapt its
  // size.
  EXPECT_FALSE(changes.Restore().UpdateSize);
  // The command leaves the view alone: the view follows the published set.
  EXPECT_EQ(document->Calls().size(), before);
}

}  // namespace
