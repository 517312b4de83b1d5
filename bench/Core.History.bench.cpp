// Undo and redo of 40 small strokes (1 to 3 tiles each) on one RGBA8 layer: the history,
// whose records share the layer's tiles, against an undo that deep-copies the same tiles
// before and after each stroke. Run on a 1000 x 1000 and an 8000 x 8000 layer: the history's
// cost follows the tiles painted, not the layer's area. The counters give the memory each
// entry holds: pixel and bookkeeping bytes from the tile cache, or the copies' bytes. Redo
// from the first entry in one step compares with the copies' 40 redo steps.

#include "bench/ZTK.BenchEngine.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.History.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/tiles/ZTK.TileCache.h"
#include "engine/tiles/ZTK.TileManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int EntryCount = 40;

struct TStroke {
  TRect Area;
  uint8_t Value = 0;
};

// 40 strokes of 1, 2 or 3 tiles at seeded places.
std::vector<TStroke> Strokes(int32_t size) {
  std::mt19937 random(40);
  std::vector<TStroke> strokes;
  for (int i = 0; i < EntryCount; ++i) {
    const int32_t tiles = 1 + i % 3;
    const int32_t x = int32_t(random() % uint32_t(size / ZTKTileSize - 3)) * ZTKTileSize;
    const int32_t y = int32_t(random() % uint32_t(size / ZTKTileSize - 1)) * ZTKTileSize;
    strokes.push_back({{x + 8, y + 8, x + (tiles - 1) * ZTKTileSize + 56, y + 56}, uint8_t(1 + i)});
  }
  return strokes;
}

void Paint(TZTKBitmap& bitmap, const TRect& area, uint8_t value) {
  std::vector<uint8_t> data(size_t(area.Width()) * area.Height() * 4, value);
  bitmap.TileManager()->WriteTileData(area.Left, area.Top, area.Right - 1, area.Bottom - 1, data.data(),
                                      area.Width() * 4);
}

// The bytes the tile cache holds: pixels plus slot tables and tile records.
int64_t CacheBytes() {
  TZTKTileCache& cache = *BenchEngine().Cache();
  return cache.CurrentSize() + cache.LockedMemory();
}

// The engine comes up before the first document.
struct TEngineReady {
  TEngineReady() { BenchEngine(); }
};

struct TDocument : TEngineReady {
  explicit TDocument(int32_t size)
      : Doc(QString(), size, size, 72, TZTKColorMode::RGB8, QStringLiteral("New"), EntryCount + 1, false, QString()) {
    Doc.Layer().NewPixel({}, size, size, TZTKColorFormat::RGBA8, {}, 100, {}, TZTKBlendMode::Blend, false, -1);
    Layer = Doc.Layer().Active();
  }
  TDocumentData Doc;
  TPixelLayer* Layer = nullptr;
};

// The history, recording as the painting engine does: the tiles about to be painted.
struct THistoryUndo : TDocument {
  explicit THistoryUndo(int32_t size) : TDocument(size) {
    TZTKBitmap& bitmap = Layer->Pixel();
    const int64_t before = CacheBytes();
    for (const TStroke& stroke : Strokes(size)) {
      THistoryItem* item = Doc.History().BeginAdd(QStringLiteral("Brush"), THistoryEntryKind::BrushTool);
      auto touched = std::make_shared<TZTKTileManager>(size, size, TZTKColorFormat::RGBA8, TZTKTileSlots::Empty);
      const TRect& a = stroke.Area;
      touched->MapTiles(*bitmap.TileManager(), a.Left, a.Top, a.Right, a.Bottom, false);
      item->PixelLayerData().Push(Layer->ID(), touched, TPixelDataItemContent::Pixel, a);
      Paint(bitmap, a, stroke.Value);
      Doc.History().EndAdd();
    }
    BytesPerEntry = double(CacheBytes() - before) / EntryCount;
  }
  double BytesPerEntry = 0;
};

// The comparison: each entry keeps copies of its tiles' pixels from before and after.
struct TCopyUndo : TDocument {
  struct TEntry {
    TRect Area;
    std::vector<uint8_t> Before, After;
  };

