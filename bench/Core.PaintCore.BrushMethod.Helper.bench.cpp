// Megapixels per second of the brush methods' merge (MergeBlendEx run form) of one brush colour
// through a dab's coverage values into a layer row, for each layer format, with the plain
// blend and two stroke attributes, with and without the transparency lock; beside pixman's
// OVER of a solid colour through an a8 mask onto a8r8g8b8. The coverage is a round dab's
// profile (a quarter of it zero, as outside the circle of its square); the layer row starts
// from the same translucent pixels at every run, restored by a copy timed in both.

#include "paintcore/Core.PaintCore.BrushMethod.Helper.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using A = TPaintCoreStrokeAttribute;
constexpr int kCount = 4096;

// Coverage 0..32768 of a dab of kCount pixels laid out as a 64 x 64 square.
std::vector<uint16_t> DabValues() {
  std::vector<uint16_t> values(kCount);
  for (int i = 0; i < kCount; ++i) {
    const double dx = (i % 64) - 31.5, dy = (i / 64) - 31.5;
    const double r = std::sqrt(dx * dx + dy * dy) / 32.0;
    values[i] = r >= 1 ? 0 : uint16_t(std::lround(32768 * (1 - r * r)));
  }
  return values;
}

template <class P>
std::vector<P> Layer() {
  std::mt19937 random(7);
  std::vector<P> pixels(kCount);
  for (P& p : pixels) {
    auto* bytes = reinterpret_cast<uint8_t*>(&p);
    for (std::size_t b = 0; b < sizeof(P); ++b) bytes[b] = uint8_t(random());
    if constexpr (sizeof(p.B) == 2) {
      p.B &= 0x7FFF;
      p.G &= 0x7FFF;
      p.R &= 0x7FFF;
      if constexpr (requires { p.A; }) p.A &= 0x7FFF;
    }
  }
  return pixels;
}

template <class P>
void BM_MergeBlendEx(benchmark::State& state, TPaintCoreMergeSlot<TColorRGB16, P> TPaintCoreMergeProcs::*slot, A attribute,
                     bool keepAlpha) {
  TPaintCoreMergeProcs procs;
  const uint16_t opacity = 24000;
  procs.SetupStrokeAttributes(opacity);
  procs.Select(keepAlpha, attribute);
  const std::vector<uint16_t> values = DabValues();
  const std::vector<P> start = Layer<P>();
  std::vector<P> pixels = start;
  const TColorRGB16 colour{20000, 9000, 31000};
  for (auto _ : state) {
    std::memcpy(pixels.data(), start.data(), start.size() * sizeof(P));
    procs.MergeRun(procs.*slot, colour, pixels.data(), values.data(), kCount);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kCount);
}

void BM_PixmanSolidOverA8(benchmark::State& state) {
  std::vector<uint8_t> mask(kCount);
  const std::vector<uint16_t> values = DabValues();
  for (int i = 0; i < kCount; ++i) mask[i] = uint8_t((values[i] * 255 + 16384) / 32768);
  std::mt19937 random(7);
  std::vector<uint32_t> start(kCount);
  for (uint32_t& p : start) {
    const uint32_t a = random() % 256;
    p = a << 24;
    for (int shift : {0, 8, 16}) p |= (random() % (a + 1)) << shift;
  }
  std::vector<uint32_t> dst = start;
  pixman_color_t colour{uint16_t(31000 * 2), uint16_t(9000 * 2), uint16_t(20000 * 2), 0xFFFF};
  pixman_image_t* solid = pixman_image_create_solid_fill(&colour);
  pixman_image_t* m = pixman_image_create_bits(PIXMAN_a8, kCount, 1, reinterpret_cast<uint32_t*>(mask.data()), kCount);
  pixman_image_t* d = pixman_image_create_bits(PIXMAN_a8r8g8b8, kCount, 1, dst.data(), kCount * 4);
  for (auto _ : state) {
    std::memcpy(dst.data(), start.data(), start.size() * 4);
    pixman_image_composite32(PIXMAN_OP_OVER, solid, m, d, 0, 0, 0, 0, 0, 0, kCount, 1);
    benchmark::ClobberMemory();
  }
  pixman_image_unref(d);
  pixman_image_unref(m);
  pixman_image_unref(solid);
  state.SetItemsProcessed(int64_t(state.iterations()) * kCount);
}

template <class P>
void RegisterFormat(const char* name, TPaintCoreMergeSlot<TColorRGB16, P> TPaintCoreMergeProcs::*slot, bool hasAlpha) {
  for (A attribute : {A::None, A::Multiply, A::SoftLight})
    for (bool keep : {false, true}) {
      if (keep && !hasAlpha) continue;
      const char* attributeName = attribute == A::None ? "None" : attribute == A::Multiply ? "Multiply" : "SoftLight";
      benchmark::RegisterBenchmark(
          (std::string("MergeBlendEx/") + name + "/" + attributeName + (keep ? "/KeepAlpha" : "")).c_str(),
          [=](benchmark::State& state) { BM_MergeBlendEx<P>(state, slot, attribute, keep); });
    }
}

const bool registered = [] {
  InitCompositeTables();
  RegisterFormat<TColorRGBA8>("RGBA8", &TPaintCoreMergeProcs::MergeBlendExRGBA8, true);
  RegisterFormat<TColorRGBA16>("RGBA16", &TPaintCoreMergeProcs::MergeBlendExRGBA16, true);
  RegisterFormat<TColorRGB8>("RGB8", &TPaintCoreMergeProcs::MergeBlendExRGB8, false);
  RegisterFormat<TColorRGB16>("RGB16", &TPaintCoreMergeProcs::MergeBlendExRGB16, false);
  benchmark::RegisterBenchmark("PixmanSolidOverA8/a8r8g8b8", BM_PixmanSolidOverA8);
  return true;
}();

}  // namespace
