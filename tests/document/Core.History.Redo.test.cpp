// Redo of strokes through the tiles their undo kept, against the states the document had,
// also where other entries between them send the redo through the history's snapshot.

#include "document/Core.History.h"

#include "document/Core.History.Item.PixelLayerData.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "tests/document/Core.DocumentTest.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace HistoryRedoTests {

constexpr int32_t Side = 300;

// What a step through the history must reproduce: the pixels of both layers, the opacity of Layer
// and the ID of the active layer.
struct TState {
  std::vector<uint8_t> Pixels;
  uint8_t Opacity = 0;
  int32_t Active = -1;
  bool operator==(const TState&) const = default;
};

class HistoryRedoTest : public TDocumentTest {
protected:
  // Replaces the document with one of Side by Side pixels and stores its state before any change.
  // That state is States[0], so States[i] belongs to history entry i from then on.
  void SetUp() override {
    TDocumentTest::SetUp();
    Doc = std::make_unique<TDocumentData>(QString(), Side, Side, 72, TZTKColorMode::RGB8, QStringLiteral("New"), 60,
                                          false, QStringLiteral("Velmira 1.0"));
    // Opaque fill: a tile never painted reads as the fill colour, so a slot emptied wrongly
    // shows.
    Layers().NewPixel(QStringLiteral("Layer"), Side, Side, TZTKColorFormat::RGBA8, {10, 20, 30, 255}, 100, {},
                      TZTKBlendMode::Blend, false, -1);
    Layer = Layers().Active();
    Other = AddPixel(Side, Side);
    States.push_back(Capture());
  }

  THistory& History() { return Doc->History(); }

  TState Capture() {
    // Both layers are read in a fixed order into one vector: 300 * 300 * 4 = 360,000 bytes for
    // each, 720,000 in a state.
    TState state;
    for (TPixelLayer* layer : {Layer, Other}) {
      std::vector<uint8_t> pixels(size_t(Side) * Side * 4);
      layer->Pixel().TileManager()->ReadTileData(0, 0, Side - 1, Side - 1, pixels.data(), Side * 4);
      state.Pixels.insert(state.Pixels.end(), pixels.begin(), pixels.end());
    }
    state.Opacity = Layer->Opacity();
    // -1 stands for no active layer.
    state.Active = Layers().Active() != nullptr ? Layers().Active()->ID() : -1;
    return state;
  }

  // As the painting engine records: the active layer and the tiles about to be painted.
  void Stroke(TPixelLayer* layer, const TRect& area, uint8_t value) {
    THistoryItem* item = History().BeginAdd(QStringLiteral("Brush"), THistoryEntryKind::BrushTool);
    // A fatal assertion leaves only this helper, not the test that called it; the loops in the
    // tests therefore look at HasFailure().
    ASSERT_NE(item, nullptr);
    item->ActiveLayer().Push(*Doc);
    TZTKBitmap& bitmap = layer->Pixel();
    // Starts with empty slots and receives only the tiles under area, so the entry keeps what the
    // stroke touches and not the whole layer.
    auto touched = std::make_shared<TZTKTileManager>(Side, Side, TZTKColorFormat::RGBA8, TZTKTileSlots::Empty);
    touched->MapTiles(*bitmap.TileManager(), area.Left, area.Top, area.Right, area.Bottom, false);
    // Must come before WriteTileData, as the item has to hold the tiles as they were before
    // painting.
    item->PixelLayerData().Push(layer->ID(), touched, TPixelDataItemContent::Pixel, area);
    std::vector<uint8_t> data(size_t(area.Width()) * area.Height() * 4, value);
    // area excludes its right and bottom edge while the write bounds include theirs, hence the -
    // 1.
    bitmap.TileManager()->WriteTileData(area.Left, area.Top, area.Right - 1, area.Bottom - 1, data.data(),
                                        area.Width() * 4);
    // The painted layer becomes active after the old one was recorded, so undo and redo have to
    // switch the active layer as well.
    Layers().SetActive(layer);
    History().EndAdd();
    States.push_back(Capture());
  }

  // An entry without pixel data. Placed between strokes, it keeps them from being redone from
  // their kept tiles alone.
  void ChangeOpacity(uint8_t value) {
    THistoryItem* item = History().BeginAdd(QStringLiteral("Opacity"), THistoryEntryKind::Default);
    ASSERT_NE(item, nullptr);
    item->LayerProperties().Push(Layer);
    Layer->SetOpacity(value);
    History().EndAdd();
    States.push_back(Capture());
  }

  void Record(int count, bool withOthers) {
    for (int i = 0; i < count; ++i) {
      // With 28 steps this gives opacity entries at i = 3, 10, 17 and 24, with the values 23, 30,
      // 37 and 44.
      if (withOthers && i % 7 == 3) {
        ChangeOpacity(uint8_t(20 + i));
        continue;
      }
      const int32_t x = Pick(Side - 1), y = Pick(Side - 1);
      // Stays inside the layer and is never empty. With x = 298, Pick(2) gives 0 or 1, so the
      // right edge is 299 or 300; elsewhere the width reaches at most 150.
      const TRect area{x, y, x + 1 + Pick(std::min(Side - x, 150)), y + 1 + Pick(std::min(Side - y, 150))};
      Stroke(i % 3 == 2 ? Other : Layer, area, uint8_t(40 + i));
    }
  }

