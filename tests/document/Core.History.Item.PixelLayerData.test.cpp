#include "document/Core.History.Item.PixelLayerData.h"

#include "core/base/Core.Exception.h"
#include "engine/ZTK.Document.h"

#include "document/Core.History.Item.DocumentSnapshot.h"
#include "document/Core.History.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "engine/tiles/ZTK.TileCache.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "tests/document/Core.DocumentTest.h"
#include "tests/engine/ZTK.RecordingLogger.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using TContent = TPixelDataItemContent;

std::vector<uint8_t> ReadAll(const TZTKBitmap& bitmap) {
  if (bitmap.Empty()) return {};
  std::vector<uint8_t> data(size_t(bitmap.Width()) * bitmap.Height() * bitmap.Bpp());
  bitmap.TileManager()->ReadTileData(0, 0, bitmap.Width() - 1, bitmap.Height() - 1, data.data(),
                                     bitmap.Width() * bitmap.Bpp());
  return data;
}

void Fill(TZTKBitmap& bitmap, const TRect& r, uint8_t value) {
  std::vector<uint8_t> data(size_t(r.Width()) * r.Height() * bitmap.Bpp(), value);
  bitmap.TileManager()->WriteTileData(r.Left, r.Top, r.Right - 1, r.Bottom - 1, data.data(), r.Width() * bitmap.Bpp());
}

class PixelLayerDataTest : public TDocumentTest {
protected:
  THistory& History() { return Doc->History(); }

  // Records the layer's area, then paints value into it, as one entry.
  void Paint(TPixelLayer* layer, const TRect& area, uint8_t value, bool wholeRecord) {
    THistoryItem* item = History().BeginAdd(QStringLiteral("Paint"), THistoryEntryKind::BrushTool);
    ASSERT_NE(item, nullptr);
    item->PixelLayerData().Push(layer, wholeRecord ? TRect{} : area);
    Fill(layer->Pixel(), area, value);
    History().EndAdd();
  }
};

TEST_F(PixelLayerDataTest, SeededStrokesUndoAndRedoBitExactly) {
  NewDocument(300, 200);
  TPixelLayer* layer = AddPixel(300, 200);
  std::mt19937 random(1234);
  std::vector<std::vector<uint8_t>> states{ReadAll(layer->Pixel())};
  for (int step = 0; step < 12; ++step) {
    const int32_t x = int32_t(random() % 280), y = int32_t(random() % 180);
    const TRect area{x, y, x + 1 + int32_t(random() % (300 - x)), y + 1 + int32_t(random() % (200 - y))};
    Paint(layer, area, uint8_t(random()), random() % 3 == 0);
    states.push_back(ReadAll(layer->Pixel()));
  }
  THistoryItemRestoreOptions options;
  for (int32_t target = History().EntryCount() - 2; target >= 0; --target) {
    ASSERT_TRUE(History().Step(target, options));
    EXPECT_EQ(ReadAll(layer->Pixel()), states[target]) << "undo to " << target;
    EXPECT_EQ(options.RepaintMode, TRestoreRepaintMode::Invalidate);
  }
  for (int32_t target = 1; target < History().EntryCount(); target += 3) {
    ASSERT_TRUE(History().Step(target, options));
    EXPECT_EQ(ReadAll(layer->Pixel()), states[target]) << "redo to " << target;
    ASSERT_TRUE(History().Step(0, options));
    EXPECT_EQ(ReadAll(layer->Pixel()), states[0]);
  }
  ASSERT_TRUE(History().Step(History().EntryCount() - 1, options));
  EXPECT_EQ(ReadAll(layer->Pixel()), states.back());
}

TEST_F(PixelLayerDataTest, FirstPushWinsAndReportsTheAreaMovedByTheLayer) {
  NewDocument();
  TPixelLayer* layer = AddPixel(100, 80);
  layer->SetLocation({10.7f, -3.5f, 110.7f, 76.5f});
  const auto before = ReadAll(layer->Pixel());
  THistoryItem* item = History().BeginAdd(QStringLiteral("Twice"), THistoryEntryKind::Default);
  item->PixelLayerData().Push(layer, TContent::Pixel, TRect{0, 0, 64, 64});
  Fill(layer->Pixel(), {0, 0, 10, 10}, 7);
  item->PixelLayerData().Push(layer, TContent::Pixel, TRect{0, 0, 64, 64});
  Fill(layer->Pixel(), {0, 0, 10, 10}, 9);
  History().EndAdd();
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(History().StepBack(options));
  EXPECT_EQ(ReadAll(layer->Pixel()), before);
  EXPECT_EQ(options.Area, (TRect{10, -3, 74, 61}));
}

