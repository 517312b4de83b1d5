// What the pixel blocks cost a plug-in on an 8192 x 8192 RGBA8 layer, each against memcpy of
// the same pixels in this program: the area iterator with a callback that only takes the
// clip and with one that inverts it, on one thread and on all, against the bitmap iterator
// doing the same and against a bare walk by clips over plain memory, whose own speed-up is
// the most that threads gain on this machine; the data access block's GetRow and SetRow over
// every row; pixel fetchers reading inside one tile, at random places and for a 3 x 3 box
// blur; and Buffer8To16 against a plain table loop. The walks of the area iterator and the
// row copies also run their comparisons beside them in every iteration and print the ratios
// (speed_to_..., speedup), which a machine loaded by other programs disturbs far less than
// the times of separate benchmarks; the row copies also against the same walk straight
// through the tiles.

#include "bench/ZTK.BenchEngine.h"
#include "core/bitmap/Core.Bitmap.Iterator.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/base/ZTK.Executor.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "plugins/Velmira.PluginHost.Session.h"
#include "plugins/Velmira.PluginHost.Undo.h"
#include "plugins/blocks/Velmira.PluginHost.AreaIteratorBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.AreaIteratorBlock.h"
#include "plugins/blocks/Velmira.PluginHost.ConvertBlock.h"
#include "plugins/blocks/Velmira.PluginHost.DataAccessBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.DataAccessBlock.h"
#include "plugins/blocks/Velmira.PluginHost.DocumentBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.Handles.h"
#include "plugins/blocks/Velmira.PluginHost.LayerBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.LayerBlock.h"
#include "plugins/blocks/Velmira.PluginHost.PixelFetcherBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.PixelFetcherBlock.h"

#include <benchmark/benchmark.h>

#pragma push_macro("emit")
#undef emit
#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>
#pragma pop_macro("emit")

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <time.h>

namespace {

constexpr int32_t Side = 8192;
constexpr int64_t LayerBytes = int64_t(Side) * Side * 4;

class TBenchCheck : public ICheck {
public:
  bool IsMemoryOk(TCheckMemory, int64_t) override { return true; }
  bool IsSizeOk(int32_t width, int32_t height) override { return width > 0 && height > 0; }
};

// A document with one 8192 x 8192 RGBA8 layer in a running call without undo, and the blocks.
struct TBenchCall {
  std::unique_ptr<TDocumentData> Data;
  std::shared_ptr<TBenchCheck> Check = std::make_shared<TBenchCheck>();
  std::shared_ptr<TPluginHostSession> Session = std::make_shared<TPluginHostSession>();
  std::shared_ptr<TPluginHostUndo> Undo = std::make_shared<TPluginHostUndo>(Session);
  std::shared_ptr<TPluginHostHandles> Handles = std::make_shared<TPluginHostHandles>();
  std::shared_ptr<TPluginDocumentBlockHelper> DocumentHelper;
  std::shared_ptr<TPluginLayerBlockHelper> LayerHelper;
  std::shared_ptr<TPluginDataAccessBlockHelper> DataHelper;
  std::shared_ptr<TPixelFetcherBlockHelper> FetcherHelper = std::make_shared<TPixelFetcherBlockHelper>();
  std::shared_ptr<TPluginAreaIteratorBlockHelper> IteratorHelper;
  std::shared_ptr<TPluginHostDataAccessBlockFactory> DataBlock;
  std::shared_ptr<TPluginHostPixelFetcherBlockFactory> FetcherBlock;
  std::shared_ptr<TPluginAreaIteratorBlockFactory> IteratorBlock;
  std::shared_ptr<TPluginConvertBlockFactory> ConvertBlock;

