// Megapixels per second of the impasto lighting (Merge of a relief run onto a colour run, as the
// projection lights each tile), beside the Blend of an RGBA run of the same length and depth as
// the comparison. Slopes and colours are random; the lighting has the default settings.

#include "engine/composite/ZTK.Composite.h"
#include "engine/ZTK.Impasto.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

using F = TZTKColorFormat;
using M = TZTKBlendMode;

// One tile of pixels.
constexpr int kCount = 64 * 64;

std::vector<uint8_t> RandomBytes(F format, uint32_t seed) {
  std::mt19937 random(seed);
  const bool wide = ColorModeOf(format) == TZTKColorMode::RGB16;
  const std::size_t size = std::size_t(BytesPerPixel(format)) * kCount;
  std::vector<uint8_t> bytes(size);
  if (wide) {
    std::uniform_int_distribution<int> channel(0, 32768);
    for (std::size_t i = 0; i < size; i += 2) {
      const uint16_t v = uint16_t(channel(random));
      std::memcpy(&bytes[i], &v, 2);
    }
  } else {
    for (uint8_t& b : bytes) b = uint8_t(random());
  }
  return bytes;
}

void BM_Run(benchmark::State& state, F source, F dest, M mode) {
  InitCompositeTables();
  TZTKImpasto lighting;
  lighting.Initialize();
  const std::vector<uint8_t> src = RandomBytes(source, 1);
  std::vector<uint8_t> dst = RandomBytes(dest, 2);
  const TLineCombineEvent line = LineCombineTable[CompositeIndex(source, dest, mode)];
  const uint16_t master = ColorModeOf(source) == TZTKColorMode::RGB16 ? 32768 : 255;
  for (auto _ : state) {
    line(src.data(), dst.data(), kCount, master, &lighting);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kCount);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Run, Merge8, F::Impasto8, F::RGBA8, M::Merge);
BENCHMARK_CAPTURE(BM_Run, Blend8Comparison, F::RGBA8, F::RGBA8, M::Blend);
BENCHMARK_CAPTURE(BM_Run, Merge16, F::Impasto16, F::RGBA16, M::Merge);
BENCHMARK_CAPTURE(BM_Run, Blend16Comparison, F::RGBA16, F::RGBA16, M::Blend);
