// Capturing the colour set from a 4000 x 3000 photo-like image at tolerance 8: the grid capture
// the library runs against the plain scan that defines its result, once each in the same run
// (the scan compares every pixel with every colour kept). "ratio" is the scan's time over the
// grid's; both times are reported. Also the colour-set palette's capture of the same layer at
// the capture dialog's tolerances 0 and 50 (its default) against a plain loop that reads the
// same pixels and counts each colour in a hash table.

#include "bench/ZTK.BenchEngine.h"
#include "engine/ZTK.BitmapHelper.h"
#include "presets/Velmira.ColorSetLibrary.Capture.h"
#include "tests/support/Velmira.ColorSetCaptureScan.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <random>
#include <unordered_map>
#include <vector>

namespace {

constexpr int32_t CaptureWidth = 4000, CaptureHeight = 3000;
constexpr uint8_t CaptureTolerance = 8;

// Slow gradients on every channel with a little noise, as a photograph's sky and walls.
void PaintPhoto(TZTKBitmap& bitmap) {
  std::vector<uint8_t> pixels(size_t(CaptureWidth) * CaptureHeight * 4);
  std::mt19937 random(7);
  for (int32_t y = 0; y < CaptureHeight; ++y)
    for (int32_t x = 0; x < CaptureWidth; ++x) {
      uint8_t* p = &pixels[(size_t(y) * CaptureWidth + x) * 4];
      p[0] = uint8_t(120 + 50 * std::sin(x / 500.0) + random() % 8);
      p[1] = uint8_t(110 + 40 * std::cos(y / 400.0) + random() % 8);
      p[2] = uint8_t(100 + 30 * std::sin((x + y) / 700.0) + random() % 8);
      p[3] = 255;
    }
  TZTKBitmapHelper(bitmap).WriteRect(0, 0, CaptureWidth, CaptureHeight, pixels.data());
}

template <class TRun>
double CaptureSeconds(TRun run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_GridCaptureAgainstScan(benchmark::State& state) {
  LargeBenchEngine();
  TZTKBitmap bitmap;
  bitmap.SetSize(CaptureWidth, CaptureHeight, TZTKColorFormat::RGBA8);
  PaintPhoto(bitmap);
  double grid = 0, scan = 0;
  size_t colours = 0;
  for (auto _ : state) {
    std::vector<TColorRGB8> captured;
    grid += CaptureSeconds([&] { TColorSetCapture(captured).Capture(bitmap, bitmap.BoundsRect(), CaptureTolerance, false); });
    std::vector<TColorRGB8> scanned;
    scan += CaptureSeconds([&] { scanned = ScannedLiterally(bitmap, bitmap.BoundsRect(), CaptureTolerance, {}); });
    if (captured != scanned)
      state.SkipWithError("the grid capture and the scan differ");
    colours = captured.size();
  }
  state.counters["grid_ms"] = benchmark::Counter(grid * 1000 / double(state.iterations()));
  state.counters["scan_ms"] = benchmark::Counter(scan * 1000 / double(state.iterations()));
  state.counters["colours"] = benchmark::Counter(double(colours));
  state.counters["ratio"] = benchmark::Counter(scan / grid);
  bitmap.Delete();
}
BENCHMARK(BM_GridCaptureAgainstScan)->Unit(benchmark::kMillisecond)->Iterations(1);

// The photo-like layer, made once per benchmark.
class TCaptureLayer {
public:
  TCaptureLayer() {
    LargeBenchEngine();
    Bitmap.SetSize(CaptureWidth, CaptureHeight, TZTKColorFormat::RGBA8);
    PaintPhoto(Bitmap);
  }
  ~TCaptureLayer() { Bitmap.Delete(); }

  TZTKBitmap Bitmap;
};

void BM_CaptureLayer(benchmark::State& state) {
  TCaptureLayer layer;
  const auto tolerance = uint8_t(state.range(0));
  size_t colours = 0;
  for (auto _ : state) {
    std::vector<TColorRGB8> swatches;
    TColorSetCapture(swatches).Capture(layer.Bitmap, layer.Bitmap.BoundsRect(), tolerance, false);
    colours = swatches.size();
    benchmark::DoNotOptimize(swatches.data());
  }
  state.counters["colours"] = double(colours);
}
BENCHMARK(BM_CaptureLayer)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HashCountLayer(benchmark::State& state) {
  TCaptureLayer layer;
  std::vector<uint8_t> row(size_t(CaptureWidth) * 4);
  size_t colours = 0;
  for (auto _ : state) {
    std::unordered_map<uint32_t, uint32_t> counts;
    for (int32_t y = 0; y < CaptureHeight; ++y) {
      TZTKBitmapHelper(layer.Bitmap).ReadRect(0, y, CaptureWidth, y + 1, row.data());
      for (int32_t x = 0; x < CaptureWidth; ++x) {
        uint32_t pixel;
        std::memcpy(&pixel, &row[size_t(x) * 4], 4);
        ++counts[pixel & 0x00FFFFFFu];
      }
    }
    colours = counts.size();
  }
  state.counters["colours"] = double(colours);
}
BENCHMARK(BM_HashCountLayer)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
