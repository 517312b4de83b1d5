// Locking tiles that are in memory, from one and eight threads, and swapping a working set
// of four times the budget out and back in, next to raw positional I/O of the same bytes
// in the same folder: in place, and in the order an eviction moves them.

#include "engine/ZTK.TileCache.h"
#include "engine/ZTK.TileManager.h"

#include "ZTK.BenchEngine.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <array>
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

std::vector<uint8_t> Pattern() {
  std::vector<uint8_t> bytes(TileBytes);
  for (int i = 0; i < TileBytes; ++i) {
    bytes[std::size_t(i)] = uint8_t(i * 7 + i / 256);
  }
  return bytes;
}

// Every tile of the working set locked for writing and changed: in the steady state each
// lock reads its tile back from swap and, later, an eviction writes it out again.
void BM_SwapWorkingSet(benchmark::State& state) {
  BenchEngine();
  TZTKTileManager manager(SwapSide, SwapSide, TZTKColorFormat::RGBA8);
  const std::vector<uint8_t> pattern = Pattern();
  auto pass = [&] {
    for (int32_t n = 0; n < SwapTiles; ++n) {
      const TZTKTileLock lock(manager, n, {TZTKGetTileOption::Write});
      std::memcpy(lock.Tile()->Data, pattern.data(), TileBytes);
      lock.Tile()->Data[0] = uint8_t(n);
    }
  };
  pass();  // every tile gets its swap slot
  for (auto _ : state) {
    pass();
  }
  state.SetBytesProcessed(state.iterations() * int64_t(SwapTiles) * TileBytes * 2);
}

// The same bytes moved by hand: each tile read from its slot, changed and written back.
void BM_RawPositionalIO(benchmark::State& state) {
  const QString path = QDir(BenchFolder()).filePath(QStringLiteral("raw.bin"));
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  std::vector<uint8_t> buffer(TileBytes);
  const std::vector<uint8_t> pattern = Pattern();
  for (int32_t n = 0; n < SwapTiles; ++n) {
    benchmark::DoNotOptimize(::pwrite(fd, pattern.data(), TileBytes, off_t(n) * TileBytes));
  }
  for (auto _ : state) {
    for (int32_t n = 0; n < SwapTiles; ++n) {
      const off_t at = off_t(n) * TileBytes;
      benchmark::DoNotOptimize(::pread(fd, buffer.data(), TileBytes, at));
      std::memcpy(buffer.data(), pattern.data(), TileBytes);
      buffer[0] = uint8_t(n);
      benchmark::DoNotOptimize(::pwrite(fd, buffer.data(), TileBytes, at));
    }
  }
  state.SetBytesProcessed(state.iterations() * int64_t(SwapTiles) * TileBytes * 2);
  ::close(fd);
  ::unlink(QFile::encodeName(path).constData());
}

// The same bytes moved by hand in the cache's order: the budget's worth of tiles stays in
// memory, and each tile read in takes the buffer of the one used longest ago, which is first
// written back to its slot. Unlike the loop above, each write then moves pixels that left the
// processor's caches long ago into a slot not touched since the last pass.
void BM_RawPositionalIOLeastRecentlyUsed(benchmark::State& state) {
  const int32_t resident = int32_t(BenchEngine().Cache()->MaxUseableSize() / TileBytes);
  const QString path = QDir(BenchFolder()).filePath(QStringLiteral("raw-lru.bin"));
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  std::vector<uint8_t> buffers(std::size_t(resident) * TileBytes);
  std::vector<int32_t> held(std::size_t(resident), -1);  // the tile each buffer holds
  const std::vector<uint8_t> pattern = Pattern();
  for (int32_t n = 0; n < SwapTiles; ++n) {
    benchmark::DoNotOptimize(::pwrite(fd, pattern.data(), TileBytes, off_t(n) * TileBytes));
  }
  int32_t next = 0;
  auto pass = [&] {
    for (int32_t n = 0; n < SwapTiles; ++n, next = (next + 1) % resident) {
      uint8_t* buffer = buffers.data() + std::size_t(next) * TileBytes;
      int32_t& tile = held[std::size_t(next)];
      if (tile >= 0) {
        benchmark::DoNotOptimize(::pwrite(fd, buffer, TileBytes, off_t(tile) * TileBytes));
      }
      tile = n;
      benchmark::DoNotOptimize(::pread(fd, buffer, TileBytes, off_t(n) * TileBytes));
      std::memcpy(buffer, pattern.data(), TileBytes);
      buffer[0] = uint8_t(n);
    }
  };
  pass();
  for (auto _ : state) {
    pass();
  }
  state.SetBytesProcessed(state.iterations() * int64_t(SwapTiles) * TileBytes * 2);
  ::close(fd);
  ::unlink(QFile::encodeName(path).constData());
}

}  // namespace

BENCHMARK(BM_GetReleaseTile)->Threads(1)->Threads(8)->UseRealTime();
BENCHMARK(BM_GetReleaseTileSharedManager)->Threads(1)->Threads(8)->UseRealTime();
BENCHMARK(BM_SwapWorkingSet)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawPositionalIO)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawPositionalIOLeastRecentlyUsed)->Unit(benchmark::kMillisecond)->UseRealTime();
