/*
 * Drives drags of selected pixels through the move tool and checks pixels, placements, layer and
 * history counts and recorded items. A press inside the selection cuts its pixels into a floating
 * layer above the source, the drag shifts that layer together with the selection, and the release
 * merges it back down. The same work is reached by two routes: mouse events sent to the tool, and
 * event items handed to an executor built from the tool's services. Either way a completed move
 * leaves one history entry and one recorded item, so a single step back has to restore everything.
 */
#include "tools/move/Velmira.Tools.Move.Selection.h"

#include "tests/tools/move/Velmira.Tools.Move.TestKit.h"
#include "tools/move/Velmira.Tools.Move.Selection.EventsExecutor.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <limits>

namespace {

using S = TShiftStateFlag;
using TPixel = std::array<uint8_t, 4>;

constexpr TColorRGBA8 Paint{10, 20, 30, 255};
// Has to equal the colour AddLayer fills its opaque part with, or the pixel checks below fail.
constexpr TPixel Painted{10, 20, 30, 255};
// Stands both for a transparent pixel inside a layer and for a point beyond it, so a test that
// must tell the two apart also checks Place.
constexpr TPixel Clear{0, 0, 0, 0};

class MoveToolSelection : public TMoveToolTest {
protected:
  // The layer's pixel at the document point: its channels, a background's with alpha 255;
  // Clear outside the layer.
  static TPixel At(const TPixelLayer* layer, TPoint p) {
    // The bitmap counts from the layer's own corner: with a layer placed at {120, 50}, the
    // document point {125, 55} reads pixel {5, 5}.
    const TRect place = Place(layer);
    TPixel pixel{};
    if (!TZTKBitmapHelper(const_cast<TPixelLayer*>(layer)->Pixel()).GetPixel(p.X - place.Left, p.Y - place.Top, pixel.data()))
      return Clear;
    // RGB8 carries no alpha, so a fixed 255 lets its pixels be compared with four-channel values.
    if (layer->Pixel().ColorFormat() == TZTKColorFormat::RGB8)
      pixel[3] = 255;
    return pixel;
  }
  // The right and bottom edges lie outside the selection: {20, 20, 40, 30} includes x 20 to 39.
  void Select(const TRect& area) { Data().Selection().CreateMask(area, ZTKChannel16Full); }
  // The mover that mouse drags run through, so a merge function set on it takes effect in the next
  // Drag.
  TMoveToolMoveSelection& Mover() { return Tool.EventHandler()->Selection().Mover(); }
  // Built afresh on each call but from the tool's own services, so a replay meets the same
  // documents, preferences and interaction block as a drag.
  TMoveToolSelectionEventsExecutor Executor() { return TMoveToolSelectionEventsExecutor(Tool.Services()); }
  TRect Selected() const { return RoundRect(Data().Selection().Location()); }
  int32_t Entries() const { return Data().History().EntryCount(); }
};

TEST_F(MoveToolSelection, ADragLiftsTheSelectionIntoAFloatingCopyAndMergesItBack) {
  // With snapping off the offset is exactly the pointer's travel, which the numbers below rely on.
  SetSnap(false);
  // The source sits between two layers: the lower one shows that the merge stops at the source,
  // and the upper one makes "just above the source" differ from "top of the stack".
  TPixelLayer* below = AddLayer({0, 0, 200, 100});
  TPixelLayer* source = AddLayer({0, 0, 200, 100}, {10, 10, 60, 40});
  AddLayer({0, 0, 10, 10});
  // AddLayer left the small top layer active, while the drag lifts from the active layer.
  Data().Layer().SetActive(source);
  // Values other than AddLayer's 100 and Blend, so the checks can tell that the floating layer
  // took them from the source.
  source->SetOpacity(60);
  source->SetBlendMode(TZTKBlendMode::Multiply);
  Select({20, 20, 40, 30});
  const int32_t layers = Data().Layer().Count(), entries = Entries();
  // The press alone lifts the pixels; the checks up to the first MouseMove see the floating layer
  // before any movement.
  Tool.MouseDown(1, ViewToolEvent({25, 25}));
  EXPECT_TRUE(Blocked());
  ASSERT_EQ(Data().Layer().Count(), layers + 1);
  // Good only until the release, because the merge takes this layer out of the document.
  const TPixelLayer* floating = Data().Layer().Active();
  EXPECT_EQ(floating->Name(), QStringLiteral("Layer Copy"));
  EXPECT_EQ(floating->Index(), source->Index() + 1);
  EXPECT_EQ(floating->Opacity(), 60);
  EXPECT_EQ(floating->BlendMode(), TZTKBlendMode::Multiply);
  EXPECT_EQ(Place(floating), (TRect{20, 20, 40, 30}));
  // {25, 25} was selected and is cut out; {15, 15} is painted too but outside the selection, so it
  // stays.
  EXPECT_EQ(At(source, {25, 25}), Clear);
  EXPECT_EQ(At(source, {15, 15}), Painted);
  // The pointer travels {100, 30}, which takes {20, 20, 40, 30} to {120, 50, 140, 60} for layer
  // and selection alike.
  Tool.MouseMove(1, ViewToolEvent({125, 55}));
  EXPECT_EQ(Place(floating), (TRect{120, 50, 140, 60}));
  EXPECT_EQ(Selected(), (TRect{120, 50, 140, 60}));
  Tool.MouseUp(1, ViewToolEvent({125, 55}));
  EXPECT_EQ(Data().Layer().Count(), layers);
  EXPECT_EQ(Data().Layer().Active(), source);
  // The layer still has opacity 60 and the merged pixel keeps alpha 255, so the opacity was not
  // worked into the pixels as well.
  EXPECT_EQ(source->Opacity(), 60);
  EXPECT_EQ(source->BlendMode(), TZTKBlendMode::Multiply);
  EXPECT_EQ(At(source, {125, 55}), Painted);
  EXPECT_EQ(At(source, {25, 25}), Clear);
  EXPECT_EQ(At(below, {125, 55}), Clear);
  EXPECT_EQ(Selected(), (TRect{120, 50, 140, 60}));
  // Lift, move and merge count as one undo step, which the single StepBack below depends on.
  EXPECT_EQ(Entries(), entries + 1);
  EXPECT_EQ(LastCaption(), QStringLiteral("Move layer"));
  const auto items = Recorded<TMoveToolSelectionEventsItem>();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->LayerIndex(), source->Index());
  EXPECT_EQ(items[0]->MoveOffset(), (TPoint{100, 30}));
  EXPECT_EQ(items[0]->ClearColor(), (TColorRGB8{255, 255, 255}));
  EXPECT_TRUE(Recorded<TMoveToolLayerEventsItem>().empty());
  StepBack();
  EXPECT_EQ(Data().Layer().Count(), layers);
  EXPECT_EQ(At(source, {25, 25}), Painted);
  EXPECT_EQ(At(source, {125, 55}), Clear);
  EXPECT_EQ(Place(source), (TRect{0, 0, 200, 100}));
  EXPECT_EQ(source->Opacity(), 60);
  EXPECT_EQ(Selected(), (TRect{20, 20, 40, 30}));
  EXPECT_EQ(Data().Layer().Active(), source);
}

