// The copy a write to a shared tile makes, of a whole RGBA16 tile (32 KiB), against the
// library's block move, with the copy's memory at a distance past the source's end: 16 bytes
// (two heap blocks of one tile size side by side, where the library's string move slows down
// on some processors) or a whole page. Sixty pairs of tiles, so that they come from the
// shared cache rather than the core's own.
// Arguments: the distance in bytes.

#include "engine/tiles/ZTK.TileCopy.h"
#include "engine/tiles/ZTK.Tile.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t TileBytes = std::size_t(ZTKTileSize) * ZTKTileSize * 8;
constexpr int Pairs = 60;

// The pairs' memory, each copy distance bytes past its source's end.
struct TTilePairs {
  explicit TTilePairs(std::size_t distance) : Memory(Pairs * (2 * TileBytes + distance)) {
    for (int i = 0; i < Pairs; ++i) {
      uint8_t* from = Memory.data() + std::size_t(i) * (2 * TileBytes + distance);
      From.push_back(from);
      To.push_back(from + TileBytes + distance);
      std::memset(from, i, TileBytes);
    }
  }
  std::vector<uint8_t> Memory;
  std::vector<uint8_t*> From, To;
};

template <void (*Copy)(uint8_t*, const uint8_t*, std::size_t)>
void RunCopies(benchmark::State& state) {
  TTilePairs pairs(std::size_t(state.range(0)));
  for (auto _ : state) {
    for (int i = 0; i < Pairs; ++i) Copy(pairs.To[std::size_t(i)], pairs.From[std::size_t(i)], TileBytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * Pairs * int64_t(TileBytes));
}

void LibraryMove(uint8_t* to, const uint8_t* from, std::size_t bytes) { std::memmove(to, from, bytes); }

void BM_CopyTilePixels(benchmark::State& state) { RunCopies<&CopyTilePixels>(state); }
void BM_LibraryMove(benchmark::State& state) { RunCopies<&LibraryMove>(state); }

BENCHMARK(BM_CopyTilePixels)->Arg(16)->Arg(4096);
BENCHMARK(BM_LibraryMove)->Arg(16)->Arg(4096);

}  // namespace