  TBenchCall() {
    LargeBenchEngine();
    Data = std::make_unique<TDocumentData>(QStringLiteral("bench"), Side, Side, 72, TZTKColorMode::RGB8, false,
                                           QStringLiteral("Velmira"));
    Data->Layer().NewPixel(QStringLiteral("L"), Side, Side, TZTKColorFormat::RGBA8, TColorRGBA8{}, 100,
                           TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
    TZTKBitmapHelper(Data->Layer().GetLayer(0)->Pixel()).Clear(TColorRGBA8{10, 20, 30, 255});
    DocumentHelper = std::make_shared<TPluginDocumentBlockHelper>(nullptr, nullptr, Check, Handles);
    LayerHelper = std::make_shared<TPluginLayerBlockHelper>(nullptr, Undo, Session, Handles);
    DataHelper = std::make_shared<TPluginDataAccessBlockHelper>(Undo, Session, Check, LayerHelper);
    IteratorHelper =
        std::make_shared<TPluginAreaIteratorBlockHelper>(Undo, Session, nullptr, nullptr, Check, DataHelper);
    DataBlock = std::make_shared<TPluginHostDataAccessBlockFactory>(Undo, DataHelper, DocumentHelper, LayerHelper,
                                                                    nullptr);
    FetcherBlock = std::make_shared<TPluginHostPixelFetcherBlockFactory>(FetcherHelper, DataHelper);
    IteratorBlock = std::make_shared<TPluginAreaIteratorBlockFactory>(IteratorHelper, LayerHelper);
    ConvertBlock = std::make_shared<TPluginConvertBlockFactory>(nullptr);
    Session->Setup(TPluginHostCall{"bench", {}, {}, {}, {}, Data.get()});
    Handles->AddCallDocument(Data.get());
  }

  TZTKBitmap& Pixels() { return Data->Layer().GetLayer(0)->Pixel(); }
  // A layer handle as the layer block issues them.
  pPluginLayerObject Layer() {
    return Handles->AddLayer(TPluginHostLayerBlockFactory::Prototype(), Data->Layer().GetLayer(0), Data.get());
  }
  pPluginDataObject LayerData() { return DataBlock->Block().GetLayerData(Layer(), 0); }
};

TBenchCall& Call() {
  static TBenchCall call;
  return call;
}

void Count(benchmark::State& state, int64_t bytes) {
  state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
}

template <class TWork>
double Milliseconds(TWork work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The elapsed time of a run of work, and the processor time of the calling thread.
struct TRunTime {
  double Milliseconds = 0, ThreadCpuMilliseconds = 0;
};

double ThreadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void AddRun(TRunTime& total, const std::function<void()>& work) {
  const double cpu = ThreadCpuMilliseconds();
  total.Milliseconds += Milliseconds(work);
  total.ThreadCpuMilliseconds += ThreadCpuMilliseconds() - cpu;
}

// Runs the timed work once per iteration and each comparison beside it, untimed, and sets
// each comparison's counter to its time ÷ the work's: the work's speed as a multiple of the
// comparison's, from runs side by side under the same load. Work on the calling thread alone
// also gets the ratio of processor times (counter_cpu), which other programs on the machine
// disturb less than the elapsed ones.
struct TComparison {
  const char* Counter;
  std::function<void()> Work;
};

void RunCompared(benchmark::State& state, const std::function<void()>& work,
                 const std::vector<TComparison>& comparisons, bool oneThread) {
  TRunTime ours;
  std::vector<TRunTime> theirs(comparisons.size());
  // Once untimed, so that no comparison is charged for making its memory.
  for (const TComparison& comparison : comparisons)
    comparison.Work();
  for (auto _ : state) {
    state.PauseTiming();
    for (std::size_t i = 0; i < comparisons.size(); ++i)
      AddRun(theirs[i], comparisons[i].Work);
    state.ResumeTiming();
    AddRun(ours, work);
  }
  for (std::size_t i = 0; i < comparisons.size(); ++i) {
    const std::string counter = comparisons[i].Counter;
    state.counters[counter] = theirs[i].Milliseconds / ours.Milliseconds;
    if (oneThread)
      state.counters[counter + "_cpu"] = theirs[i].ThreadCpuMilliseconds / ours.ThreadCpuMilliseconds;
  }
}

// memcpy of a layer's bytes between two buffers of its size, made on first use.
void CopyLayerBytes() {
  static std::vector<uint8_t> from(LayerBytes, 1), to(LayerBytes);
  std::memcpy(to.data(), from.data(), to.size());
  benchmark::DoNotOptimize(to.data());
}

// ---- The comparison ----

void BM_Memcpy_Layer(benchmark::State& state) {
  CopyLayerBytes();
  for (auto _ : state)
    CopyLayerBytes();
  Count(state, LayerBytes);
}
BENCHMARK(BM_Memcpy_Layer)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- Area iterator against the bitmap iterator ----

void TakeClip(TPluginRect, uint8_t* b, int32_t, void*) {
  benchmark::DoNotOptimize(b);
}

void InvertClip(TPluginRect r, uint8_t* b, int32_t, void*) {
  const std::size_t bytes = std::size_t(r.X2 - r.X1) * std::size_t(r.Y2 - r.Y1) * 4;
  for (std::size_t i = 0; i < bytes; ++i)
    b[i] = uint8_t(255 - b[i]);
}

// One walk of the area iterator over the whole layer, on all threads or on one.
std::function<void()> AreaWalk(TIteratorFunction func, bool parallel) {
  TBenchCall& call = Call();
  pPluginLayerObject layer = call.Layer();
  const uint32_t options = PLUGIN_ITERATE_COLOR | PLUGIN_ITERATE_NO_UNDO | PLUGIN_ITERATE_NO_PROGRESS |
                           (parallel ? PLUGIN_ITERATE_PARALLEL : 0);
  return [&call, layer, options, func] {
    benchmark::DoNotOptimize(call.IteratorBlock->Block().ProcessNoSel(layer, options, func, nullptr));
  };
}

// The same work through the bitmap iterator.
std::function<void()> BitmapWalk(TIteratorFunction func, bool parallel) {
  TZTKBitmap& pixels = Call().Pixels();
  const TZTKParallelMode mode = parallel ? TZTKParallelMode::MultiThreaded : TZTKParallelMode::SingleThreaded;
  const TBitmapIteratorProcedure proc = [func](const TRect& r, TZTKBuffer& buffer) {
    func(TPluginRect{r.Left, r.Top, r.Right, r.Bottom}, buffer.Bits(), 3, nullptr);
  };
  return [&pixels, mode, proc] {
    benchmark::DoNotOptimize(TBitmapIterator::Process(pixels, pixels, pixels.BoundsRect(), mode,
                                                      {TBitmapIteratorProcessMode::Read,
                                                       TBitmapIteratorProcessMode::Write},
                                                      proc));
  };
}

// The ceiling of a walk by clips: plain memory of the layer's size cut into 64 x 64 tiles, one
// after another, each clip of 128 x 128 pixels copied out of its tiles into a buffer of the
// thread's, handed to the callback and copied back, with oneTBB's parallel_for over the clips
// on one thread or on the engine's pool. No tile records, locks or host code in between.
class TBareTiles {
public:
  static constexpr int32_t Tile = 64, Clip = 128, Columns = Side / Tile;
  static constexpr std::size_t TileBytes = std::size_t(Tile) * Tile * 4;

  static TBareTiles& Instance() {
    static TBareTiles tiles;
    return tiles;
  }

  void Walk(TIteratorFunction func, tbb::task_arena& arena) {
    const int epoch = ++FEpoch;
    std::atomic<int> threads{0};
    arena.execute([&] {
      tbb::parallel_for(tbb::blocked_range<int32_t>(0, (Side / Clip) * (Side / Clip)),
                        [&](const tbb::blocked_range<int32_t>& clips) {
                          thread_local int seen = 0;
                          if (seen != epoch) {
                            seen = epoch;
                            threads.fetch_add(1, std::memory_order_relaxed);
                          }
                          for (int32_t c = clips.begin(); c < clips.end(); ++c)
                            WalkClip(func, c);
                        });
    });
    FMostThreads = std::max(FMostThreads, threads.load());
  }
  // The most threads that ran clips of one walk.
  int MostThreads() const { return FMostThreads; }

private:
  TBareTiles() : FPixels(std::size_t(LayerBytes), 10) {}

  void WalkClip(TIteratorFunction func, int32_t clip) {
    thread_local std::vector<uint8_t> buffer(std::size_t(Clip) * Clip * 4);
    const int32_t x = clip % (Side / Clip) * Clip, y = clip / (Side / Clip) * Clip;
    Copy(x, y, buffer.data(), true);
    func(TPluginRect{x, y, x + Clip, y + Clip}, buffer.data(), 3, nullptr);
    Copy(x, y, buffer.data(), false);
  }

  // Row by row through the library's memcpy, as the tiles are copied: a size known here
  // would let the compiler copy the rows inline, which the tiles' copies cannot.
  void Copy(int32_t x, int32_t y, uint8_t* buffer, bool out) {
    constexpr std::size_t BufferRow = std::size_t(Clip) * 4;
    std::size_t row = std::size_t(Tile) * 4;
    benchmark::DoNotOptimize(row);
    for (int32_t ty = 0; ty < Clip / Tile; ++ty)
      for (int32_t tx = 0; tx < Clip / Tile; ++tx) {
        uint8_t* tile = FPixels.data() + std::size_t((y / Tile + ty) * Columns + x / Tile + tx) * TileBytes;
        uint8_t* at = buffer + std::size_t(ty) * Tile * BufferRow + std::size_t(tx) * row;
        for (int32_t line = 0; line < Tile; ++line, tile += row, at += BufferRow)
          out ? std::memcpy(at, tile, row) : std::memcpy(tile, at, row);
      }
  }

  std::vector<uint8_t> FPixels;
  int FEpoch = 0;
  int FMostThreads = 0;
};

tbb::task_arena& OneThreadArena() {
  static tbb::task_arena arena(1);
  return arena;
}

std::function<void()> BareWalk(TIteratorFunction func, bool parallel) {
  return [func, parallel] {
    TBareTiles::Instance().Walk(func, parallel ? ZTKThreadPool() : OneThreadArena());
  };
}

// The bare walk on all threads, beside the same on one (its speed-up, the most a walk by
// clips gains from the threads on this machine) and memcpy; threads counts those that ran
// clips, which a process limited to fewer processors than the pool's slots keeps below them.
void BareClips(benchmark::State& state, TIteratorFunction func) {
  RunCompared(state, BareWalk(func, true), {{"speedup", BareWalk(func, false)}, {"speed_to_memcpy", &CopyLayerBytes}},
              false);
  state.counters["threads"] = TBareTiles::Instance().MostThreads();
  Count(state, LayerBytes);
}

// Beside each walk: the bitmap iterator doing the same, the bare walk by clips, memcpy of the
// layer's bytes and, for the walk on all threads, the walk on one (its speed-up).
void AreaIterator(benchmark::State& state, TIteratorFunction func) {
  const bool parallel = state.range(0) != 0;
  std::vector<TComparison> comparisons{{"speed_to_bitmap_iterator", BitmapWalk(func, parallel)},
                                       {"speed_to_bare_clips", BareWalk(func, parallel)},
                                       {"speed_to_memcpy", &CopyLayerBytes}};
  if (parallel)
    comparisons.push_back({"speedup", AreaWalk(func, false)});
  RunCompared(state, AreaWalk(func, parallel), comparisons, !parallel);
  Count(state, LayerBytes);
}

void BitmapIterator(benchmark::State& state, TIteratorFunction func) {
  const std::function<void()> walk = BitmapWalk(func, state.range(0) != 0);
  for (auto _ : state)
    walk();
  Count(state, LayerBytes);
}

void BM_BareClips_Copy(benchmark::State& state) { BareClips(state, &TakeClip); }
void BM_BareClips_Invert(benchmark::State& state) { BareClips(state, &InvertClip); }
void BM_AreaIterator_Copy(benchmark::State& state) { AreaIterator(state, &TakeClip); }
void BM_BitmapIterator_Copy(benchmark::State& state) { BitmapIterator(state, &TakeClip); }
void BM_AreaIterator_Invert(benchmark::State& state) { AreaIterator(state, &InvertClip); }
void BM_BitmapIterator_Invert(benchmark::State& state) { BitmapIterator(state, &InvertClip); }
// Invert as a plug-in runs it: the layer recorded for undo first, so that every tile the walk
// writes is shared with the record. Beside it, the same walk without undo.
void BM_AreaIterator_InvertUndo(benchmark::State& state) {
  TBenchCall& call = Call();
  pPluginLayerObject layer = call.Layer();
  const uint32_t options = PLUGIN_ITERATE_COLOR | PLUGIN_ITERATE_NO_PROGRESS |
                           (state.range(0) ? PLUGIN_ITERATE_PARALLEL : 0);
  double ours = 0, plain = 0;
  for (auto _ : state) {
    state.PauseTiming();
    plain += Milliseconds(AreaWalk(&InvertClip, state.range(0) != 0));
    call.Session->Setup(
        TPluginHostCall{"bench", {}, {}, {}, {TPluginHostApplyOption::CreateUndo}, call.Data.get()});
    call.Undo->BeginAdd(call.Data.get());
    state.ResumeTiming();
    ours += Milliseconds([&] {
      benchmark::DoNotOptimize(call.IteratorBlock->Block().ProcessNoSel(layer, options, &InvertClip, nullptr));
    });
    state.PauseTiming();
    call.Undo->BeginEnd(false);
    call.Session->Setup(TPluginHostCall{"bench", {}, {}, {}, {}, call.Data.get()});
    state.ResumeTiming();
  }
  state.counters["time_to_walk_without_undo"] = ours / plain;
  Count(state, LayerBytes);
}

BENCHMARK(BM_BareClips_Copy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareClips_Invert)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AreaIterator_Copy)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AreaIterator_InvertUndo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BitmapIterator_Copy)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AreaIterator_Invert)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BitmapIterator_Invert)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- Data access ----

