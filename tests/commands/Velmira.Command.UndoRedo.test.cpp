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
    States.push_back(CaptureState(*document->Data()));
    for (auto [index, value] : {std::pair{Layer1, uint8_t(80)}, std::pair{Layer2, uint8_t(30)}}) {
      TSetLayerOpacityCommand opacity(Frames, Localization);
      EXPECT_TRUE(Run(opacity, document, std::make_shared<TSetLayerOpacityCommandParameter>(index, value, false)));
      States.push_back(CaptureState(*document->Data()));
    }
    document->Data()->SetModified(false);
    return document;
  }

  bool Step(const std::shared_ptr<TRecordingDocument>& document, TCommandParameterPtr parameter,
            TCanExecuteResult* result = nullptr) {
    TUndoRedoCommand command(Frames);
    return Run(command, document, parameter, result);
  }
  static TCommandParameterPtr Param(Direction direction, int32_t index = -1) {
    return std::make_shared<TUndoRedoCommandParameter>(direction, index);
  }

  std::vector<TDocumentState> States;
};

TEST_F(UndoRedo, RefreshFollowsTheRestoreOptions) {
  using O = TDocumentUpdateOption;
  constexpr TRect area{1, 2, 5, 7};
  struct TCase {
    TRect Area;
    bool Invalidate, Viewport, Size;
    bool ExpectViewport;
    std::optional<TRect> ExpectArea;
    O ExpectOption;
  };
  const TCase cases[] = {
      {{}, false, false, false, false, std::nullopt, O::Repaint},
      {{}, true, false, true, false, std::nullopt, O::Repaint},
      {{}, false, true, false, true, std::nullopt, O::Repaint},
      {{}, false, true, true, true, WholeDocumentArea, O::Resize},
      {area, false, false, false, false, WholeDocumentArea, O::Repaint},
      {area, true, false, false, false, area, O::Rebuild},
      {area, false, false, true, false, area, O::Resize},
      {area, true, false, true, false, area, O::Resize},
      {area, false, true, false, false, WholeDocumentArea, O::Repaint},
      {area, false, true, true, false, area, O::Resize},
      {area, true, true, false, true, area, O::Rebuild},
      {area, true, true, true, true, WholeDocumentArea, O::Resize},
  };
  for (const TCase& c : cases) {
    THistoryItemRestoreOptions options;
    options.Area = c.Area;
    options.RepaintMode = c.Invalidate ? TRestoreRepaintMode::Invalidate : TRestoreRepaintMode::Repaint;
    options.UpdateViewport = c.Viewport;
    options.UpdateSize = c.Size;
    const TUndoRedoRefresh refresh = UndoRedoRefresh(options);
    SCOPED_TRACE(testing::Message() << "area " << !c.Area.IsEmpty() << " invalidate " << c.Invalidate << " viewport "
                                    << c.Viewport << " size " << c.Size);
    EXPECT_EQ(refresh.Viewport, c.ExpectViewport);
    EXPECT_EQ(refresh.Area, c.ExpectArea);
    if (c.ExpectArea) {
      EXPECT_EQ(refresh.Option, c.ExpectOption);
    }
  }
}

TEST_F(UndoRedo, BackForwardAndSpecificRestoreEachStateAndMarkModified) {
  auto document = OpenChanged();
  TDocumentData& data = *document->Data();
  ASSERT_TRUE(Step(document, Param(Direction::OneBack)));
  EXPECT_SAME_STATE(CaptureState(data), States[1]);
  EXPECT_TRUE(data.Modified());
  ASSERT_TRUE(Step(document, Param(Direction::OneForward)));
  EXPECT_SAME_STATE(CaptureState(data), States[2]);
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
  const TCase cases[] = {
      {Param(Direction::Specific, -1), TCanExecuteResult::NotSupported},
      {Param(Direction::Specific, std::numeric_limits<int32_t>::min()), TCanExecuteResult::NotSupported},
      {Param(Direction::Specific, 3), TCanExecuteResult::InvalidParameter},
      {Param(Direction::Specific, std::numeric_limits<int32_t>::max()), TCanExecuteResult::InvalidParameter},
      {Param(TUndoRedoCommandDirection(3)), TCanExecuteResult::InvalidParameter},
      {std::make_shared<TCountedParameter>(), TCanExecuteResult::InvalidParameter},
      {nullptr, TCanExecuteResult::InvalidParameter},
  };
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
  TUndoRedoCommand command(Frames);
  EXPECT_EQ(command.CanExecute(nullptr, Param(Direction::OneBack)), TCanExecuteResult::InvalidParameter);
}

