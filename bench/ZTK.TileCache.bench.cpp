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
#include <atomic>
#include <chrono>
#include <thread>
#include <time.h>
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

// The least a lock of a tile that other threads lock too must do: fetch the line of the
// tile's count and give the count back, here on lines laid out as the records are.
struct alignas(64) TCountLine {
  std::atomic<uint64_t> Count{0};
};
static_assert(sizeof(TCountLine) <= sizeof(TZTKTile));

struct TTileRecordLines {
  std::array<TCountLine, 256 * (sizeof(TZTKTile) / sizeof(TCountLine))> Lines;
  TCountLine& Of(int32_t n) { return Lines[std::size_t(n) * (sizeof(TZTKTile) / sizeof(TCountLine))]; }
};

double ThreadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Elapsed and summed processor milliseconds of one round of threads, each running
// loop(thread) once, started together.
struct TRoundTimes {
  double Wall = 0;
  double Cpu = 0;
};

template <class Loop>
TRoundTimes RunRound(int threads, Loop loop) {
  std::atomic<int> ready{0};
  std::atomic<bool> go{false};
  std::vector<double> cpu(std::size_t(threads), 0.0);
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      ready.fetch_add(1);
      while (!go.load(std::memory_order_acquire)) {
      }
      const double start = ThreadCpuMilliseconds();
      loop(t);
      cpu[std::size_t(t)] = ThreadCpuMilliseconds() - start;
    });
  }
  while (ready.load() < threads) {
  }
  const auto start = std::chrono::steady_clock::now();
  go.store(true, std::memory_order_release);
  for (std::thread& worker : workers) {
    worker.join();
  }
  TRoundTimes times;
  times.Wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  for (double ms : cpu) {
    times.Cpu += ms;
  }
  return times;
}

// One thread's and eight threads' rounds summed.
struct TScaling {
  TRoundTimes One, Eight;
  void Add(const TRoundTimes& one, const TRoundTimes& eight) {
    One.Wall += one.Wall;
    One.Cpu += one.Cpu;
    Eight.Wall += eight.Wall;
    Eight.Cpu += eight.Cpu;
  }
  // Eight threads' locks per second ÷ one thread's: by elapsed time, and by processor time
  // (what eight threads would reach with a processor each).
  double Wall() const { return 8 * One.Wall / Eight.Wall; }
  double Cpu() const { return 8 * 8 * One.Cpu / Eight.Cpu; }
};

// The shared-manager loop above by one and by eight threads in turns, round by round, and
// beside it the bare count on the same lines in the same order: "scaling" is eight threads ÷
// one, "ratio_to_bound" our eight threads ÷ the bare count's eight threads, each by elapsed
// time and, as "cpu_...", by the threads' processor time, which a loaded machine disturbs less.
void BM_SharedManagerScaling(benchmark::State& state) {
  constexpr int64_t Ops = 400000;
  TZTKTileManager& manager = ThreadManager(0);
  static TTileRecordLines lines;
  const auto ours = [&](int thread) {
    int32_t n = thread * 32;
    for (int64_t i = 0; i < Ops; ++i) {
      pZTKTile tile = manager.GetTile(n, {TZTKGetTileOption::Read});
      benchmark::DoNotOptimize(tile->Data);
      manager.ReleaseTile(tile);
      n = (n + 1) & 255;
    }
  };
  const auto bound = [&](int thread) {
    int32_t n = thread * 32;
    for (int64_t i = 0; i < Ops; ++i) {
      std::atomic<uint64_t>& count = lines.Of(n).Count;
      benchmark::DoNotOptimize(count.fetch_add(1, std::memory_order_acq_rel));
      count.fetch_sub(1, std::memory_order_acq_rel);
      n = (n + 1) & 255;
    }
  };
  TScaling our, bare;
  for (auto _ : state) {
    our.Add(RunRound(1, ours), RunRound(8, ours));
    bare.Add(RunRound(1, bound), RunRound(8, bound));
  }
  state.counters["scaling"] = our.Wall();
  state.counters["cpu_scaling"] = our.Cpu();
  state.counters["bound_scaling"] = bare.Wall();
  state.counters["ratio_to_bound"] = bare.Eight.Wall / our.Eight.Wall;
  state.counters["cpu_ratio_to_bound"] = bare.Eight.Cpu / our.Eight.Cpu;
}

BENCHMARK(BM_SharedManagerScaling)->Unit(benchmark::kMillisecond)->Iterations(5);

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