// The bound the tiled layout sets to a walk row by row: each row's run of every tile of its
// band copied out and back straight through the tiles, taken once per band, with the next
// row of each tile asked for ahead as the data object does. No host code in between.
void PlainTiledRows() {
  TZTKTileManager& tiles = *Call().Pixels().TileManager();
  static std::vector<uint8_t> row(std::size_t(Side) * 4);
  std::vector<std::optional<TZTKTileLock>> band(std::size_t(tiles.NrTileCols()));
  for (int32_t y = 0; y < Side; ++y) {
    const std::ptrdiff_t rowInTile = y & (ZTKTileSize - 1);
    if (rowInTile == 0)
      for (int32_t col = 0; col < tiles.NrTileCols(); ++col) {
        band[std::size_t(col)].reset();
        band[std::size_t(col)].emplace(tiles, (y >> ZTKTileShift) * tiles.NrTileCols() + col,
                                       TZTKGetTileOptions{TZTKGetTileOption::Write});
      }
    for (int32_t col = 0; col < tiles.NrTileCols(); ++col) {
      const uint8_t* pixels = band[std::size_t(col)]->Tile()->Data + rowInTile * ZTKTileSize * 4;
      if (rowInTile + 1 < ZTKTileSize)
        for (int line = 0; line < ZTKTileSize * 4; line += 64)
          __builtin_prefetch(pixels + ZTKTileSize * 4 + line);
      std::memcpy(&row[std::size_t(col) * ZTKTileSize * 4], pixels, ZTKTileSize * 4);
    }
    for (int32_t col = 0; col < tiles.NrTileCols(); ++col)
      std::memcpy(band[std::size_t(col)]->Tile()->Data + rowInTile * ZTKTileSize * 4,
                  &row[std::size_t(col) * ZTKTileSize * 4], ZTKTileSize * 4);
  }
}

