#include "paintcore/Core.PaintCore.Undo.h"

#include "document/Core.DocumentData.SelectionAccess.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "tests/paintcore/Core.PaintCore.PaintCoreTest.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

class PaintCoreUndoTest : public TPaintCoreTest {
protected:
  // The recorder's tiles must go before the engine does, also after a failed assertion.
  void TearDown() override {
    Stop();
    TPaintCoreTest::TearDown();
  }
  // Starts a stroke the way the engine does: set up, prepare the layer, create the tiles.
  void Start(const TPaintCorePaintSettings& settings) {
    PaintData.Setup(settings, nullptr, TPaintCoreQuality::Linear, {TPaintCoreFeature::Opacity});
    Undo.Setup(PaintData);
    PaintData.PrepareLayer();
    Undo.Add();
  }
  // A dab: the recorder saves the area, then the layer is written.
  void Dab(const TRect& area, uint8_t value) {
    Undo.Update(area);
    Fill(PaintData.Layer()->Pixel(), area, value);
  }
  void Stop() {
    Undo.Commit();
    PaintData.Clear();
  }
  const TPixelDataItem* PushedPixels(int32_t entry, TPixelDataItemContent content = TPixelDataItemContent::Pixel) {
    THistoryEntry* e = Doc->History().Entries(entry);
    if (e == nullptr || e->HistoryItem() == nullptr) return nullptr;
    return e->HistoryItem()->PixelLayerData().Item(PaintData.Layer() ? PaintData.Layer()->ID() : LayerID, content);
  }

  TPaintCoreUndo Undo;
  int32_t LayerID = -1;
};

TEST_F(PaintCoreUndoTest, PartialStrokeRecordsTheTouchedTilesAndExtents) {
  NewDocument(300, 200);
  TPixelLayer* layer = AddPixel(300, 200);
  LayerID = layer->ID();
  const auto before = ReadAll(layer->Pixel());
  const int32_t entries = Doc->History().EntryCount();
  Start(Settings());
  EXPECT_EQ(Undo.Mode(), TPaintCoreUndoMode::Partial);
  Dab({10, 10, 80, 30}, 200);
  Dab({130, 20, 140, 30}, 100);
  Dab({20, 12, 30, 20}, 50);
  EXPECT_EQ(Undo.Extents(), (TRect{10, 10, 140, 30}));
  const auto tiles = Undo.PixelTiles();
  Stop();
  ASSERT_EQ(Doc->History().EntryCount(), entries + 1);
  EXPECT_EQ(Doc->History().Entries(entries)->Caption(), QStringLiteral("Brush"));
  EXPECT_EQ(Doc->History().Entries(entries)->Kind(), THistoryEntryKind::BrushTool);
  const TPixelDataItem* item = PushedPixels(entries);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Data, tiles);
  EXPECT_EQ(ValidTiles(*item->Data), 3);
  EXPECT_EQ(item->Area, (TRect{10, 10, 140, 30}));
  EXPECT_EQ(Undo.PixelTiles(), nullptr);

  THistoryItemRestoreOptions options;
  ASSERT_TRUE(Doc->History().StepBack(options));
  EXPECT_EQ(ReadAll(layer->Pixel()), before);
}

// A dab on the tiles the dab before saved saves nothing new but still widens the extents, on
// every side, as does a dab that reaches one tile further.
TEST_F(PaintCoreUndoTest, DabsOnSavedTilesWidenTheExtents) {
  NewDocument(300, 200);
  LayerID = AddPixel(300, 200)->ID();
  Start(Settings());
  const struct {
    TRect Dab, Extents;
    int32_t Saved;
  } steps[] = {
      {{20, 20, 40, 40}, {20, 20, 40, 40}, 1},     {{2, 30, 10, 35}, {2, 20, 40, 40}, 1},
      {{30, 50, 36, 63}, {2, 20, 40, 63}, 1},      {{50, 1, 64, 8}, {2, 1, 64, 63}, 1},
      {{60, 60, 70, 70}, {2, 1, 70, 70}, 4},       {{64, 64, 100, 90}, {2, 1, 100, 90}, 4},
      {{0, 0, 128, 128}, {0, 0, 128, 128}, 4},     {{100, 100, 130, 110}, {0, 0, 130, 128}, 5},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(testing::Message() << step.Dab.Left << "," << step.Dab.Top);
    Dab(step.Dab, 9);
    EXPECT_EQ(Undo.Extents(), step.Extents);
    EXPECT_EQ(ValidTiles(*Undo.PixelTiles()), step.Saved);
  }
}

