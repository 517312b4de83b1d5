// Megapixels per second of the compositing line routines, beside pixman's OVER of premultiplied
// a8r8g8b8 pixels and a memcpy of the same bytes. Sources have uniformly random alpha; the
// destination is opaque, as a projection or an opaque layer is, so it keeps its state over runs.
// The "Translucent" variants start every run from the same destination of random alpha; the copy
// that restores it is timed in ours and in pixman's alike.

#include "engine/composite/ZTK.Composite.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using F = TZTKColorFormat;
using M = TZTKBlendMode;

constexpr int kRunLengths[] = {64, 4096};

// Channels random in 0..full, alpha random in 0..full, or full for an opaque run.
std::vector<uint8_t> Pixels(F format, int count, bool opaque, uint32_t seed) {
  std::mt19937 random(seed);
  const bool wide = ColorModeOf(format) == TZTKColorMode::RGB16;
  const int size = BytesPerPixel(format), channels = wide ? size / 2 : size;
  const uint32_t full = wide ? 32768 : 255;
  const bool alpha = format == F::RGBA8 || format == F::RGBA16;
  std::vector<uint8_t> bytes(std::size_t(count) * size);
  for (int i = 0; i < count; ++i)
    for (int c = 0; c < channels; ++c) {
      const uint16_t v = uint16_t(alpha && c == 3 && opaque ? full : random() % (full + 1));
      if (wide) std::memcpy(&bytes[(std::size_t(i) * channels + c) * 2], &v, 2);
      else bytes[std::size_t(i) * size + c] = uint8_t(v);
    }
  return bytes;
}

void CountPixels(benchmark::State& state, int count) {
  state.SetItemsProcessed(int64_t(state.iterations()) * count);
  state.SetBytesProcessed(int64_t(state.iterations()) * count * 4);
}

void BM_Line(benchmark::State& state, F source, F dest, M mode, bool translucent) {
  InitCompositeTables();
  const int count = int(state.range(0));
  const std::vector<uint8_t> src = Pixels(source, count, false, 1);
  const std::vector<uint8_t> start = Pixels(dest, count, !translucent, 2);
  std::vector<uint8_t> dst = start;
  const TLineCombineEvent line = LineCombineTable[CompositeIndex(source, dest, mode)];
  const uint16_t master = ColorModeOf(source) == TZTKColorMode::RGB16 ? 32768 : 255;
  for (auto _ : state) {
    if (translucent) std::memcpy(dst.data(), start.data(), start.size());
    line(src.data(), dst.data(), uint32_t(count), master, nullptr);
    benchmark::ClobberMemory();
  }
  CountPixels(state, count);
}

// Premultiplied: every colour channel at most the alpha.
uint32_t PremultipliedPixel(uint32_t alpha, std::mt19937& random) {
  uint32_t p = alpha << 24;
  for (int shift : {0, 8, 16}) p |= (random() % (alpha + 1)) << shift;
  return p;
}

void BM_PixmanOver(benchmark::State& state, bool translucent) {
  const int count = int(state.range(0));
  std::vector<uint32_t> src(count), start(count);
  std::mt19937 random(1);
  for (uint32_t& p : src) p = PremultipliedPixel(random() % 256, random);
  for (uint32_t& p : start) p = PremultipliedPixel(translucent ? random() % 256 : 255, random);
  std::vector<uint32_t> dst = start;
  pixman_image_t* s = pixman_image_create_bits(PIXMAN_a8r8g8b8, count, 1, src.data(), count * 4);
  pixman_image_t* d = pixman_image_create_bits(PIXMAN_a8r8g8b8, count, 1, dst.data(), count * 4);
  for (auto _ : state) {
    if (translucent) std::memcpy(dst.data(), start.data(), start.size() * 4);
    pixman_image_composite32(PIXMAN_OP_OVER, s, nullptr, d, 0, 0, 0, 0, 0, 0, count, 1);
    benchmark::ClobberMemory();
  }
  pixman_image_unref(s);
  pixman_image_unref(d);
  CountPixels(state, count);
}

void BM_Memcpy(benchmark::State& state) {
  const int count = int(state.range(0));
  std::vector<uint8_t> src(std::size_t(count) * 4, 7), dst(std::size_t(count) * 4);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), src.size());
    benchmark::ClobberMemory();
  }
  CountPixels(state, count);
}

const char* FormatName(F format) {
  static const char* const names[] = {"None", "Gray8", "RGB8", "RGBA8", "Impasto8", "Gray16", "RGB16", "RGBA16",
                                      "Impasto16"};
  return names[int(format)];
}

void RegisterLine(F source, F dest, M mode, const std::string& modeName, bool translucent = false) {
  const std::string name = std::string("Line/") + FormatName(source) + "_" + FormatName(dest) + "/" + modeName +
                           (translucent ? "Translucent" : "");
  benchmark::RegisterBenchmark(name.c_str(), BM_Line, source, dest, mode, translucent)->Arg(64)->Arg(4096);
}

const char* const kModeNames[] = {
    "Raw",        "Blend",     "Multiply",   "Darken",      "ColorBurn",   "LinearBurn",   "Lighten",
    "Screen",     "ColorDodge", "LinearDodge", "Overlay",   "SoftLight",   "HardLight",    "VividLight",
    "LinearLight", "PinLight",  "HardMix",    "Difference", "Exclusion",   "Additive",     "Reflect",
    "Glow",       "Heat",      "Freeze",     "Average",     "BrightLight", "Negation",     "Substractive",
    "Color",      "Hue",       "Saturation", "Luminance",   "BlendPreMult"};

const int kRegistered = [] {
  benchmark::RegisterBenchmark("PixmanOver/a8r8g8b8", BM_PixmanOver, false)->Arg(64)->Arg(4096);
  benchmark::RegisterBenchmark("PixmanOver/a8r8g8b8Translucent", BM_PixmanOver, true)->Arg(64)->Arg(4096);
  benchmark::RegisterBenchmark("Memcpy/4bytes", BM_Memcpy)->Arg(64)->Arg(4096);
  for (int m = int(M::Blend); m <= int(M::BlendPreMult); ++m) RegisterLine(F::RGBA8, F::RGBA8, M(m), kModeNames[m]);
  RegisterLine(F::RGBA8, F::RGBA8, M::Blend, "Blend", true);
  RegisterLine(F::RGBA16, F::RGBA16, M::Blend, "Blend");
  // The HSL modes' other pairs: their conversions dominate, whatever the channel width.
  const std::pair<F, F> hslPairs[] = {{F::RGBA8, F::RGB8}, {F::RGBA16, F::RGBA16}, {F::RGBA16, F::RGB8}};
  for (const auto& [s, d] : hslPairs)
    for (int m = int(M::Color); m <= int(M::Luminance); ++m) RegisterLine(s, d, M(m), kModeNames[m]);
  const std::pair<F, F> raws[] = {{F::RGBA8, F::RGBA8},  {F::RGBA8, F::RGBA16}, {F::RGBA16, F::RGBA8},
                                  {F::RGB8, F::RGBA8},   {F::RGBA8, F::RGB8},   {F::Gray8, F::RGBA8},
                                  {F::RGB16, F::RGBA8},  {F::RGBA8, F::Gray8},  {F::RGBA16, F::Gray8}};
  for (const auto& [s, d] : raws) RegisterLine(s, d, M::Raw, "Raw");
  return 0;
}();

}  // namespace
