/*
 * Checks the free helper functions that the view tools share: selection tests on a point, hiding
 * and showing the selection outline, arrow-key nudging, clipping a rectangle to the document and
 * bounding a list of points. The selection tests go through WithSelection, which opens a document
 * and gives it a known mask; the outline test then reads the calls that the test document wrote
 * down. The nudge and bounds tests need no document and work from tables or literal values.
 */
#include "tools/Velmira.Tools.Helpers.h"

#include "engine/ZTK.BitmapHelper.h"
#include "tests/tools/Velmira.Tools.ViewTools.TestKit.h"

#include <gtest/gtest.h>

namespace {

using S = TShiftStateFlag;

class ToolsHelpers : public TViewToolTest {
protected:
  // A selection over (10, 20)-(14, 24) whose pixel (1, 1) holds value, the rest full.
  TDocumentData& WithSelection(TZTKColorMode mode, uint16_t value) {
    // The fixture holds the document, so the data reference returned below stays usable after this
    // method ends. Calling it again, as the coverage test does, replaces that document.
    Document = Services.Documents->Open(1, 100, 50, mode);
    TDocumentData& data = *Document->Data();
    data.Selection().CreateMask({10, 20, 14, 24}, ZTKChannel16Full);
    // The mask has its own coordinates, starting at the selection's corner: mask pixel (1, 1) is
    // document point (10 + 1, 20 + 1) = (11, 21), the point that the coverage test asks about.
    TZTKBitmapHelper helper(data.Selection().Mask());
    // The mask has the depth of the document, so the value must be written in the matching grey
    // format.
    if (mode == TZTKColorMode::RGB8)
      helper.FillRect(1, 1, 2, 2, TColorGray8(uint8_t(value)));
    else
      helper.FillRect(1, 1, 2, 2, TColorGray16(value));
    return data;
  }

