// Dabs per second of a stroke of large dabs painted in blocks of rows, three ways: on the
// stroke's thread alone; each dab as one band pass of the band crew (the stroke's thread and
// its helpers, waiting for every band); and queued on the dab queue, the stroke's thread
// going on to the next dab and painting queued blocks only while it waits for room. The dab
// is a soft round blend into a Gray8 canvas, of 100 and 500 pixels, the dabs 25 % of their
// size apart along a diagonal; its rows are cut into blocks of 16. Only how the rows are
// shared out differs: the pixels are the same.

#include "paintcore/renderer/Core.PaintCore.BandCrew.h"
#include "paintcore/renderer/Core.PaintCore.DabQueue.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int64_t BlockRows = 16;
constexpr int32_t CanvasSide = 2048;

struct TCanvas {
  std::vector<uint8_t> Pixels = std::vector<uint8_t>(std::size_t(CanvasSide) * CanvasSide, 40);

  // Blends rows [top, bottom) of the dab of size side at (left, y0) towards white.
  void PaintRows(int32_t left, int32_t y0, int32_t side, int64_t top, int64_t bottom) {
    const int32_t r2 = side * side / 4;
    for (int64_t y = top; y < bottom; ++y) {
      uint8_t* row = Pixels.data() + y * CanvasSide;
      const auto dy = int32_t(y - y0 - side / 2);
      for (int32_t x = 0; x < side; ++x) {
        const int32_t dx = x - side / 2;
        const int32_t d2 = dx * dx + dy * dy;
        const int32_t a = d2 >= r2 ? 0 : 255 - d2 * 255 / r2;
        uint8_t& p = row[left + x];
        p = uint8_t((p * (255 - a) + 255 * a + 127) / 255);
      }
    }
  }
};

// The dab's top left corner: along the diagonal, 25 % of the size apart.
int32_t DabCorner(int64_t dab, int32_t side) {
  return int32_t(dab * std::max(1, side / 4) % (CanvasSide - side));
}

void BM_DabsAlone(benchmark::State& state) {
  const auto side = int32_t(state.range(0));
  TCanvas canvas;
  int64_t dab = 0;
  for (auto _ : state) {
    const int32_t at = DabCorner(dab++, side);
    canvas.PaintRows(at, at, side, at, at + side);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_DabsBandCrew(benchmark::State& state) {
  const auto side = int32_t(state.range(0));
  TCanvas canvas;
  TPaintCoreBandCrew crew;
  const int32_t members = TPaintCoreBandCrew::Threads();
  int64_t dab = 0;
  for (auto _ : state) {
    const int32_t at = DabCorner(dab++, side);
    crew.Run(side, BlockRows, at, members, [&](int32_t, int64_t begin, int64_t end) {
      canvas.PaintRows(at, at, side, at + begin, at + end);
    });
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_DabsQueued(benchmark::State& state) {
  const auto side = int32_t(state.range(0));
  TCanvas canvas;
  TPaintCoreDabQueue queue([] {}, [] {});
  const int32_t members = std::max(1, TPaintCoreDabQueue::Members());
  int64_t dab = 0;
  for (auto _ : state) {
    const int32_t at = DabCorner(dab++, side);
    queue.Post(
        at / BlockRows, (at + side - 1) / BlockRows, members,
        [&canvas, at, side](int32_t, int64_t block) {
          canvas.PaintRows(at, at, side, std::max<int64_t>(at, block * BlockRows),
                           std::min<int64_t>(at + side, (block + 1) * BlockRows));
        },
        [] {});
  }
  queue.Settle();
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_DabsAlone)->ArgName("size")->Arg(100)->Arg(500)->UseRealTime();
BENCHMARK(BM_DabsBandCrew)->ArgName("size")->Arg(100)->Arg(500)->UseRealTime();
BENCHMARK(BM_DabsQueued)->ArgName("size")->Arg(100)->Arg(500)->UseRealTime();

}  // namespace