TEST_F(PixelLayerDataTest, ClearRecordEmptiesTheImpastoAgain) {
  NewDocument();
  TPixelLayer* layer = AddPixel(100, 80);
  layer->SetLocation({5, 6, 105, 86});
  THistoryItem item;
  item.PixelLayerData().Push(layer);
  EXPECT_TRUE(item.PixelLayerData().Contains(layer->ID(), TContent::Pixel));
  EXPECT_FALSE(item.PixelLayerData().Contains(layer->ID(), TContent::Impasto));
  item.PixelLayerData().Push(layer, TContent::Impasto);
  ASSERT_EQ(item.PixelLayerData().Item(layer->ID(), TContent::Impasto)->RestoreMode, TPixelDataItemRestoreMode::Clear);
  layer->AddImpasto();
  ASSERT_FALSE(layer->Impasto().Empty());
  const TRect impasto = layer->Impasto().BoundsRect();
  item.Restore(*Doc, nullptr, TRestoreDirection::Back);
  EXPECT_TRUE(layer->Impasto().Empty());
  EXPECT_EQ(item.RestoreOptions().Area,
            (TRect{impasto.Left + 5, impasto.Top + 6, impasto.Right + 5, impasto.Bottom + 6}));
}

TEST_F(PixelLayerDataTest, SizeComesBackBeforeTheTiles) {
  NewDocument(800, 600);
  TPixelLayer* layer = AddPixel(800, 600);
  Fill(layer->Pixel(), {0, 0, 800, 600}, 200);
  const auto before = ReadAll(layer->Pixel());
  THistoryItem* item = History().BeginAdd(QStringLiteral("Crop"), THistoryEntryKind::CropTool);
  item->DocumentSnapshot().Push(*Doc);
  item->PixelLayerData().Push(layer);
  Doc->Data().Adjust(400, 300, 72, TZTKColorMode::RGB8);
  layer->Pixel().SetSize(400, 300, TZTKColorFormat::RGBA8);
  History().EndAdd();
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(History().StepBack(options));
  EXPECT_EQ(Doc->Width(), 800);
  EXPECT_EQ(layer->Pixel().Width(), 800);
  EXPECT_EQ(ReadAll(layer->Pixel()), before);
  EXPECT_EQ(options.Area, (TRect{0, 0, 800, 600}));
  EXPECT_EQ(options.RepaintMode, TRestoreRepaintMode::Invalidate);
  EXPECT_TRUE(options.UpdateSize);
  ASSERT_TRUE(History().StepForward(options));
  EXPECT_EQ(Doc->Width(), 400);
  EXPECT_EQ(Doc->Height(), 300);
  EXPECT_TRUE(options.UpdateSize);
  EXPECT_EQ(layer->Pixel().Width(), 400);
}

TEST_F(PixelLayerDataTest, ValidOnlyRestoresOnlyTheRecordedTiles) {
  NewDocument(200, 100);
  TPixelLayer* layer = AddPixel(200, 100);
  Fill(layer->Pixel(), {0, 0, 200, 100}, 10);
  auto partial = std::make_shared<TZTKTileManager>(200, 100, TZTKColorFormat::RGBA8);
  partial->MapTiles(*layer->Pixel().TileManager(), 64, 0, 128, 64, true);
  THistoryItem item;
  item.PixelLayerData().Push(layer->ID(), partial, TContent::Pixel, TRect{});
  Fill(layer->Pixel(), {0, 0, 200, 100}, 99);
  item.Restore(*Doc, nullptr, TRestoreDirection::Back);
  std::vector<uint8_t> pixel(4);
  layer->Pixel().TileManager()->ReadTileData(70, 10, 70, 10, pixel.data(), 4);
  EXPECT_EQ(pixel[0], 10);
  layer->Pixel().TileManager()->ReadTileData(10, 10, 10, 10, pixel.data(), 4);
  EXPECT_EQ(pixel[0], 99);
  layer->Pixel().TileManager()->ReadTileData(70, 70, 70, 70, pixel.data(), 4);
  EXPECT_EQ(pixel[0], 99);
}

