// Locking tiles that are in memory, from one and eight threads, and swapping a working set
// of four times the budget out and back in, next to raw positional I/O of the same bytes
// in the same folder: in place, and in the order an eviction moves them. The "Ratio"
// entries run the swap and one of those loops in turns and print ours ÷ comparison.

#include "engine/tiles/ZTK.TileCache.h"
#include "engine/tiles/ZTK.TileManager.h"

#include "ZTK.BenchEngine.h"
#include "ZTK.BenchProcessTime.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <array>
#include <utility>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int TileBytes = 64 * 64 * 4;
// Four times the budget of RGBA8 tiles: 256 MiB.
constexpr int SwapSide = 64 * 128;
constexpr int SwapTiles = (SwapSide / 64) * (SwapSide / 64);

// One 256-tile manager per thread, all tiles in memory.
TZTKTileManager& ThreadManager(int thread) {
  static std::array<std::unique_ptr<TZTKTileManager>, 8> managers = [] {
    std::array<std::unique_ptr<TZTKTileManager>, 8> made;
    BenchEngine();
    for (auto& manager : made) {
      manager = std::make_unique<TZTKTileManager>(1024, 1024, TZTKColorFormat::RGBA8);
      for (int32_t n = 0; n < manager->NrTiles(); ++n) {
        manager->ReleaseTile(manager->GetTile(n, {TZTKGetTileOption::Write}));
      }
    }
    return made;
  }();
  return *managers[std::size_t(thread)];
}

