/*
 * Checks how the move tool finds, drags and restores guides. Some tests ask the hit test directly
 * through GuideAt, others send whole drags through the tool, and the last one runs the guide mover
 * by itself to reach offsets no view would give. A press near a guide goes to the guide and leaves
 * the layer alone; if guides are locked, the same drag falls through to the layer. The layer made
 * in SetUp is there to tell the two apart.
 */
#include "tools/move/Velmira.Tools.Move.Guide.h"

#include "tests/tools/move/Velmira.Tools.Move.TestKit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using MoveMode = TMoveToolEventHandlerMode;

class MoveToolGuide : public TMoveToolTest {
protected:
  void SetUp() override {
    TMoveToolTest::SetUp();
    Layer = AddLayer({0, 0, 200, 100});
  }
  // Asks the hit test without pressing, so nothing starts moving; the answer is an index, or -1
  // for no guide.
  int32_t GuideAt(TPoint at) { return Tool.EventHandler()->Guide().GuideAt(1, ViewToolEvent(at)); }
  TZTKGuideItem Guide(int32_t index) const { return Data().Grid().GetGuide(index); }

  TPixelLayer* Layer = nullptr;
};

TEST_F(MoveToolGuide, AGuideIsReachedWithinTwoScreenPixels) {
  Data().Grid().AddGuide(100, TZTKGuideOrientation::Vertical);
  // The reach is two pixels on the screen, divided by the scale. At 0.25 it is 8 document pixels,
  // so 108 hits and 109 misses; at 4.0 it is half a pixel, so 101 already misses.
  const struct {
    float Scale;
    int32_t X;
    bool Hit;
  } cases[] = {{1.0f, 102, true}, {1.0f, 98, true}, {1.0f, 103, false}, {1.0f, 97, false},
               {0.25f, 108, true}, {0.25f, 92, true}, {0.25f, 109, false}, {4.0f, 101, false}, {4.0f, 100, true}};
  for (const auto& c : cases) {
    Document->SetScale(c.Scale);
    EXPECT_EQ(GuideAt({c.X, 50}), c.Hit ? 0 : -1) << c.Scale << " " << c.X;
  }
}

TEST_F(MoveToolGuide, TheLowerIndexWinsAndLockedOrHiddenGuidesAreNeverHit) {
  Data().Grid().AddGuide(103, TZTKGuideOrientation::Vertical);
  Data().Grid().AddGuide(100, TZTKGuideOrientation::Vertical);
  // 101 is two pixels from guide 0 at 103 and one from guide 1 at 100. Both are in reach, and the
  // lower index wins over the nearer guide.
  EXPECT_EQ(GuideAt({101, 50}), 0);
  Data().Grid().SetGuidesLocked(true);
  EXPECT_EQ(GuideAt({101, 50}), -1);
  // With the guides locked, the drag passes to the layer, which moves by the full ten pixels.
  Drag({101, 50}, {{111, 50}});
  EXPECT_EQ(Guide(0).Position, 103);
  EXPECT_EQ(Corner(Layer), (TPoint{10, 0}));
  Data().Grid().SetGuidesLocked(false);
  Data().Grid().SetGuidesVisible(false);
  EXPECT_EQ(GuideAt({101, 50}), -1);
}

TEST_F(MoveToolGuide, ADiagonalDragMovesAVerticalGuideAcrossOnlyAndRecordsBoth) {
  Data().Grid().AddGuide(120, TZTKGuideOrientation::Vertical);
  Data().Grid().AddGuide(30, TZTKGuideOrientation::Horizontal);
  const int32_t entries = Data().History().EntryCount();
  Tool.MouseDown(1, ViewToolEvent({120, 50}));
  EXPECT_EQ(Tool.EventHandler()->ActiveMouseMode(), MoveMode::Guide);
  EXPECT_TRUE(Blocked());
  Tool.MouseMove(1, ViewToolEvent({300, 90}));
  EXPECT_EQ(Guide(0).Position, 300);
  // The strip runs from 116, left of the old place at 120, to 305, right of the new one at 300, so
  // the old line is wiped and the new one drawn.
  EXPECT_EQ(Document->CallsOf(QStringLiteral("Update")).last(), QStringLiteral("Update:116,-4,305,100004:4"));
  Tool.MouseUp(1, ViewToolEvent({300, 90}));
  EXPECT_EQ(Guide(0), (TZTKGuideItem{TZTKGuideOrientation::Vertical, 300}));
  EXPECT_EQ(Guide(1).Position, 30);
  const auto items = Recorded<TMoveToolGuideEventsItem>();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->GuideIndex(), 0);
  // The item keeps the pointer's whole way, 300 - 120 and 90 - 50, although the guide used just
  // the 180.
  EXPECT_EQ(items[0]->MoveOffset(), (TPoint{180, 40}));
  EXPECT_EQ(Data().History().EntryCount(), entries + 1);
  EXPECT_EQ(LastCaption(), QStringLiteral("Drag guide"));
  EXPECT_EQ(Corner(Layer), (TPoint{0, 0}));
  const QStringList quickInfo = Services.QuickInfo->Calls();
  ASSERT_EQ(quickInfo.size(), 3);
  EXPECT_EQ(quickInfo[0], QStringLiteral("Show:1:X: 120 pixels"));
  EXPECT_EQ(quickInfo[1], QStringLiteral("Update:X: 300 pixels"));
}

TEST_F(MoveToolGuide, UndoRestoresTheGuidesAndTheActiveLayer) {
  TPixelLayer* other = AddLayer({0, 0, 10, 10});
  Data().Grid().AddGuide(40, TZTKGuideOrientation::Horizontal);
  // The guide at 40 is caught one pixel off, at 41. The drag of 30 is added to the guide's own
  // place, giving 70; it does not jump to the pointer at 71.
  Drag({5, 41}, {{5, 71}});
  EXPECT_EQ(Guide(0).Position, 70);
  // Another layer is made active after the drag, so undo has to bring back the active layer along
  // with the guide.
  Data().Layer().SetActive(Layer);
  StepBack();
  EXPECT_EQ(Guide(0).Position, 40);
  EXPECT_EQ(Data().Layer().Active(), other);
}

TEST_F(MoveToolGuide, OutOfRangeIndicesAndOffsetsAtTheLimitsAreSafe) {
  Data().Grid().AddGuide(40, TZTKGuideOrientation::Horizontal);
  TMoveToolMoveGuide mover(Tool.Services());
  const int32_t entries = Data().History().EntryCount();
  // One guide exists, so 0 is the sole valid index; the others must start no move, entry or block.
  for (const int32_t index : {-1, 1, std::numeric_limits<int32_t>::max()}) {
    mover.StartMoving(1, index, {}, false);
    EXPECT_FALSE(mover.IsMoving()) << index;
  }
  EXPECT_EQ(Data().History().EntryCount(), entries);
  EXPECT_FALSE(Blocked());
  for (const int32_t limit : {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
    // Starting at -9 puts the distance to the largest int32 value beyond 32 bits, so the
    // subtraction needs care. The result is held at 2 to the power of 24 either way.
    mover.StartMoving(1, 0, {0, -9}, false);
    mover.UpdateMoving(1, {0, limit});
    mover.StopMoving(1);
    EXPECT_EQ(Guide(0).Position, limit > 0 ? 1 << 24 : -(1 << 24));
    // Puts the guide back to 40, so the pass for the other limit starts from the same place.
    StepBack();
    EXPECT_EQ(Guide(0).Position, 40);
  }
}

}  // namespace
