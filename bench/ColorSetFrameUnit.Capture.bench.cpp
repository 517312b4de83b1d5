// The colour-set palette's capture of a 4000 x 3000 layer, at the capture dialog's tolerances
// 0 and 50 (its default), against a plain loop that reads the same pixels and counts each
// colour in a hash table.

#include "bench/ZTK.BenchEngine.h"
#include "engine/ZTK.BitmapHelper.h"
#include "presets/Velmira.ColorSetLibrary.Capture.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <random>
#include <unordered_map>
#include <vector>

namespace {

constexpr int32_t LayerWidth = 4000, LayerHeight = 3000;

// Slow gradients on every channel with a little noise, as a painted layer's washes.
class TCaptureLayer {
public:
  TCaptureLayer() {
    LargeBenchEngine();
    Bitmap.SetSize(LayerWidth, LayerHeight, TZTKColorFormat::RGBA8);
    std::vector<uint8_t> pixels(size_t(LayerWidth) * LayerHeight * 4);
    std::mt19937 random(11);
    for (int32_t y = 0; y < LayerHeight; ++y)
      for (int32_t x = 0; x < LayerWidth; ++x) {
        uint8_t* p = &pixels[(size_t(y) * LayerWidth + x) * 4];
        p[0] = uint8_t(120 + 50 * std::sin(x / 500.0) + random() % 4);
        p[1] = uint8_t(110 + 40 * std::cos(y / 400.0) + random() % 4);
        p[2] = uint8_t(100 + 30 * std::sin((x + y) / 700.0) + random() % 4);
        p[3] = 255;
      }
    TZTKBitmapHelper(Bitmap).WriteRect(0, 0, LayerWidth, LayerHeight, pixels.data());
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
  std::vector<uint8_t> row(size_t(LayerWidth) * 4);
  size_t colours = 0;
  for (auto _ : state) {
    std::unordered_map<uint32_t, uint32_t> counts;
    for (int32_t y = 0; y < LayerHeight; ++y) {
      TZTKBitmapHelper(layer.Bitmap).ReadRect(0, y, LayerWidth, y + 1, row.data());
      for (int32_t x = 0; x < LayerWidth; ++x) {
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
