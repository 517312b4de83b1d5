/*
 * Crops documents and checks that canvas, layers, selection, history, recorded events and the
 * published change agree, or that nothing changes when a crop is refused. The rectangle is clipped
 * to the canvas before it is applied, and the outcome comes back as a result value. A crop that
 * cuts something is recorded as an events item, and the executor feeds such an item back into the
 * crop of the active document. Whole states captured before and after let undo and redo be
 * compared in full.
 */
#include "tools/crop/Velmira.Tools.Crop.Crop.h"

#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "files/events/Core.Events.Factory.h"
#include "tests/commands/Velmira.Commands.WholeDocumentKit.h"
#include "tools/crop/Velmira.Tools.Crop.EventsExecutor.h"
#include "tools/crop/Velmira.Tools.Crop.EventsItem.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using R = TToolResult;

// An item of another kind.
class TNotACropItem : public TEventsItem {
public:
  void SetDefaults() override {}
};

class CropToolCrop : public TWholeDocumentCommandTest {
protected:
  // The ends of the coordinate range, where plain 32-bit arithmetic breaks: Max - Min is
  // 4294967295, which does not fit into an int32_t.
  static constexpr int32_t Min = std::numeric_limits<int32_t>::min();
  static constexpr int32_t Max = std::numeric_limits<int32_t>::max();

  void SetUp() override {
    TWholeDocumentCommandTest::SetUp();
    // Runs before every test, so the same registration may be repeated within one process.
    RegisterCropToolEventsItem();
  }
  // Each call builds a new crop over the shared services, so a limit set on Check beforehand
  // applies to it.
  TCropToolCrop NewCrop() const { return TCropToolCrop(Documents, Check, Progress, Localization, Messenger); }
  TCropToolEventsExecutor NewExecutor() const {
    return TCropToolEventsExecutor(Documents, Check, Progress, Localization, Messenger);
  }
  // Needs at least one recorded event, or the index would be -1. Gives null when the last item is
  // of another kind. The pointer is not owned and is good only while the document keeps the item.
  static const TCropToolEventsItem* LastItem(const TDocumentData& data) {
    return dynamic_cast<const TCropToolEventsItem*>(data.Events().GetItem(data.Events().Count() - 1).get());
  }
};

TEST_F(CropToolCrop, ARectanglePartlyOutsideKeepsWhatLiesOnTheCanvas) {
  auto document = OpenRich(1, 200, 100);
  TDocumentData& data = *document->Data();
  // Read before the crop, which replaces the pixels they are compared with.
  const TColorRGB8 corner = BackgroundPixel(data, 0, 0), inner = BackgroundPixel(data, 99, 79);
  const TWholeDocumentState before = CaptureWholeState(data);
  ASSERT_EQ(NewCrop().Crop(1, {-50, -50, 100, 80}, {9, 8, 7}), R::Ok);
  // Clipped to the 200 by 100 canvas, the rectangle becomes {0, 0, 100, 80}. Right and bottom are
  // exclusive, so 99,79 is the last pixel kept.
  EXPECT_EQ(data.Width(), 100);
  EXPECT_EQ(data.Height(), 80);
  EXPECT_EQ(BackgroundPixel(data, 0, 0), corner);
  EXPECT_EQ(BackgroundPixel(data, 99, 79), inner);
  // The origin stays: nothing moves.
  EXPECT_EQ(data.Layer().GetLayer(1)->Location().Left, 3.0f);
  EXPECT_EQ(data.Grid().GetGuide(0).Position, 200 / 3);
  EXPECT_TRUE(data.Modified());
  EXPECT_EQ(LastCaption(data), QStringLiteral("Crop tool"));
  EXPECT_EQ(data.History().Entries(data.History().EntryIndex())->Kind(), THistoryEntryKind::CropTool);
  EXPECT_EQ(Progress->Hides, 1);
  ASSERT_EQ(data.Events().Count(), 1);
  const TCropToolEventsItem* item = LastItem(data);
  ASSERT_TRUE(item);
  EXPECT_EQ(GetEventsItemKey(*item), 2007);
  // The item keeps the rectangle as it was asked for, not as clipped, so a replay on a document of
  // another size clips it afresh.
  EXPECT_EQ(item->Bounds(), (TRect{-50, -50, 100, 80}));
  EXPECT_EQ(item->FillColor(), (TColorRGB8{9, 8, 7}));
  ASSERT_GE(Published.Count(), 1u);
  EXPECT_TRUE(Published.Last().Contains(TDocumentChange::Size));
  ExpectWholeUndoRedo(data, before, CaptureWholeState(data));
}