  void Expect(int32_t index) {
    ASSERT_EQ(History().EntryIndex(), index);
    // Compared as a bool, so that a failure prints the index and not the bytes of the state.
    EXPECT_TRUE(Capture() == States[size_t(index)]) << "at " << index;
  }

  // Uses the generator's raw output, which the C++ standard fixes for a given seed, so the
  // sequence is the same with any standard library.
  int32_t Pick(int32_t count) { return int32_t(Random() % uint32_t(count)); }

  TPixelLayer* Layer = nullptr;
  TPixelLayer* Other = nullptr;
  // Indexed by history entry; a test that drops entries has to shorten this too.
  std::vector<TState> States;
  std::mt19937 Random{137};
};

TEST_F(HistoryRedoTest, StepsOfStrokesRedoExactlyAndKeepTilesOnlyWhileUndone) {
  Record(30, false);
  const int32_t newest = History().EntryCount() - 1;
  THistoryItemRestoreOptions options;
  for (int32_t index = newest - 1; index >= 0; --index) {
    ASSERT_TRUE(History().StepBack(options));
    Expect(index);
    // The entry just undone now holds what its redo needs.
    EXPECT_NE(History().Entries(index + 1)->RedoItem(), nullptr);
  }
  for (int32_t index = 1; index <= newest && !HasFailure(); ++index) {
    ASSERT_TRUE(History().StepForward(options));
    Expect(index);
    // Once redone, the entry must have given up its redo record.
    EXPECT_EQ(History().Entries(index)->RedoItem(), nullptr);
    EXPECT_FALSE(options.Area.IsEmpty());
  }
  // Back and forth in uneven runs, one step and several at a time.
  for (int jump = 0; jump < 40 && !HasFailure(); ++jump) {
    const int32_t target = Pick(newest + 1);
    if (target == History().EntryIndex()) continue;
    ASSERT_TRUE(History().Step(target, options));
    Expect(target);
    // The rule after any jump: exactly the entries above the current index hold a redo record. At
    // target 10 of 30, entries 11 to 30 have one and 1 to 10 have none.
    for (int32_t i = 1; i <= newest; ++i)
      EXPECT_EQ(History().Entries(i)->RedoItem() != nullptr, i > target) << "entry " << i;
  }
}

TEST_F(HistoryRedoTest, OtherEntriesBetweenStrokesRedoThroughTheSnapshot) {
  Record(28, true);
  const int32_t newest = History().EntryCount() - 1;
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(History().Step(0, options));
  Expect(0);
  for (int32_t i = 1; i <= newest; ++i) {
    // The caption tells strokes from opacity changes; only strokes keep a redo record when undone.
    const bool stroke = History().Entries(i)->Caption() == QStringLiteral("Brush");
    EXPECT_EQ(History().Entries(i)->RedoItem() != nullptr, stroke) << "entry " << i;
  }
  for (int32_t index = 1; index <= newest && !HasFailure(); ++index) {
    ASSERT_TRUE(History().StepForward(options));
    Expect(index);
  }
  for (int jump = 0; jump < 40 && !HasFailure(); ++jump) {
    const int32_t target = Pick(newest + 1);
    if (target == History().EntryIndex()) continue;
    ASSERT_TRUE(History().Step(target, options));
    Expect(target);
    // Entry 0 has nothing before it. From any other target, one step back and forward checks that
    // the jump left the records usable for single steps.
    if (target > 0 && !HasFailure()) {
      ASSERT_TRUE(History().StepBack(options));
      Expect(target - 1);
      ASSERT_TRUE(History().StepForward(options));
      Expect(target);
    }
  }
}

// A new entry after undo drops the redo records with the entries; the history keeps working.
TEST_F(HistoryRedoTest, ANewStrokeAfterUndoDropsTheRedoRecords) {
  Record(10, false);
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(History().Step(4, options));
  // Keeps the states of entries 0 to 4. The next stroke becomes entry 5, and its state must land
  // at the same index.
  States.resize(5);
  Stroke(Layer, {0, 0, Side, Side}, 200);
  Stroke(Other, {5, 5, 70, 70}, 201);
  // Entries 0 to 4 plus two new strokes; the six undone entries are gone.
  ASSERT_EQ(History().EntryCount(), 7);
  for (int32_t index = 5; index >= 0; --index) {
    ASSERT_TRUE(History().StepBack(options));
    Expect(index);
  }
  for (int32_t index = 1; index <= 6; ++index) {
    ASSERT_TRUE(History().StepForward(options));
    Expect(index);
  }
}

}  // namespace HistoryRedoTests