TEST_F(PaintCoreUndoTest, FullStrokeRecordsTheLayerBeforeExpandingIt) {
  NewDocument(300, 200);
  TPixelLayer* layer = AddPixel(100, 80);
  LayerID = layer->ID();
  Fill(layer->Pixel(), {0, 0, 100, 80}, 33);
  const int32_t entries = Doc->History().EntryCount();
  PaintData.Setup(Settings({TPaintCorePaintSettingsOption::Undo, TPaintCorePaintSettingsOption::ExpandLayer}), nullptr,
                  TPaintCoreQuality::Linear, {});
  Undo.Setup(PaintData);
  EXPECT_EQ(Undo.Mode(), TPaintCoreUndoMode::Full);
  ASSERT_EQ(Doc->History().EntryCount(), entries + 1);
  ASSERT_NE(PushedPixels(entries), nullptr);
  EXPECT_EQ(PushedPixels(entries)->Width, 100);
  PaintData.PrepareLayer();
  EXPECT_GE(layer->Pixel().Width(), 300);
  EXPECT_GE(layer->Pixel().Height(), 200);
  Undo.Add();
  ASSERT_NE(Undo.PixelTiles(), nullptr);
  EXPECT_EQ(Undo.PixelTiles()->Width(), layer->Pixel().Width());
  const TRect painted{0, 0, 64, 64};
  const auto beforeDab = Read(layer->Pixel(), painted);
  Dab(painted, 250);
  const TPaintCoreBuffer saved = Undo.ReadPixelData(painted);
  EXPECT_EQ(std::vector<uint8_t>(saved.Data(), saved.Data() + saved.Size()), beforeDab);
  Stop();
  EXPECT_EQ(Doc->History().EntryCount(), entries + 1);

  THistoryItemRestoreOptions options;
  ASSERT_TRUE(Doc->History().StepBack(options));
  EXPECT_EQ(layer->Pixel().Width(), 100);
  EXPECT_EQ(layer->Pixel().Height(), 80);
  EXPECT_EQ(layer->Location(), (TFloatRect{0, 0, 100, 80}));
  EXPECT_EQ(ReadAll(layer->Pixel()), std::vector<uint8_t>(100 * 80 * 4, 33));
}

TEST_F(PaintCoreUndoTest, SelectionInsideASmallerLayerGivesPartial) {
  NewDocument(300, 200);
  AddPixel(100, 80);
  Doc->Selection().CreateMask(TRect{10, 10, 50, 40}, 32768);
  Start(Settings({TPaintCorePaintSettingsOption::Undo, TPaintCorePaintSettingsOption::ExpandLayer}));
  EXPECT_EQ(Undo.Mode(), TPaintCoreUndoMode::Partial);
  Stop();
}

TEST_F(PaintCoreUndoTest, EmptyExtentsAddNoEntry) {
  NewDocument(300, 200);
  AddPixel(300, 200);
  const int32_t entries = Doc->History().EntryCount();
  Start(Settings());
  Stop();
  EXPECT_EQ(Doc->History().EntryCount(), entries);
}

// The recorder remembers which tiles a stroke saved; the next stroke on the same recorder
// saves its own, and a dab that reaches into new tiles saves just those.
TEST_F(PaintCoreUndoTest, EachStrokeSavesItsTilesAfresh) {
  NewDocument(300, 200);
  TPixelLayer* layer = AddPixel(300, 200);
  LayerID = layer->ID();
  const int32_t entries = Doc->History().EntryCount();
  Start(Settings());
  Dab({10, 10, 30, 30}, 50);
  Stop();
  const auto first = ReadAll(layer->Pixel());
  Start(Settings());
  Dab({10, 10, 30, 30}, 100);
  Dab({20, 20, 70, 30}, 150);
  Dab({10, 10, 70, 30}, 200);
  Stop();
  ASSERT_EQ(Doc->History().EntryCount(), entries + 2);
  const TPixelDataItem* item = PushedPixels(entries + 1);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(ValidTiles(*item->Data), 2);
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(Doc->History().StepBack(options));
  EXPECT_EQ(ReadAll(layer->Pixel()), first);
}