TEST_F(MoveToolSelection, ALockedBackgroundIsClearedWithTheBackgroundColourAtThePress) {
  SetSnap(false);
  Data().Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{200, 200, 200}, TLayerColor::Default());
  TPixelLayer* background = Data().Layer().Active();
  // The case is about a layer locked in position, so the test stops here if a new background has
  // no such lock.
  ASSERT_TRUE(background->Locking().Contains(TLayerLock::Position));
  TZTKBitmapHelper(background->Pixel()).FillRect(10, 10, 30, 30, TColorRGB8{5, 6, 7});
  Select({10, 10, 30, 30});
  Colors->Background = {40, 50, 60};
  Tool.MouseDown(1, ViewToolEvent({15, 15}));
  // Changed in mid-drag: the hole and the recorded item must both keep the colour that was current
  // at the press.
  Colors->Background = {1, 1, 1};
  EXPECT_EQ(At(background, {15, 15}), (TPixel{40, 50, 60, 255}));
  Tool.MouseMove(1, ViewToolEvent({65, 35}));
  Tool.MouseUp(1, ViewToolEvent({65, 35}));
  EXPECT_EQ(Data().Layer().Count(), 1);
  EXPECT_EQ(At(background, {15, 15}), (TPixel{40, 50, 60, 255}));
  // The offset is {50, 20}, so the pixel from {15, 15} lands on {65, 35}, while the background
  // itself stays in place.
  EXPECT_EQ(At(background, {65, 35}), (TPixel{5, 6, 7, 255}));
  EXPECT_EQ(Place(background), (TRect{0, 0, 200, 100}));
  ASSERT_EQ(Recorded<TMoveToolSelectionEventsItem>().size(), 1u);
  EXPECT_EQ(Recorded<TMoveToolSelectionEventsItem>()[0]->ClearColor(), (TColorRGB8{40, 50, 60}));
}