TEST_F(UndoRedo, TheLargestIndexIsRefusedWithAClearMessageThroughTheFactory) {
  auto document = OpenChanged();
  Execute(document, TCommandName::UndoRedo, Param(Direction::Specific, std::numeric_limits<int32_t>::max()));
  ASSERT_EQ(Dialogs->Boxes().size(), 1u);
  EXPECT_EQ(Dialogs->Boxes()[0].Message,
            QStringLiteral("Could not complete your request because one or more parameters are not valid."));
  EXPECT_SAME_STATE(CaptureState(*document->Data()), States[2]);
  EXPECT_TRUE(document->Data()->Events().AllItems().empty());
}

TEST_F(UndoRedo, RecordedItemStartsRefusedAndReplaysItsStep) {
  auto fresh = NewEventsItem<TUndoRedoCommandParameter>();
  EXPECT_EQ(fresh->Direction, Direction::Specific);
  EXPECT_EQ(fresh->SpecificIndex, -1);
  auto document = OpenChanged();
  TCanExecuteResult result = TCanExecuteResult::Ok;
  EXPECT_FALSE(Step(document, fresh, &result));
  EXPECT_EQ(result, TCanExecuteResult::NotSupported);

  Execute(document, TCommandName::UndoRedo, Param(Direction::OneBack));
  Execute(document, TCommandName::UndoRedo, Param(Direction::Specific, 0));
  const auto items = document->Data()->Events().AllItems();
  ASSERT_EQ(items.size(), 2u);
  auto second = Replayed(dynamic_cast<const TUndoRedoCommandParameter&>(*items[1]));
  EXPECT_EQ(second->Direction, Direction::Specific);
  EXPECT_EQ(second->SpecificIndex, 0);
  EXPECT_SAME_STATE(CaptureState(*document->Data()), States[0]);
}

TEST_F(UndoRedo, UpdateRefreshesThePalettesInOrder) {
  using I = TFrameInfoUpdateOption;
  using F = TFrameUpdateOption;
  auto document = OpenChanged();
  Select(*document->Data(), {3, 4, 13, 10}, 7);
  const qsizetype before = Frames->Calls().size();
  const qsizetype documentBefore = document->Calls().size();
  ASSERT_TRUE(Step(document, Param(Direction::OneBack)));
  const QStringList calls = Frames->Calls().mid(before);
  ASSERT_EQ(calls.size(), 5);
  EXPECT_EQ(calls[0], InfoCall({I::Size}, 0, 0));
  EXPECT_EQ(calls[1], InfoCall({I::Show, I::Selection}, 10, 6));
  // Undoing an opacity change rebuilds the layer's area, so the previews follow.
  EXPECT_EQ(calls[2], QStringLiteral("Layers:%1").arg(TFrameUpdateOptions{F::AllItems, F::AllPreviews}.Bits()));
  EXPECT_EQ(calls[3], QStringLiteral("History:%1").arg(TFrameUpdateOptions{F::AllItems}.Bits()));
  EXPECT_EQ(calls[4], QStringLiteral("Selections:%1").arg(TFrameUpdateOptions{F::AllItems, F::AllPreviews}.Bits()));
  EXPECT_EQ(document->Calls().mid(documentBefore),
            (QStringList{QStringLiteral("Select:%1").arg(int(TDocumentSelectOption::Rebuild)),
                         QStringLiteral("Update:0,0,40,30:%1").arg(int(TDocumentUpdateOption::Rebuild))}));

  Frames = std::make_shared<TRecordingFrames>();
  document->Data()->Selection().ReleaseMask();
  TUndoRedoCommand command(Frames);
  std::shared_ptr<IDocument> target = document;
  ASSERT_TRUE(command.Execute(target, Param(Direction::OneBack)));
  command.Update(target);
  EXPECT_EQ(Frames->Calls()[1], InfoCall({I::Selection}, 0, 0));
}

}  // namespace