TEST_F(PaintCoreUndoTest, ReadPixelDataKeepsThePixelsFromBeforeTheFirstDab) {
  for (bool undo : {true, false}) {
    NewDocument(300, 200);
    TPixelLayer* layer = AddPixel(300, 200);
    Fill(layer->Pixel(), {0, 0, 300, 200}, 7);
    const int32_t entries = Doc->History().EntryCount();
    Start(Settings(undo ? TPaintCorePaintSettingsOptions{TPaintCorePaintSettingsOption::Undo}
                        : TPaintCorePaintSettingsOptions{}));
    const TRect area{50, 50, 90, 90};
    Dab(area, 100);
    Dab(area, 200);
    const TPaintCoreBuffer pixels = Undo.ReadPixelData(area);
    ASSERT_EQ(pixels.Width(), 40);
    ASSERT_EQ(pixels.Format(), TZTKColorFormat::RGBA8);
    EXPECT_EQ(std::vector<uint8_t>(pixels.Data(), pixels.Data() + pixels.Size()), std::vector<uint8_t>(pixels.Size(), 7));
    EXPECT_EQ(Read(layer->Pixel(), area), std::vector<uint8_t>(pixels.Size(), 200));
    EXPECT_TRUE(Undo.ReadPixelData({5, 5, 5, 9}).IsEmpty());
    Stop();
    EXPECT_EQ(Doc->History().EntryCount(), entries + (undo ? 1 : 0));
  }
}

TEST_F(PaintCoreUndoTest, ReadPixelDataIntoAKeptBufferMatchesAFreshRead) {
  NewDocument(300, 200);
  TPixelLayer* layer = AddPixel(300, 200);
  Fill(layer->Pixel(), {0, 0, 300, 200}, 7);
  Start(Settings());
  Dab({50, 50, 90, 90}, 100);
  const auto bytes = [](const TPaintCoreBuffer& b) { return std::vector<uint8_t>(b.Data(), b.Data() + b.Size()); };
  TPaintCoreBuffer kept;
  // Larger, smaller, past the layer's edge (zero there), then larger again: the kept memory
  // never shows through.
  for (const TRect area : {TRect{40, 40, 100, 100}, TRect{60, 60, 70, 65}, TRect{280, 190, 320, 230},
                           TRect{0, 0, 120, 110}}) {
    Undo.ReadPixelData(area, kept);
    const TPaintCoreBuffer fresh = Undo.ReadPixelData(area);
    ASSERT_EQ(kept.Width(), fresh.Width());
    ASSERT_EQ(kept.Height(), fresh.Height());
    ASSERT_EQ(kept.Format(), fresh.Format());
    EXPECT_EQ(bytes(kept), bytes(fresh));
  }
  Undo.ReadPixelData({5, 5, 5, 9}, kept);
  EXPECT_TRUE(kept.IsEmpty());
  Stop();
}

// The buffer's memory is reused as it is, so whatever lies outside the layer must be cleared
// by the read itself, on every side and across tile edges, with saved and unsaved tiles.
TEST_F(PaintCoreUndoTest, ReadPixelDataClearsWhatLiesOutsideTheLayer) {
  NewDocument(300, 200);
  TPixelLayer* layer = AddPixel(300, 200);
  Fill(layer->Pixel(), {0, 0, 300, 200}, 7);
  Start(Settings());
  Dab({250, 150, 300, 200}, 100);
  TPaintCoreBuffer kept;
  for (const TRect area : {TRect{-10, -20, 310, 215}, TRect{-5, 60, 70, 140}, TRect{230, -3, 305, 70},
                           TRect{100, 180, 180, 230}, TRect{-30, -30, -2, 40}, TRect{290, 190, 340, 250}}) {
    SCOPED_TRACE(testing::Message() << area.Left << "," << area.Top << "," << area.Right << "," << area.Bottom);
    Undo.ReadPixelData(area, kept);
    kept.Fill(0xAB);
    Undo.ReadPixelData(area, kept);
    ASSERT_EQ(kept.Width(), area.Width());
    ASSERT_EQ(kept.Height(), area.Height());
    int32_t wrong = 0;
    for (int32_t y = area.Top; y < area.Bottom; ++y)
      for (int32_t x = area.Left; x < area.Right; ++x) {
        const bool inside = x >= 0 && y >= 0 && x < 300 && y < 200;
        const uint8_t* p = kept.Pixel(x - area.Left, y - area.Top);
        for (int32_t b = 0; b < 4; ++b) wrong += p[b] != (inside ? 7 : 0);
      }
    EXPECT_EQ(wrong, 0);
  }
  Stop();
}