TEST_F(MoveToolSelection, OnlyAPressOnASelectedPixelOfAPixelLayerLiftsPixels) {
  TPixelLayer* layer = AddLayer({0, 0, 200, 100}, {0, 0, 200, 100});
  Select({20, 20, 40, 30});
  // {20, 20} is the first selected pixel and {40, 25} the first one past the right edge, so the
  // pair pins down both ends of the half-open area.
  const struct {
    TPoint At;
    TCustomCursor Want;
  } cases[] = {{{25, 25}, TCustomCursor::MoveToolCut},
               {{20, 20}, TCustomCursor::MoveToolCut},
               {{40, 25}, TCustomCursor::MoveToolCross},
               {{5, 5}, TCustomCursor::MoveToolCross}};
  for (const auto& c : cases) {
    TCustomCursor cursor = TCustomCursor::No;
    Tool.MouseCursor(1, ViewToolEvent(c.At), cursor);
    EXPECT_EQ(cursor, c.Want) << c.At.X << "," << c.At.Y;
  }
  // The new group becomes the active layer, so the same selected point no longer offers a cut.
  AddGroup({layer});
  TCustomCursor cursor = TCustomCursor::No;
  Tool.MouseCursor(1, ViewToolEvent({25, 25}), cursor);
  EXPECT_EQ(cursor, TCustomCursor::MoveToolCross);
  // The drag now moves the linked layer as a whole: 30 - 25 = 5 to the right, recorded as a layer
  // move.
  Drag({25, 25}, {{30, 25}});
  EXPECT_EQ(Recorded<TMoveToolLayerEventsItem>().size(), 1u);
  EXPECT_TRUE(Recorded<TMoveToolSelectionEventsItem>().empty());
  EXPECT_EQ(Corner(layer), (TPoint{5, 0}));
}

TEST_F(MoveToolSelection, ASelectionBesideTheLayerLiftsNothingAndSendsTheEmptyNotice) {
  TPixelLayer* layer = AddLayer({0, 0, 50, 50}, {0, 0, 50, 50});
  // The layer ends at x 50 and the selection starts at 100, so a press inside the selection finds
  // no pixels to lift.
  Select({100, 20, 150, 60});
  const auto empty = Services.Catch<TMoveToolLayerEmptyMessage>();
  const int32_t layers = Data().Layer().Count(), entries = Entries();
  Tool.MouseDown(1, ViewToolEvent({120, 30}));
  EXPECT_FALSE(Blocked());
  Tool.MouseMove(1, ViewToolEvent({130, 30}));
  // The notice comes with the release, not with the press or the movement.
  EXPECT_TRUE(empty->empty());
  Tool.MouseUp(1, ViewToolEvent({130, 30}));
  EXPECT_EQ(empty->size(), 1u);
  EXPECT_EQ(Data().Layer().Count(), layers);
  EXPECT_EQ(Entries(), entries);
  EXPECT_EQ(Data().Events().Count(), 0);
  EXPECT_EQ(Selected(), (TRect{100, 20, 150, 60}));
  EXPECT_EQ(Data().Layer().Active(), layer);
  // A press outside the selection is an ordinary layer move, so the count of notices stays at one.
  Drag({25, 25}, {{30, 25}});
  EXPECT_EQ(empty->size(), 1u);
}