TEST_F(PixelLayerDataTest, InvalidPushesAndVanishedLayersAreSkipped) {
  NewDocument();
  TPixelLayer* layer = AddPixel();
  TGroupLayer* group = AddGroup();
  THistoryItem item;
  TLoggerCapture log(false);
  item.PixelLayerData().Push(static_cast<const TPixelLayer*>(nullptr), TContent::Pixel, TRect{});
  item.PixelLayerData().Push(group, TContent::Pixel, TRect{});
  item.PixelLayerData().Push(-1, nullptr, TContent::Pixel, TRect{});
  EXPECT_FALSE(item.HasData(THistoryItemData::PixelLayerData));
  EXPECT_EQ(log.Lines(), (std::vector<TLoggedLine>{
                             {TZTKLoggerSeverity::Warning, "{THistoryItemPixelLayerDataData} Invalid layer pushed"},
                             {TZTKLoggerSeverity::Warning, "{THistoryItemPixelLayerDataData} Invalid layer pushed"},
                             {TZTKLoggerSeverity::Warning, "{THistoryItemPixelLayerDataData} Invalid TileManager pushed"}}));
  item.PixelLayerData().Push(layer);
  EXPECT_NE(item.PixelLayerData().GetData(layer, TContent::Pixel), nullptr);
  EXPECT_EQ(item.PixelLayerData().GetData(layer, TContent::Impasto), nullptr);
  Layers().Delete(Layers().IndexOf(layer->ID()), false);
  item.Restore(*Doc, nullptr, TRestoreDirection::Back);
  EXPECT_EQ(log.Lines().back(),
            (TLoggedLine{TZTKLoggerSeverity::Warning, "{THistoryItemPixelLayerDataData} Invalid layer popped"}));
}

// Tiles a layer never filled are recorded without memory; after undoing the first stroke
// only the stroke's tiles hold pixels, kept for redo.
TEST_F(PixelLayerDataTest, RecordingAnUntouchedLayerCostsNoTiles) {
  NewDocument(8000, 8000);
  TPixelLayer* layer = AddPixel(8000, 8000);
  TZTKTileCache& cache = *MemoryManager()->Cache();
  const uint64_t records = cache.TileCount();
  const int64_t size = cache.CurrentSize();
  const uint64_t filled = cache.TileList().Count();
  THistoryItem* item = History().BeginAdd(QStringLiteral("Brush"), THistoryEntryKind::BrushTool);
  item->PixelLayerData().Push(layer);
  EXPECT_EQ(cache.TileCount(), records);
  EXPECT_EQ(cache.CurrentSize(), size);
  Fill(layer->Pixel(), {100, 100, 200, 150}, 9);  // 3 x 2 tiles
  History().EndAdd();
  EXPECT_EQ(cache.TileList().Count(), filled + 6);
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(History().StepBack(options));
  EXPECT_EQ(cache.TileList().Count(), filled + 6);
  EXPECT_EQ(options.Area, (TRect{0, 0, 8000, 8000}));
  std::vector<uint8_t> pixel(4, 1);
  layer->Pixel().TileManager()->ReadTileData(150, 120, 150, 120, pixel.data(), 4);
  EXPECT_EQ(pixel, std::vector<uint8_t>(4, 0));
  ASSERT_TRUE(History().StepForward(options));
  layer->Pixel().TileManager()->ReadTileData(150, 120, 150, 120, pixel.data(), 4);
  EXPECT_EQ(pixel, std::vector<uint8_t>(4, 9));
}