// A layer of noise, and what a read of the stroke-start pixels must answer for an area of it.
class PaintCoreUndoNoiseTest : public PaintCoreUndoTest {
protected:
  static constexpr int32_t NoiseWidth = 300, NoiseHeight = 200;
  TPixelLayer* NoiseLayer() {
    NewDocument(NoiseWidth, NoiseHeight);
    TPixelLayer* layer = AddPixel(NoiseWidth, NoiseHeight);
    Noise.resize(std::size_t(NoiseWidth) * NoiseHeight * 4);
    uint32_t seed = 31;
    for (uint8_t& b : Noise) b = uint8_t((seed = seed * 1664525u + 1013904223u) >> 24);
    layer->Pixel().TileManager()->WriteTileData(0, 0, NoiseWidth - 1, NoiseHeight - 1, Noise.data(), NoiseWidth * 4);
    return layer;
  }
  std::vector<uint8_t> Expected(const TRect& area) const {
    std::vector<uint8_t> bytes;
    for (int32_t y = area.Top; y < area.Bottom; ++y)
      for (int32_t x = area.Left; x < area.Right; ++x)
        for (int32_t b = 0; b < 4; ++b)
          bytes.push_back(x >= 0 && y >= 0 && x < NoiseWidth && y < NoiseHeight
                              ? Noise[(std::size_t(y) * NoiseWidth + std::size_t(x)) * 4 + std::size_t(b)]
                              : 0);
    return bytes;
  }
  // Areas of 1 to 90 pixels a side all over the layer and past its edges.
  TRect NextArea() {
    const auto next = [this](uint32_t n) { return ((Seed = Seed * 1664525u + 1013904223u) >> 8) % n; };
    const auto w = int32_t(1 + next(90)), h = int32_t(1 + next(90));
    const int32_t x = int32_t(next(NoiseWidth + 40)) - 20, y = int32_t(next(NoiseHeight + 40)) - 20;
    return {x, y, x + w, y + h};
  }
  static std::vector<uint8_t> Bytes(const TPaintCoreBuffer& b) { return {b.Data(), b.Data() + b.Size()}; }

  std::vector<uint8_t> Noise;
  uint32_t Seed = 5;
};

// The stroke thread reads through the tiles it kept from its last reads, another thread locks
// every tile: both see the pixels from before the stroke, whichever tiles the dabs in between
// saved and wrote, recorded or not.
TEST_F(PaintCoreUndoNoiseTest, ReadsThroughKeptTilesMatchLockedReads) {
  for (const bool undo : {true, false}) {
    SCOPED_TRACE(undo);
    NoiseLayer();
    Start(Settings(undo ? TPaintCorePaintSettingsOptions{TPaintCorePaintSettingsOption::Undo}
                        : TPaintCorePaintSettingsOptions{}));
    TPaintCoreBuffer kept;
    for (int32_t dab = 0; dab < 150; ++dab) {
      const TRect area = NextArea();
      Undo.ReadPixelData(area, kept);
      TPaintCoreBuffer locked;
      std::thread([&] { locked = Undo.ReadPixelData(area); }).join();
      ASSERT_EQ(Bytes(kept), Expected(area)) << dab;
      ASSERT_EQ(Bytes(locked), Expected(area)) << dab;
      const TRect painted = IntersectRect(NextArea(), {0, 0, NoiseWidth, NoiseHeight});
      if (!painted.IsEmpty()) Dab(painted, uint8_t(dab));
    }
    Stop();
  }
}