void BM_DataAccess_GetRowSetRow(benchmark::State& state) {
  TBenchCall& call = Call();
  pPluginDataObject data = call.LayerData();
  std::vector<uint8_t> row(std::size_t(Side) * 4);
  RunCompared(
      state,
      [&] {
        for (int32_t y = 0; y < Side; ++y) {
          data->GetRow(data, y, row.data());
          data->SetRow(data, y, row.data());
        }
      },
      {{"speed_to_memcpy", &CopyLayerBytes}, {"speed_to_plain_tiled_rows", &PlainTiledRows}}, true);
  Count(state, LayerBytes);
}
BENCHMARK(BM_DataAccess_GetRowSetRow)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- Pixel fetcher ----

void BM_Fetcher_InTile(benchmark::State& state) {
  TBenchCall& call = Call();
  pPluginPixelFetcherObject fetcher = call.FetcherBlock->Block().CreateNew(call.LayerData(), PLUGIN_TRUE);
  uint8_t pixel[4];
  int32_t n = 0;
  for (auto _ : state) {
    fetcher->GetPixel(fetcher, n & 63, (n >> 6) & 63, pixel);
    benchmark::DoNotOptimize(pixel);
    ++n;
  }
  state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_Fetcher_InTile);

void BM_Fetcher_Random(benchmark::State& state) {
  TBenchCall& call = Call();
  pPluginPixelFetcherObject fetcher = call.FetcherBlock->Block().CreateNew(call.LayerData(), PLUGIN_TRUE);
  std::mt19937 random(7);
  std::vector<int32_t> places(1 << 16);
  for (int32_t& place : places)
    place = int32_t(random() % Side);
  uint8_t pixel[4];
  std::size_t n = 0;
  for (auto _ : state) {
    fetcher->GetPixel(fetcher, places[n & 0xFFFF], places[(n + 1) & 0xFFFF], pixel);
    benchmark::DoNotOptimize(pixel);
    ++n;
  }
  state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_Fetcher_Random);

