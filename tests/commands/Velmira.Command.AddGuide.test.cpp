/*
 * Checks the command that adds a guide to a document: where the guide ends up, what undo and redo
 * restore, which parameters are refused and what a recording keeps. The tests run a newly made
 * command on an opened document and then look at the document's grid, its history and the
 * published changes. A position outside the canvas is not an error but is moved to the nearest
 * edge, and this happens when the command runs, since the recorded parameter keeps the position as
 * given.
 */
#include "commands/Velmira.Command.AddGuide.h"

#include "tests/commands/Velmira.Commands.WholeDocumentKit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class AddGuide : public TWholeDocumentCommandTest {
protected:
  std::shared_ptr<TAddGuideCommand> NewCommand() {
    return std::make_shared<TAddGuideCommand>(Documents, Localization, Progress);
  }
  static TCommandParameterPtr Parameter(TZTKGuideOrientation orientation, int32_t position) {
    return std::make_shared<TAddGuideCommandParameter>(orientation, position);
  }
};

// Position is what the command is asked for, Expected is where the guide must lie afterwards.
struct TGuideCase {
  TZTKGuideOrientation Orientation;
  int32_t Position, Expected;
};

// A vertical guide is limited by the width and a horizontal one by the height: on 640 x 480, a
// vertical 700 becomes 640 and a horizontal 500 becomes 480. The far edge itself is allowed, so
// 640 stays 640. The extremes of int32_t show that the limiting does not overflow.
TEST_F(AddGuide, ClampsThePositionToTheCanvas) {
  constexpr int32_t most = std::numeric_limits<int32_t>::max();
  for (const TGuideCase& c : {TGuideCase{TZTKGuideOrientation::Vertical, -20, 0},
                              TGuideCase{TZTKGuideOrientation::Vertical, 700, 640},
                              TGuideCase{TZTKGuideOrientation::Vertical, 640, 640},
                              TGuideCase{TZTKGuideOrientation::Horizontal, 500, 480},
                              TGuideCase{TZTKGuideOrientation::Horizontal, 123, 123},
                              TGuideCase{TZTKGuideOrientation::Vertical, most, 640},
                              TGuideCase{TZTKGuideOrientation::Horizontal, -most, 0},
                              TGuideCase{TZTKGuideOrientation::Horizontal, std::numeric_limits<int32_t>::min(), 0}}) {
    // Opened anew for each case, so the guide just added is the only one and has index 0.
    auto document = Open(1, 640, 480, TZTKColorMode::RGB8, false);
    ASSERT_TRUE(Run(*NewCommand(), document, Parameter(c.Orientation, c.Position)));
    ASSERT_EQ(document->Data()->Grid().GuidesCount(), 1);
    EXPECT_EQ(document->Data()->Grid().GetGuide(0).Position, c.Expected) << c.Position;
    EXPECT_EQ(document->Data()->Grid().GetGuide(0).Orientation, c.Orientation);
  }
}

TEST_F(AddGuide, ShowsTheGuidesAndUndoRemovesTheGuide) {
  auto document = OpenRich(1, 40, 30);
  TDocumentData& data = *document->Data();
  // Hidden beforehand, so that finding the guides visible afterwards proves the command turned
  // them on.
  data.Grid().SetGuidesVisible(false);
  const TWholeDocumentState before = CaptureWholeState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter(TZTKGuideOrientation::Horizontal, 7)));
  EXPECT_TRUE(data.Grid().GuidesVisible());
  // The rich document already has three guides, and the command adds the fourth.
  EXPECT_EQ(data.Grid().GuidesCount(), 4);
  EXPECT_TRUE(data.Modified());
  EXPECT_EQ(LastCaption(data), QStringLiteral("New guide"));
  EXPECT_TRUE(document->Calls().isEmpty());
  EXPECT_EQ(Published.Last().Kinds(), (TDocumentChangeKinds{TDocumentChange::Guides, TDocumentChange::History}));
  const TWholeDocumentState after = CaptureWholeState(data);
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(data.History().StepBack(options));
  // After the step back only the guides are compared with the earlier state; after the step
  // forward the whole state has to match.
  EXPECT_EQ(CaptureWholeState(data).Guides, before.Guides);
  ASSERT_TRUE(data.History().StepForward(options));
  EXPECT_SAME_WHOLE_STATE(CaptureWholeState(data), after);
}

TEST_F(AddGuide, RefusesWithoutDocumentOrWithAnotherParameter) {
  auto document = OpenRich(1, 40, 30);
  EXPECT_EQ(NewCommand()->CanExecute(nullptr, Parameter(TZTKGuideOrientation::Vertical, 3)),
            TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(document, std::make_shared<TCountedParameter>()),
            TCanExecuteResult::InvalidParameter);
  // The parameter has the right type here but an orientation made by a cast, so its value is
  // checked as well as its type.
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(TZTKGuideOrientation(2), 3)),
            TCanExecuteResult::InvalidParameter);
}

TEST_F(AddGuide, OrientationAndPositionAreRecorded) {
  // The position comes back unchanged and not limited to a canvas, so a replay on a larger or
  // smaller document limits it anew.
  auto copy = Replayed(TAddGuideCommandParameter(TZTKGuideOrientation::Horizontal, -2147483647));
  EXPECT_EQ(copy->Orientation, TZTKGuideOrientation::Horizontal);
  EXPECT_EQ(copy->Position, -2147483647);
  EXPECT_EQ(NewEventsItem<TAddGuideCommandParameter>()->Orientation, TZTKGuideOrientation::Vertical);
}

}  // namespace