  std::shared_ptr<TViewDocument> Document;
};

TEST_F(ToolsHelpers, APointCountsAboveHalfCoverageOfItsDepth) {
  struct TCase {
    TZTKColorMode Mode;
    uint16_t Value;
    bool Inside;
  };
  // The pairs sit on both sides of the threshold in each depth. They mark about the same coverage:
  // 128 x 32768 / 255 is 16448.25, so 128 and 16448 are both still outside, and one step more is
  // inside.
  for (const TCase c : {TCase{TZTKColorMode::RGB8, 128, false}, TCase{TZTKColorMode::RGB8, 129, true},
                        TCase{TZTKColorMode::RGB16, 16448, false}, TCase{TZTKColorMode::RGB16, 16449, true}}) {
    SCOPED_TRACE(c.Value);
    const TDocumentData& data = WithSelection(c.Mode, c.Value);
    EXPECT_EQ(IsPointInSelection(&data, {11, 21}), c.Inside);
  }
}

TEST_F(ToolsHelpers, TheSelectionsRightAndBottomEdgesLieOutside) {
  // The selection covers columns 10 to 13 and rows 20 to 23. (13, 23) is therefore its last pixel,
  // while x = 14 and y = 24 are already outside. Null data counts as having no selection.
  const TDocumentData& data = WithSelection(TZTKColorMode::RGB8, 255);
  EXPECT_TRUE(HasSelection(&data));
  EXPECT_TRUE(IsPointInSelection(&data, {10, 20}));
  EXPECT_TRUE(IsPointInSelection(&data, {13, 23}));
  EXPECT_FALSE(IsPointInSelection(&data, {14, 21}));
  EXPECT_FALSE(IsPointInSelection(&data, {11, 24}));
  EXPECT_FALSE(IsPointInSelection(&data, {9, 21}));
  EXPECT_FALSE(IsPointInSelection(nullptr, {11, 21}));
  EXPECT_FALSE(HasSelection(nullptr));
}

TEST_F(ToolsHelpers, TheOutlineHidesAndShowsOnlyInNormalMode) {
  WithSelection(TZTKColorMode::RGB8, 255);
  // In Add mode the existing selection stays relevant, so the outline is left alone and the
  // document receives no call.
  SetSelectionMarchingAnts(Document.get(), false, TZTKSelectionAddMode::Add);
  EXPECT_TRUE(Document->Calls.isEmpty());
  SetSelectionMarchingAnts(Document.get(), false, TZTKSelectionAddMode::Normal);
  // Hiding must also repaint what the outline covered. The update area is the selection (10,
  // 20)-(14, 24) grown by one pixel on each side, which gives 9,19,15,25.
  EXPECT_EQ(Document->Calls, (QStringList{QStringLiteral("Select:1"), QStringLiteral("Update:9,19,15,25:0")}));
  Document->Calls.clear();
  SetSelectionMarchingAnts(Document.get(), true, TZTKSelectionAddMode::Normal);
  // Showing the outline again needs no repaint request, in contrast to hiding it.
  EXPECT_EQ(Document->Calls, QStringList{QStringLiteral("Select:0")});
  // A null document must be tolerated; there is nothing to compare afterwards, the call just has
  // to return.
  SetSelectionMarchingAnts(nullptr, true, TZTKSelectionAddMode::Normal);
}

TEST_F(ToolsHelpers, NudgeKeysAndTheirSteps) {
  struct TCase {
    const char* Name;
    uint16_t Key;
    TShiftState Shift;
    bool Nudge;
    TPoint Offset;
  };
  // Key and modifiers are judged separately. Ctrl makes IsNudgeKey answer false, yet NudgeOffset
  // still moves the point, so callers have to ask IsNudgeKey first. Shift multiplies the step by
  // ten, and keypad 5 moves nothing.
  const TCase cases[] = {
      {"left", 37, {}, true, {-1, 0}},           {"up", 38, {}, true, {0, -1}},
      {"right", 39, {}, true, {1, 0}},           {"down", 40, {}, true, {0, 1}},
      {"keypad 2", 98, {}, true, {0, 1}},        {"keypad 4", 100, {}, true, {-1, 0}},
      {"keypad 6", 102, {}, true, {1, 0}},       {"keypad 8", 104, {}, true, {0, -1}},
      {"shift up", 38, {S::Shift}, true, {0, -10}}, {"ctrl up", 38, {S::Ctrl}, false, {0, -1}},
      {"keypad 5", 101, {}, false, {0, 0}},      {"shift ctrl left", 37, {S::Shift, S::Ctrl}, false, {-10, 0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TToolKeyboardEventData data = TToolKeyboardEventData::Create(c.Key, 0, c.Shift);
    EXPECT_EQ(IsNudgeKey(data), c.Nudge);
    // A start other than zero shows that the step is added to the offset. NudgeOffset changes its
    // argument and returns the same value: "shift up" turns (5, 5) into (5, -5) in both places.
    TPoint offset{5, 5};
    EXPECT_EQ(NudgeOffset(offset, data), (TPoint{5 + c.Offset.X, 5 + c.Offset.Y}));
    EXPECT_EQ(offset, (TPoint{5 + c.Offset.X, 5 + c.Offset.Y}));
  }
}

TEST_F(ToolsHelpers, RectanglesAreNormalisedAndClippedToTheDocument) {
  Document = Services.Documents->Open(1, 100, 50);
  struct TCase {
    TRect In, Out;
  };
  // The first case is sorted to (-30, 10, 120, 80) and then cut to the 100 x 50 document. A
  // rectangle wholly outside becomes all zeros, but an empty one inside, with left equal to right,
  // keeps its position.
  for (const TCase& c : {TCase{{120, 80, -30, 10}, {0, 10, 100, 50}}, TCase{{200, 0, 300, 10}, {0, 0, 0, 0}},
                         TCase{{10, 10, 10, 20}, {10, 10, 10, 20}}, TCase{{5, 5, 20, 30}, {5, 5, 20, 30}}}) {
    TRect r = c.In;
    ClipRectToDocument(*Document, r);
    EXPECT_EQ(r, c.Out) << c.In.Left << "," << c.In.Top << "," << c.In.Right << "," << c.In.Bottom;
  }
  // Without data there is no size to clip to, so the rectangle must come back exactly as given,
  // not even sorted.
  Document->ReleaseData();
  TRect untouched{120, 80, -30, 10};
  ClipRectToDocument(*Document, untouched);
  EXPECT_EQ(untouched, (TRect{120, 80, -30, 10}));
}

TEST_F(ToolsHelpers, ThePointsBoundsNeedTwoPoints) {
  EXPECT_EQ(PointsBoundingRect({}), TRect{});
  EXPECT_EQ(PointsBoundingRect({{5, 7}}), TRect{});
  // The right and bottom are the largest coordinates themselves, with nothing added: x runs from
  // -3 to 5 and y from -2 to 9. With fewer than two points the result is the empty rectangle.
  EXPECT_EQ(PointsBoundingRect({{5, 7}, {-3, 9}, {4, -2}}), (TRect{-3, -2, 5, 9}));
}

}  // namespace