// A 3 x 3 box blur of a 512 x 512 area through a reading and a writing fetcher.
void BM_Fetcher_BoxBlur512(benchmark::State& state) {
  TBenchCall& call = Call();
  pPluginDataObject data = call.LayerData();
  pPluginPixelFetcherObject reader = call.FetcherBlock->Block().CreateNew(data, PLUGIN_TRUE);
  pPluginPixelFetcherObject writer = call.FetcherBlock->Block().CreateNew(data, PLUGIN_FALSE);
  reader->SetEdgeMode(reader, 3);
  uint8_t sample[4], pixel[4];
  for (auto _ : state)
    for (int32_t y = 0; y < 512; ++y)
      for (int32_t x = 0; x < 512; ++x) {
        uint32_t sums[4] = {};
        for (int32_t dy = -1; dy <= 1; ++dy)
          for (int32_t dx = -1; dx <= 1; ++dx) {
            reader->GetPixel(reader, x + dx, y + dy, sample);
            for (int k = 0; k < 4; ++k)
              sums[k] += sample[k];
          }
        for (int k = 0; k < 4; ++k)
          pixel[k] = uint8_t((sums[k] + 4) / 9);
        writer->SetPixel(writer, x, y, pixel);
      }
  state.SetItemsProcessed(int64_t(state.iterations()) * 512 * 512);
}
BENCHMARK(BM_Fetcher_BoxBlur512)->Unit(benchmark::kMillisecond);

// ---- Convert ----

constexpr int32_t Values = 1 << 20;

void BM_Convert_Buffer8To16(benchmark::State& state) {
  TBenchCall& call = Call();
  std::vector<uint8_t> in(Values);
  std::vector<uint16_t> out(Values);
  for (int32_t i = 0; i < Values; ++i)
    in[std::size_t(i)] = uint8_t(i * 31);
  for (auto _ : state) {
    call.ConvertBlock->Block().Buffer8To16(in.data(), out.data(), Values);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * Values);
}
BENCHMARK(BM_Convert_Buffer8To16);

void BM_Convert_TableLoop(benchmark::State& state) {
  std::vector<uint8_t> in(Values);
  std::vector<uint16_t> out(Values);
  for (int32_t i = 0; i < Values; ++i)
    in[std::size_t(i)] = uint8_t(i * 31);
  for (auto _ : state) {
    for (int32_t i = 0; i < Values; ++i)
      out[std::size_t(i)] = Channel8To16[in[std::size_t(i)]];
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * Values);
}
BENCHMARK(BM_Convert_TableLoop);

}  // namespace