// Locks and releases tiles of manager for reading, one after the other from first.
void LockLoop(benchmark::State& state, TZTKTileManager& manager, int32_t first) {
  int32_t n = first;
  for (auto _ : state) {
    pZTKTile tile = manager.GetTile(n, {TZTKGetTileOption::Read});
    benchmark::DoNotOptimize(tile->Data);
    manager.ReleaseTile(tile);
    n = (n + 1) & 255;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_GetReleaseTile(benchmark::State& state) {
  LockLoop(state, ThreadManager(state.thread_index()), 0);
}

// Eight threads locking tiles of one manager: GetTile is serialised per manager.
void BM_GetReleaseTileSharedManager(benchmark::State& state) {
  LockLoop(state, ThreadManager(0), state.thread_index() * 32);
}

BENCHMARK(BM_GetReleaseTile)->Threads(1)->Threads(8)->UseRealTime();
BENCHMARK(BM_GetReleaseTileSharedManager)->Threads(1)->Threads(8)->UseRealTime();

std::vector<uint8_t> Pattern() {
  std::vector<uint8_t> bytes(TileBytes);
  for (int i = 0; i < TileBytes; ++i) {
    bytes[std::size_t(i)] = uint8_t(i * 7 + i / 256);
  }
  return bytes;
}

// Every tile of the working set locked for writing and changed: in the steady state each
// lock reads its tile back from swap and, later, an eviction writes it out again.
class TSwapRun {
public:
  TSwapRun() : FManager(SwapSide, SwapSide, TZTKColorFormat::RGBA8) {
    Run();  // every tile gets its swap slot
  }
  void Run() {
    for (int32_t n = 0; n < SwapTiles; ++n) {
      const TZTKTileLock lock(FManager, n, {TZTKGetTileOption::Write});
      std::memcpy(lock.Tile()->Data, FPattern.data(), TileBytes);
      lock.Tile()->Data[0] = uint8_t(n);
    }
  }

private:
  TZTKTileManager FManager;
  const std::vector<uint8_t> FPattern = Pattern();
};

// A file of the working set's slots, next to the swap files, deleted at the end.
class TRawFile {
public:
  explicit TRawFile(const QString& name) : FPath(QDir(BenchFolder()).filePath(name)) {
    FHandle = ::open(QFile::encodeName(FPath).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    for (int32_t n = 0; n < SwapTiles; ++n) {
      Write(FPattern.data(), n);
    }
  }
  ~TRawFile() {
    ::close(FHandle);
    ::unlink(QFile::encodeName(FPath).constData());
  }
  TRawFile(const TRawFile&) = delete;
  TRawFile& operator=(const TRawFile&) = delete;

  void Read(uint8_t* buffer, int32_t slot) {
    benchmark::DoNotOptimize(::pread(FHandle, buffer, TileBytes, off_t(slot) * TileBytes));
  }
  void Write(const uint8_t* buffer, int32_t slot) {
    benchmark::DoNotOptimize(::pwrite(FHandle, buffer, TileBytes, off_t(slot) * TileBytes));
  }
  // Changes a tile read into buffer as a pass of TSwapRun does.
  void Change(uint8_t* buffer, int32_t slot) const {
    std::memcpy(buffer, FPattern.data(), TileBytes);
    buffer[0] = uint8_t(slot);
  }

private:
  const QString FPath;
  int FHandle = -1;
  const std::vector<uint8_t> FPattern = Pattern();
};

// The tiles the budget holds in memory.
int32_t ResidentTiles() {
  return int32_t(BenchEngine().Cache()->MaxUseableSize() / TileBytes);
}

// Tile buffers taken in turn.
class TBufferRing {
public:
  explicit TBufferRing(int32_t count) : FCount(count), FBytes(std::size_t(count) * TileBytes) {}
  int32_t Count() const { return FCount; }
  // The index of the buffer to use next.
  int32_t Take() {
    const int32_t index = FNext;
    FNext = (FNext + 1) % FCount;
    return index;
  }
  uint8_t* Buffer(int32_t index) { return FBytes.data() + std::size_t(index) * TileBytes; }

private:
  const int32_t FCount;
  std::vector<uint8_t> FBytes;
  int32_t FNext = 0;
};

// The same bytes moved by hand: each tile read from its slot, changed and written back, in a
// buffer taken in turn from the given number: one stays in the processor's caches; the
// budget's worth leaves them, as the pixels of the tiles a cache holds do.
class TRawInPlaceRun {
public:
  explicit TRawInPlaceRun(int32_t buffers = 1) : FBuffers(buffers) {}
  void Run() {
    for (int32_t n = 0; n < SwapTiles; ++n) {
      uint8_t* buffer = FBuffers.Buffer(FBuffers.Take());
      FFile.Read(buffer, n);
      FFile.Change(buffer, n);
      FFile.Write(buffer, n);
    }
  }

private:
  TRawFile FFile{QStringLiteral("raw.bin")};
  TBufferRing FBuffers;
};

class TRawInPlaceBudgetBuffersRun : public TRawInPlaceRun {
public:
  TRawInPlaceBudgetBuffersRun() : TRawInPlaceRun(ResidentTiles()) {}
};

// The same bytes moved by hand in the cache's order: the budget's worth of tiles stays in
// memory, and each tile read in takes the buffer of the one used longest ago, which is first
// written back to its slot. Unlike the loop above, each write then moves pixels that left the
// processor's caches long ago into a slot not touched since the last pass.
class TRawLeastRecentlyUsedRun {
public:
  TRawLeastRecentlyUsedRun() : FBuffers(ResidentTiles()), FHeld(std::size_t(FBuffers.Count()), -1) { Run(); }
  void Run() {
    for (int32_t n = 0; n < SwapTiles; ++n) {
      const int32_t index = FBuffers.Take();
      uint8_t* buffer = FBuffers.Buffer(index);
      int32_t& tile = FHeld[std::size_t(index)];
      if (tile >= 0) {
        FFile.Write(buffer, tile);
      }
      tile = n;
      FFile.Read(buffer, n);
      FFile.Change(buffer, n);
    }
  }

private:
  TRawFile FFile{QStringLiteral("raw-lru.bin")};
  TBufferRing FBuffers;
  std::vector<int32_t> FHeld;  // the tile each buffer holds
};

template <class TRun>
void BM_Pass(benchmark::State& state) {
  BenchEngine();
  TRun run;
  for (auto _ : state) {
    run.Run();
  }
  state.SetBytesProcessed(state.iterations() * int64_t(SwapTiles) * TileBytes * 2);
}

// The swap against a raw loop in one run, taking turns pass by pass, timed on the process's
// processor clock (everything runs on this thread, the kernel's copies included): "ratio" is
// ours ÷ comparison in bytes per second.
template <class TComparison>
void BM_SwapRatio(benchmark::State& state) {
  BenchEngine();
  TSwapRun ours;
  TComparison comparison;
  double oursMs = 0, comparisonMs = 0;
  for (auto _ : state) {
    const double start = ProcessCpuMilliseconds();
    ours.Run();
    const double middle = ProcessCpuMilliseconds();
    comparison.Run();
    comparisonMs += ProcessCpuMilliseconds() - middle;
    oursMs += middle - start;
  }
  const double bytes = double(state.iterations()) * SwapTiles * TileBytes * 2;
  state.counters["ours_GiB_s"] = bytes / oursMs * 1e3 / double(1 << 30);
  state.counters["comparison_GiB_s"] = bytes / comparisonMs * 1e3 / double(1 << 30);
  state.counters["ratio"] = comparisonMs / oursMs;
}

using TBenchmarkFunction = void (*)(benchmark::State&);

// The loops by name: the swap; raw I/O in place with one buffer, and with the budget's worth
// of buffers (what of the in-place loop's lead comes from its one buffer never leaving the
// processor's caches); raw I/O in eviction order; and the swap against each in turns.
[[maybe_unused]] const bool SwapBenchmarks = [] {
  for (const auto& [name, function] :
       {std::pair<const char*, TBenchmarkFunction>{"BM_SwapWorkingSet", BM_Pass<TSwapRun>},
        {"BM_RawPositionalIO", BM_Pass<TRawInPlaceRun>},
        {"BM_RawPositionalIOBudgetBuffers", BM_Pass<TRawInPlaceBudgetBuffersRun>},
        {"BM_RawPositionalIOLeastRecentlyUsed", BM_Pass<TRawLeastRecentlyUsedRun>}}) {
    benchmark::RegisterBenchmark(name, function)->Unit(benchmark::kMillisecond)->UseRealTime();
  }
  for (const auto& [name, function] :
       {std::pair<const char*, TBenchmarkFunction>{"BM_SwapRatioToRawPositionalIO", BM_SwapRatio<TRawInPlaceRun>},
        {"BM_SwapRatioToRawPositionalIOBudgetBuffers", BM_SwapRatio<TRawInPlaceBudgetBuffersRun>},
        {"BM_SwapRatioToRawPositionalIOLeastRecentlyUsed", BM_SwapRatio<TRawLeastRecentlyUsedRun>}}) {
    benchmark::RegisterBenchmark(name, function)->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