TEST_F(CropToolCrop, AnOffsetCropMovesEverythingAndUndoesExactly) {
  auto document = OpenRich(1, 60, 40);
  TDocumentData& data = *document->Data();
  Select(data, {2, 2, 30, 20}, 5);
  const TColorRGB8 inner = BackgroundPixel(data, 15, 12);
  const TWholeDocumentState before = CaptureWholeState(data);
  ASSERT_EQ(NewCrop().Crop(1, {10, 8, 50, 38}, {0, 0, 0}), R::Ok);
  EXPECT_EQ(data.Width(), 40);
  EXPECT_EQ(data.Height(), 30);
  // The pixel that was at 15,12 moves by the crop's origin: 15 - 10 = 5 and 12 - 8 = 4.
  EXPECT_EQ(BackgroundPixel(data, 5, 4), inner);
  // The layer ends up at -7, left of the canvas: it is moved as a whole and not cut at the edge.
  EXPECT_EQ(data.Layer().GetLayer(1)->Location().Left, 3.0f - 10.0f);
  EXPECT_FALSE(data.Selection().IsPresent());
  ExpectWholeUndoRedo(data, before, CaptureWholeState(data));
}

TEST_F(CropToolCrop, TheEntryRecordsThePlacesOfLayersAndTheBackgroundsPixels) {
  auto document = OpenRich(1, 60, 40);
  TDocumentData& data = *document->Data();
  ASSERT_EQ(NewCrop().Crop(1, {0, 0, 30, 20}, {0, 0, 0}), R::Ok);
  THistoryItem* item = NewestItem(data);
  ASSERT_TRUE(item);
  const TLayerAccess& layers = data.Layer();
  ASSERT_EQ(layers.Count(), 3);
  for (int32_t i = 0; i < layers.Count(); ++i) {
    const TPixelLayer& layer = *layers.GetLayer(i);
    SCOPED_TRACE(i);
    // Every layer but a group has its place recorded. Pixels are recorded for layer 0 alone, as it
    // is the one that gets cut; the others can be put back by their place.
    EXPECT_EQ(item->LayerProperties().Contains(layer.ID()), layer.Style() != TLayerStyle::Group);
    EXPECT_EQ(item->PixelLayerData().Contains(layer.ID(), TPixelDataItemContent::Pixel), i == 0);
  }
  EXPECT_FALSE(RecordedKinds(data).contains(QStringLiteral("SelectionsData")));
}

TEST_F(CropToolCrop, RefusedRectanglesLeaveTheDocumentUntouched) {
  struct TCase {
    const char* Name;
    int32_t ID;
    TRect Bounds;
    int64_t MemoryLimit;
    R Result;
  };
  // What counts is the part left on the 200 by 100 canvas. {199, 0, 260, 50} leaves one column and
  // {0, -20, 50, 1} one row, and both are refused, so more than one pixel must remain each way. In
  // the last case the limit of 60000 bytes equals what the crop asks for, and that is already too
  // little.
  const TCase cases[] = {
      {"no document", NoDocumentID, {0, 0, 10, 10}, INT64_MAX, R::Invalid},
      {"wholly right", 1, {200, 0, 300, 50}, INT64_MAX, R::Invalid},
      {"one column", 1, {199, 0, 260, 50}, INT64_MAX, R::Invalid},
      {"one row", 1, {0, -20, 50, 1}, INT64_MAX, R::Invalid},
      {"wholly above", 1, {0, -20, 50, 0}, INT64_MAX, R::Invalid},
      {"empty", 1, {10, 10, 10, 10}, INT64_MAX, R::Invalid},
      {"inverted", 1, {50, 50, 10, 10}, INT64_MAX, R::Invalid},
      {"near the lowest", 1, {Min, Min, Min + 5, Min + 5}, INT64_MAX, R::Invalid},
      {"near the highest", 1, {Max - 5, Max - 5, Max, Max}, INT64_MAX, R::Invalid},
      {"not enough memory", 1, {0, 0, 10, 10}, 200 * 100 * 3, R::NotEnoughMemory},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto document = OpenRich(1, 200, 100);
    TDocumentData& data = *document->Data();
    const TWholeDocumentState before = CaptureWholeState(data);
    Check->MemoryLimit = c.MemoryLimit;
    // IsValid judges only the document and the rectangle, so it still accepts the case that fails
    // for lack of memory.
    EXPECT_EQ(NewCrop().IsValid(c.ID, c.Bounds), c.Result != R::Invalid);
    EXPECT_EQ(NewCrop().Crop(c.ID, c.Bounds, {0, 0, 0}), c.Result);
    EXPECT_SAME_WHOLE_STATE(CaptureWholeState(data), before);
    EXPECT_EQ(data.History().EntryCount(), 1);
    EXPECT_EQ(data.Events().Count(), 0);
    EXPECT_FALSE(data.Modified());
    // Frees ID 1 for the next case, which opens its own document under it.
    Documents->Close(1);
  }
}