TEST_F(MoveToolSelection, AFailedMergeKeepsTheFloatingLayerAndOneUndoRestoresTheDocument) {
  SetSnap(false);
  TPixelLayer* source = AddLayer({0, 0, 200, 100}, {10, 10, 60, 40});
  source->SetOpacity(70);
  Select({20, 20, 40, 30});
  // Makes the merge report failure, which leaves the lifted pixels with nowhere to go but their
  // own layer.
  Mover().SetMergeDown([](TDocumentData&, int32_t) { return false; });
  const int32_t layers = Data().Layer().Count(), entries = Entries();
  Drag({25, 25}, {{125, 55}});
  ASSERT_EQ(Data().Layer().Count(), layers + 1);
  // Looked up by index, because the active layer is the source again after the failed merge.
  const TPixelLayer* kept = Data().Layer().GetLayer(source->Index() + 1);
  EXPECT_EQ(kept->Name(), QStringLiteral("Layer Copy"));
  EXPECT_EQ(kept->Opacity(), 70);
  EXPECT_EQ(At(kept, {125, 55}), Painted);
  EXPECT_EQ(At(source, {25, 25}), Clear);
  EXPECT_EQ(Data().Layer().Active(), source);
  EXPECT_EQ(Entries(), entries + 1);
  EXPECT_FALSE(Blocked());
  StepBack();
  EXPECT_EQ(Data().Layer().Count(), layers);
  EXPECT_EQ(At(source, {25, 25}), Painted);
  EXPECT_EQ(Selected(), (TRect{20, 20, 40, 30}));
  THistoryItemRestoreOptions options;
  // Redo has to bring back the unmerged state too: the extra layer with the moved pixels and the
  // hole in the source.
  ASSERT_TRUE(Data().History().StepForward(options));
  ASSERT_EQ(Data().Layer().Count(), layers + 1);
  EXPECT_EQ(At(Data().Layer().GetLayer(source->Index() + 1), {125, 55}), Painted);
  EXPECT_EQ(At(source, {25, 25}), Clear);
}

TEST_F(MoveToolSelection, RecordedMovesReplayToTheSamePixelsAtAnyZoomWithoutSnapping) {
  SetSnap(true);
  Data().Grid().AddGuide(118, TZTKGuideOrientation::Vertical);
  for (const float scale : {0.25f, 1.0f, 8.0f}) {
    // A new document for each scale keeps history, recorded items and pixels of one round out of
    // the next; Data() follows the reassigned Document.
    Document = Services.Documents->Open(1, 200, 100);
    Document->SetScale(scale);
    // Bait for snapping: the moved left edge is 20 + 101 = 121, three pixels from this guide and
    // within a drag's reach at scale 1.
    Data().Grid().AddGuide(118, TZTKGuideOrientation::Vertical);
    TPixelLayer* source = AddLayer({0, 0, 200, 100}, {10, 10, 60, 40});
    Select({20, 20, 40, 30});
    // Differs from the item's {9, 9, 9}, so the check on the recorded item shows that a replay
    // keeps the item's colour and ignores the current one.
    Colors->Background = {1, 2, 3};
    const auto item = std::make_shared<TMoveToolSelectionEventsItem>(source->Index(), TPoint{101, 30},
                                                                     TColorRGB8{9, 9, 9});
    ASSERT_TRUE(Executor().Execute(item));
    EXPECT_EQ(Data().Layer().Count(), 1) << scale;
    // Neighbouring pixels fix the result exactly: 121 is the first moved column, and 120 must
    // remain empty.
    EXPECT_EQ(At(source, {121, 50}), Painted) << scale;
    EXPECT_EQ(At(source, {120, 50}), Clear) << scale;
    EXPECT_EQ(Selected(), (TRect{121, 50, 141, 60})) << scale;
    EXPECT_EQ(LastCaption(), QStringLiteral("Move layer"));
    ASSERT_EQ(Recorded<TMoveToolSelectionEventsItem>().size(), 1u);
    EXPECT_EQ(Recorded<TMoveToolSelectionEventsItem>()[0]->MoveOffset(), (TPoint{101, 30}));
    EXPECT_EQ(Recorded<TMoveToolSelectionEventsItem>()[0]->ClearColor(), (TColorRGB8{9, 9, 9}));
    EXPECT_TRUE(Services.QuickInfo->Calls().isEmpty());
    EXPECT_FALSE(Blocked());
  }
}