// Undo keeps for redo only the tiles it is about to change, so redo costs what the undone
// strokes touched; a record of the whole layer further down widens that to all of it.
TEST_F(PixelLayerDataTest, RedoKeepsOnlyTheTilesTheUndoStepsTouched) {
  NewDocument(1000, 1000);
  TPixelLayer* layer = AddPixel(1000, 1000);
  Paint(layer, {0, 0, 1000, 1000}, 3, true);
  std::vector<std::vector<uint8_t>> states{ReadAll(layer->Pixel())};
  const TRect strokes[] = {{10, 10, 70, 40}, {500, 500, 520, 520}, {60, 20, 130, 30}};
  uint8_t value = 10;
  for (const TRect& area : strokes) {
    Paint(layer, area, value++, false);
    states.push_back(ReadAll(layer->Pixel()));
  }
  auto kept = [&] {
    return const_cast<THistoryItem&>(History().Snapshot()).PixelLayerData().Item(layer->ID(), TContent::Pixel);
  };
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(History().Step(1, options));
  EXPECT_EQ(ReadAll(layer->Pixel()), states[0]);
  ASSERT_NE(kept(), nullptr);
  // Tiles (0, 0) to (2, 0) and (7, 7) to (8, 8) of a 16-column grid.
  EXPECT_EQ(kept()->Tiles, (std::vector<int32_t>{0, 1, 2, 7 * 16 + 7, 7 * 16 + 8, 8 * 16 + 7, 8 * 16 + 8}));
  EXPECT_EQ(kept()->Area, (TRect{10, 10, 520, 520}));
  for (const int32_t target : {3, 2, 1, 3}) {
    ASSERT_TRUE(History().Step(target, options));
    EXPECT_EQ(ReadAll(layer->Pixel()), states[size_t(target - 1)]) << target;
  }
  ASSERT_TRUE(History().Step(0, options));
  EXPECT_TRUE(kept()->Tiles.empty());
  EXPECT_EQ(kept()->Area, (TRect{0, 0, 1000, 1000}));
  ASSERT_TRUE(History().Step(4, options));
  EXPECT_EQ(ReadAll(layer->Pixel()), states[3]);
  EXPECT_EQ(options.Area, (TRect{0, 0, 1000, 1000}));
}

// The combined numbers of the two contents meet from layer ID 300000 on; records must not.
TEST_F(PixelLayerDataTest, RecordsOfHighLayerIDsStayApart) {
  NewDocument();
  EXPECT_EQ(THistoryItemPixelLayerDataData::ToDataID(5, TContent::Pixel), 100005);
  EXPECT_EQ(THistoryItemPixelLayerDataData::ToDataID(5, TContent::Impasto), 400005);
  auto first = std::make_shared<TZTKTileManager>(10, 10, TZTKColorFormat::RGBA8);
  auto second = std::make_shared<TZTKTileManager>(10, 10, TZTKColorFormat::Gray16);
  THistoryItem item;
  item.PixelLayerData().Push(300005, first, TContent::Pixel, TRect{});
  item.PixelLayerData().Push(5, second, TContent::Impasto, TRect{});
  EXPECT_EQ(item.PixelLayerData().Item(300005, TContent::Pixel)->Data, first);
  EXPECT_EQ(item.PixelLayerData().Item(5, TContent::Impasto)->Data, second);
  EXPECT_TRUE(item.PixelLayerData().Contains(400005));
  EXPECT_FALSE(item.PixelLayerData().Contains(100005));
  item.Clear();
  EXPECT_EQ(first.use_count(), 1);
}

// A restore that fails leaves the position at the last state reached completely, and the
// history usable afterwards.
TEST_F(PixelLayerDataTest, FailingRestoreLeavesTheHistoryConsistent) {
  NewDocument(200, 100);
  TPixelLayer* layer = AddPixel(200, 100);
  std::vector<std::vector<uint8_t>> states{ReadAll(layer->Pixel())};
  Paint(layer, {0, 0, 50, 50}, 1, false);
  states.push_back(ReadAll(layer->Pixel()));
  THistoryItem* item = History().BeginAdd(QStringLiteral("Resolution"), THistoryEntryKind::Default);
  item->DocumentSnapshot().Push(*Doc);
  Doc->SetDpi(300);
  History().EndAdd();
  states.push_back(ReadAll(layer->Pixel()));
  Paint(layer, {40, 40, 150, 90}, 2, true);
  states.push_back(ReadAll(layer->Pixel()));

  Doc->Data().OnAdjust = [](TZTKDocument&) { throw EVelmiraError("Injected failure"); };
  THistoryItemRestoreOptions options;
  EXPECT_THROW(History().Step(0, options), EVelmiraError);
  EXPECT_EQ(History().EntryIndex(), 2);
  EXPECT_EQ(History().EntryCount(), 4);
  EXPECT_EQ(ReadAll(layer->Pixel()), states[2]);

  Doc->Data().OnAdjust = nullptr;
  ASSERT_TRUE(History().Step(0, options));
  EXPECT_EQ(ReadAll(layer->Pixel()), states[0]);
  EXPECT_EQ(Doc->Dpi(), 72);
  ASSERT_TRUE(History().Step(3, options));
  EXPECT_EQ(ReadAll(layer->Pixel()), states[3]);
  EXPECT_EQ(Doc->Dpi(), 300);
}

}  // namespace