  explicit TCopyUndo(int32_t size) : TDocument(size) {
    for (const TStroke& stroke : Strokes(size)) {
      TEntry entry{TileArea(stroke.Area), {}, {}};
      entry.Before = Read(entry.Area);
      Paint(Layer->Pixel(), stroke.Area, stroke.Value);
      entry.After = Read(entry.Area);
      Bytes += int64_t(entry.Before.size() + entry.After.size());
      Entries.push_back(std::move(entry));
    }
    Index = EntryCount;
  }
  static TRect TileArea(const TRect& a) {
    const auto down = [](int32_t v) { return v / ZTKTileSize * ZTKTileSize; };
    return {down(a.Left), down(a.Top), down(a.Right - 1) + ZTKTileSize, down(a.Bottom - 1) + ZTKTileSize};
  }
  std::vector<uint8_t> Read(const TRect& a) {
    std::vector<uint8_t> data(size_t(a.Width()) * a.Height() * 4);
    Layer->Pixel().TileManager()->ReadTileData(a.Left, a.Top, a.Right - 1, a.Bottom - 1, data.data(), a.Width() * 4);
    return data;
  }
  void Write(const TRect& a, const std::vector<uint8_t>& data) {
    Layer->Pixel().TileManager()->WriteTileData(a.Left, a.Top, a.Right - 1, a.Bottom - 1, data.data(),
                                                a.Width() * 4);
  }
  void StepBack() {
    --Index;
    Write(Entries[size_t(Index)].Area, Entries[size_t(Index)].Before);
  }
  void StepForward() {
    Write(Entries[size_t(Index)].Area, Entries[size_t(Index)].After);
    ++Index;
  }

  std::vector<TEntry> Entries;
  int Index = 0;
  int64_t Bytes = 0;
};

void BM_HistoryStepBack(benchmark::State& state) {
  THistoryUndo undo(int32_t(state.range(0)));
  THistoryItemRestoreOptions options;
  for (auto _ : state) {
    while (undo.Doc.History().StepBack(options)) {
    }
    state.PauseTiming();
    undo.Doc.History().Step(EntryCount, options);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * EntryCount);
  state.counters["bytes_per_entry"] = undo.BytesPerEntry;
}

void BM_CopyStepBack(benchmark::State& state) {
  TCopyUndo undo(int32_t(state.range(0)));
  for (auto _ : state) {
    while (undo.Index > 0) undo.StepBack();
    state.PauseTiming();
    while (undo.Index < EntryCount) undo.StepForward();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * EntryCount);
  state.counters["bytes_per_entry"] = double(undo.Bytes) / EntryCount;
}

void BM_HistoryStepForward(benchmark::State& state) {
  THistoryUndo undo(int32_t(state.range(0)));
  THistoryItemRestoreOptions options;
  for (auto _ : state) {
    state.PauseTiming();
    undo.Doc.History().Step(0, options);
    state.ResumeTiming();
    while (undo.Doc.History().StepForward(options)) {
    }
  }
  state.SetItemsProcessed(state.iterations() * EntryCount);
}

void BM_CopyStepForward(benchmark::State& state) {
  TCopyUndo undo(int32_t(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    while (undo.Index > 0) undo.StepBack();
    state.ResumeTiming();
    while (undo.Index < EntryCount) undo.StepForward();
  }
  state.SetItemsProcessed(state.iterations() * EntryCount);
}

void BM_HistoryRedoFromTheFirstEntry(benchmark::State& state) {
  THistoryUndo undo(int32_t(state.range(0)));
  THistoryItemRestoreOptions options;
  for (auto _ : state) {
    state.PauseTiming();
    undo.Doc.History().Step(0, options);
    state.ResumeTiming();
    undo.Doc.History().Step(EntryCount, options);
  }
  state.SetItemsProcessed(state.iterations() * EntryCount);
}

}  // namespace

BENCHMARK(BM_HistoryStepBack)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyStepBack)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HistoryStepForward)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyStepForward)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HistoryRedoFromTheFirstEntry)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond);