TEST_F(MoveToolSelection, ReplaysOfMissingLayersOrOtherLayerKindsChangeNothing) {
  TPixelLayer* layer = AddLayer({0, 0, 200, 100}, {0, 0, 200, 100});
  Select({20, 20, 40, 30});
  TGroupLayer* group = AddGroup({layer});
  Data().Layer().NewText(QStringLiteral("Text"), 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  const TPixelLayer* text = Data().Layer().Active();
  const int32_t layers = Data().Layer().Count(), entries = Entries();
  RegisterMoveToolSelectionEventsItem();
  // False means that the item could not be carried out: no usable layer, an index beyond the
  // document, or an item of another class.
  EXPECT_FALSE(Executor().Execute(CreateEventsItem(2002)));
  EXPECT_FALSE(Executor().Execute(std::make_shared<TMoveToolSelectionEventsItem>(9, TPoint{1, 1}, TColorRGB8{})));
  EXPECT_FALSE(Executor().Execute(std::make_shared<TMoveToolLayerEventsItem>(0, TPoint{1, 1})));
  // CanExecute goes by the kind of item, so true does not promise that Execute will succeed.
  EXPECT_TRUE(Executor().CanExecute(*CreateEventsItem(2002)));
  // Layers of other kinds, and a missing selection further down, count as done: Execute returns
  // true yet adds no layer, history entry or item.
  for (const TPixelLayer* other : {static_cast<const TPixelLayer*>(group), text})
    EXPECT_TRUE(Executor().Execute(std::make_shared<TMoveToolSelectionEventsItem>(other->Index(), TPoint{5, 5},
                                                                                  TColorRGB8{})));
  Data().Selection().ReleaseMask();
  EXPECT_TRUE(Executor().Execute(std::make_shared<TMoveToolSelectionEventsItem>(0, TPoint{5, 5}, TColorRGB8{})));
  EXPECT_EQ(Data().Layer().Count(), layers);
  EXPECT_EQ(Entries(), entries);
  EXPECT_EQ(Data().Events().Count(), 0);
  EXPECT_EQ(At(layer, {25, 25}), Painted);
  EXPECT_FALSE(Blocked());
}

TEST_F(MoveToolSelection, OffsetsAtTheIntegerLimitsKeepTheDocumentWholeAndUndoable) {
  TPixelLayer* source = AddLayer({0, 0, 200, 100}, {0, 0, 200, 100});
  Select({20, 20, 40, 30});
  // 20 + 2147483647 does not fit in int32_t, so adding the offset to the selection's edges without
  // care would overflow.
  for (const int32_t limit : {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
    const auto item = std::make_shared<TMoveToolSelectionEventsItem>(source->Index(), TPoint{limit, limit},
                                                                     TColorRGB8{});
    ASSERT_TRUE(Executor().Execute(item));
    EXPECT_EQ(Data().Layer().Count(), 1);
    EXPECT_EQ(Place(source), (TRect{0, 0, 200, 100}));
    // The position is not fixed here, but the selection must keep its width of 40 - 20 = 20
    // however far it is thrown.
    EXPECT_EQ(Selected().Width(), 20);
    EXPECT_EQ(At(source, {25, 25}), Clear);
    // Also returns the source and selection to their starting state for the second limit.
    StepBack();
    EXPECT_EQ(At(source, {25, 25}), Painted);
    EXPECT_EQ(Selected(), (TRect{20, 20, 40, 30}));
  }
}

TEST_F(MoveToolSelection, ADocumentClosedDuringTheDragRecordsNothingAndFreesTheInterface) {
  AddLayer({0, 0, 200, 100}, {0, 0, 200, 100});
  Select({20, 20, 40, 30});
  Tool.MouseDown(1, ViewToolEvent({25, 25}));
  Tool.MouseMove(1, ViewToolEvent({35, 25}));
  // The layers go away with the document while the drag is under way, so the events after this
  // must not touch them.
  Services.Documents->CloseAll();
  Tool.MouseMove(1, ViewToolEvent({45, 25}));
  Tool.MouseUp(1, ViewToolEvent({45, 25}));
  EXPECT_FALSE(Blocked());
  EXPECT_FALSE(Mover().IsMoving());
  EXPECT_EQ(Tool.Input(), TMoveToolInput::None);
  EXPECT_FALSE(Tool.GetInUse());
  // Reopened under the same number, so leftovers of the broken drag would show in this one.
  Document = Services.Documents->Open(1, 200, 100);
  TPixelLayer* layer = AddLayer({0, 0, 200, 100}, {0, 0, 200, 100});
  Select({20, 20, 40, 30});
  Drag({25, 25}, {{35, 25}}, {S::Shift});
  // Moving by 10 takes the selected columns 20 to 39 to 30 to 49, which empties x 25.
  EXPECT_EQ(At(layer, {25, 25}), Clear);
  EXPECT_EQ(Data().Layer().Count(), 1);
}

}  // namespace