// Dabs in a row on the tiles the dab before saved, on one of the tiles a dab across a tile
// corner saved, and dabs that reach one tile further, on either side and past the layer's
// edges: every tile is saved before its first write.
TEST_F(PaintCoreUndoNoiseTest, DabsOnTheTilesBeforeAndOneTileFurtherReadTheStartPixels) {
  NoiseLayer();
  Start(Settings());
  const TRect dabs[] = {
      {10, 10, 20, 20},     {30, 30, 40, 40},     {50, 50, 64, 64},   {60, 60, 70, 70},  {54, 54, 65, 60},
      {62, 62, 72, 72},     {5, 70, 12, 76},      {66, 5, 70, 9},     {70, 127, 80, 129}, {70, 120, 80, 128},
      {-5, 150, 3, 160},    {-9, 150, 4, 158},    {250, 190, 310, 210}, {256, 185, 320, 205},
      {190, 10, 192, 12},   {191, 10, 193, 12},
  };
  const TRect whole{0, 0, NoiseWidth, NoiseHeight};
  TPaintCoreBuffer kept;
  uint8_t value = 1;
  for (const TRect& dab : dabs) {
    SCOPED_TRACE(testing::Message() << dab.Left << "," << dab.Top << "," << dab.Right << "," << dab.Bottom);
    Undo.Update(dab);
    Fill(PaintData.Layer()->Pixel(), IntersectRect(dab, whole), value++);
    Undo.ReadPixelData(whole, kept);
    ASSERT_EQ(Bytes(kept), Expected(whole));
  }
  Stop();
}

// Bands of a dab read the stroke-start pixels on the pool's threads while the stroke thread
// reads through its kept tiles, between dabs that save and write tiles.
class PaintCoreUndoReadsStress : public PaintCoreUndoNoiseTest {};

TEST_F(PaintCoreUndoReadsStress, ThreadsReadBesideTheStrokeThread) {
  NoiseLayer();
  Start(Settings());
  constexpr int32_t Readers = 3;
  for (int32_t dab = 0; dab < 40; ++dab) {
    const TRect painted = IntersectRect(NextArea(), {0, 0, NoiseWidth, NoiseHeight});
    if (!painted.IsEmpty()) Dab(painted, uint8_t(dab));
    std::vector<TRect> areas;
    for (int32_t i = 0; i <= Readers * 4; ++i) areas.push_back(NextArea());
    std::vector<int32_t> wrong(Readers + 1, 0);
    const auto read = [&](int32_t reader) {
      TPaintCoreBuffer buffer;
      for (std::size_t i = std::size_t(reader); i < areas.size(); i += Readers + 1) {
        Undo.ReadPixelData(areas[i], buffer);
        wrong[std::size_t(reader)] += Bytes(buffer) != Expected(areas[i]);
      }
    };
    std::vector<std::thread> threads;
    for (int32_t reader = 1; reader <= Readers; ++reader) threads.emplace_back(read, reader);
    read(0);
    for (std::thread& t : threads) t.join();
    ASSERT_EQ(wrong, std::vector<int32_t>(Readers + 1, 0)) << dab;
  }
  Stop();
}

TEST_F(PaintCoreUndoTest, DepthStrokeOnALayerWithoutImpastoRecordsImpasto) {
  NewDocument(300, 200);
  TPixelLayer* layer = AddPixel(300, 200);
  LayerID = layer->ID();
  TPaintCorePaintSettings settings = Settings();
  settings.BrushSettings.Impasto_DrawTo = TPaintCoreImpastoDrawTo::ColorAndDepth;
  std::vector<TRect> repaints;
  settings.RepaintDocument = [&](TPaintCorePaintSettingsRepaintAxis axis, TRect& area) {
    EXPECT_EQ(axis, 255);
    repaints.push_back(area);
  };
  const int32_t entries = Doc->History().EntryCount();
  Start(settings);
  EXPECT_TRUE(layer->HasImpasto());
  EXPECT_EQ(repaints, (std::vector<TRect>{{0, 0, 300, 200}}));
  ASSERT_NE(Undo.ImpastoTiles(), nullptr);
  Undo.Update({0, 0, 10, 10});
  Stop();
  ASSERT_EQ(Doc->History().EntryCount(), entries + 1);
  EXPECT_NE(PushedPixels(entries, TPixelDataItemContent::Impasto), nullptr);
}

TEST_F(PaintCoreUndoTest, AHistoryThatRefusesLeavesTheStrokeUnrecorded) {
  NewDocument(300, 200);
  AddPixel(300, 200);
  const int32_t entries = Doc->History().EntryCount();
  ASSERT_NE(Doc->History().BeginAdd(QStringLiteral("Open"), THistoryEntryKind::Default), nullptr);
  Start(Settings());
  Dab({0, 0, 10, 10}, 1);
  Stop();
  Doc->History().EndAdd();
  EXPECT_EQ(Doc->History().EntryCount(), entries + 1);
}

}  // namespace