TEST_F(CropToolCrop, TheMemoryAskedForIsTheBackgroundItsImpastoAndTheMask) {
  auto document = OpenRich(1, 200, 100);
  TDocumentData& data = *document->Data();
  // Three bytes for each of the 20000 pixels make 60000. Impasto adds as much again, and a
  // selection adds its mask, which is counted over the selected 20 by 10 and not over the canvas.
  EXPECT_EQ(TCropToolCrop::RequiredBytes(data), 200 * 100 * 3);
  data.Layer().GetLayer(0)->AddImpasto();
  EXPECT_EQ(TCropToolCrop::RequiredBytes(data), 200 * 100 * 6);
  Select(data, {0, 0, 20, 10}, 1);
  EXPECT_EQ(TCropToolCrop::RequiredBytes(data),
            200 * 100 * 6 + int64_t(20) * 10 * BytesPerPixel(data.Selection().Mask().ColorFormat()));
}

TEST_F(CropToolCrop, ARectangleAcrossTheWholeRangeCutsNothing) {
  auto document = OpenRich(1, 60, 40);
  TDocumentData& data = *document->Data();
  const TWholeDocumentState before = CaptureWholeState(data);
  // The width of this rectangle overflows 32 bits, yet clipping brings it down to the full 60 by
  // 40 canvas. Nothing is cut, so the result is Ok and the document stays unmodified.
  EXPECT_EQ(NewCrop().Crop(1, {Min, Min, Max, Max}, {0, 0, 0}), R::Ok);
  EXPECT_SAME_WHOLE_STATE(CaptureWholeState(data), before);
  EXPECT_FALSE(data.Modified());
}

TEST_F(CropToolCrop, TheRecordedItemStreamsItsRectangleAndColour) {
  // The extreme and negative edges show that coordinates come through with their full range and
  // sign.
  const auto copy = Replayed(TCropToolEventsItem({Min, -1, Max, 7}, {1, 2, 3}));
  EXPECT_EQ(copy->Bounds(), (TRect{Min, -1, Max, 7}));
  EXPECT_EQ(copy->FillColor(), (TColorRGB8{1, 2, 3}));
  const auto defaults = NewEventsItem<TCropToolEventsItem>();
  EXPECT_EQ(defaults->Bounds(), TRect{});
  EXPECT_EQ(defaults->FillColor(), (TColorRGB8{0, 0, 0}));
  EXPECT_EQ(defaults->Properties().size(), 2u);
}

TEST_F(CropToolCrop, AReplayCropsTheActiveDocumentWithTheRecordedColour) {
  TCropToolEventsExecutor executor = NewExecutor();
  const auto item = std::make_shared<TCropToolEventsItem>(TRect{5, 5, 25, 15}, TColorRGB8{40, 50, 60});
  EXPECT_TRUE(executor.CanExecute(*item));
  EXPECT_EQ(executor.GetOptions(), TEventsExecutorOptions{TEventsExecutorOption::ReleaseItemAfterExecute});
  // Without a document there is nothing to crop.
  EXPECT_FALSE(executor.Execute(item));
  auto first = OpenRich(1, 60, 40);
  auto second = OpenRich(2, 80, 50);
  // Names the target outright; the unchanged width of the first document then shows that only the
  // active one is cropped.
  Documents->SetActive(2);
  EXPECT_TRUE(executor.Execute(item));
  EXPECT_EQ(second->Data()->Width(), 20);
  EXPECT_EQ(second->Data()->Height(), 10);
  EXPECT_EQ(first->Data()->Width(), 60);
  // The replayed crop is itself recorded, in the events of the document it changed.
  const TCropToolEventsItem* recorded = LastItem(*second->Data());
  ASSERT_TRUE(recorded);
  EXPECT_EQ(recorded->FillColor(), (TColorRGB8{40, 50, 60}));
  // A rectangle that misses the document is no failure of the replay.
  const auto missing = std::make_shared<TCropToolEventsItem>(TRect{500, 500, 600, 600}, TColorRGB8{});
  // The crop refuses this rectangle, but the executor still reports success. Width and event count
  // show that nothing was cut or recorded.
  EXPECT_TRUE(executor.Execute(missing));
  EXPECT_EQ(second->Data()->Width(), 20);
  EXPECT_EQ(second->Data()->Events().Count(), 1);
  // Another kind of item is refused.
  const auto other = std::make_shared<TNotACropItem>();
  EXPECT_FALSE(executor.CanExecute(*other));
  EXPECT_FALSE(executor.Execute(other));
}

}  // namespace
