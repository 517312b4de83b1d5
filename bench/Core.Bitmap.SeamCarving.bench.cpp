// Seam carving of 1024 x 768 to 75 % of its width against liblqr.

#include "bench/Core.Bitmap.BenchImages.h"
#include "core/bitmap/Core.Bitmap.SeamCarving.Carver.h"

#include <lqr.h>

#include <cstring>

namespace {

// Times narrowing one picture by 256 columns with TSeamCarver and with liblqr. Each iteration
// starts from nothing, so finding the seams is timed along with removing them, and both rates
// count the source's pixels, not the result's.
constexpr int kW = 1024, kH = 768, kNewW = 768;

// Presents a packed RGBA8 buffer as a tiled map: index i is a pixel number, so its bytes start at
// i * 4. The buffer stays the caller's.
class TPackedMap : public TBaseTiledMap {
public:
  TPackedMap(int w, int h, uint8_t* bytes) : TBaseTiledMap(w, h), FBytes(bytes) {}
  uint8_t* GetValue(int32_t i) override { return FBytes + static_cast<size_t>(i) * 4; }
  void SetValue(int32_t i, uint8_t* v) override { std::memcpy(GetValue(i), v, 4); }

private:
  uint8_t* FBytes;
};

void BM_SeamCarve(benchmark::State& state) {
  auto src = BenchPicture(kW, kH);
  std::vector<uint8_t> dst(static_cast<size_t>(kNewW) * kH * 4);
  TPackedMap in(kW, kH, src.data()), out(kNewW, kH, dst.data());
  for (auto _ : state) {
    TSeams seams(in, TZTKColorFormat::RGBA8, TSeamsDirection::Horizontal);
    seams.Calculate(nullptr);
    TSeamCarver::Carve(in, out, TZTKColorFormat::RGBA8, seams, nullptr);
    benchmark::DoNotOptimize(dst.data());
  }
  SetMegapixels(state, double(kW) * kH);
}

void BM_LiblqrCarve(benchmark::State& state) {
  auto src = BenchPicture(kW, kH);
  for (auto _ : state) {
    LqrCarver* carver = lqr_carver_new(src.data(), kW, kH, 4);
    // By default the carver takes over the input buffer and frees it; here the vector owns it and
    // every iteration reads it again.
    lqr_carver_set_preserve_input_image(carver);
    // A seam may move at most one column sideways from row to row, with no rigidity added.
    lqr_carver_init(carver, 1, 0.0f);
    lqr_carver_resize(carver, kNewW, kH);
    benchmark::DoNotOptimize(carver);
    lqr_carver_destroy(carver);
  }
  SetMegapixels(state, double(kW) * kH);
}

}  // namespace

BENCHMARK(BM_SeamCarve)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_LiblqrCarve)->Unit(benchmark::kMillisecond)->Iterations(2);
