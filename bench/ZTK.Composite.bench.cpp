// Megapixels per second of the compositing line routines, beside pixman's OVER of premultiplied
// a8r8g8b8 pixels and a memcpy of the same bytes. Sources have uniformly random alpha; the
// destination is opaque, as a projection or an opaque layer is, so it keeps its state over runs.
// The "Translucent" variants start every run from the same destination of random alpha; the copy
// that restores it is timed in ours and in pixman's alike. The "Ratio" entries time a routine
// and its comparison in turns within one run and print ours ÷ comparison.

#include "engine/composite/ZTK.Composite.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <cstring>
#include <ctime>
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

// One line routine over count pixels, called for rows of row pixels: random sources onto a
// destination that is opaque, or of random alpha and restored before every call.
class TLineRun {
public:
  TLineRun(F source, F dest, M mode, int count, bool translucent, int row = 0)
      : FSrc(Pixels(source, count, false, 1)), FStart(Pixels(dest, count, !translucent, 2)), FDst(FStart),
        FLine(LineCombineTable[CompositeIndex(source, dest, mode)]),
        FMaster(ColorModeOf(source) == TZTKColorMode::RGB16 ? 32768 : 255), FCount(count), FRow(row ? row : count),
        FSourceSize(BytesPerPixel(source)), FDestSize(BytesPerPixel(dest)), FTranslucent(translucent) {}
  void Run() {
    if (FTranslucent) std::memcpy(FDst.data(), FStart.data(), FStart.size());
    for (int at = 0; at < FCount; at += FRow)
      FLine(FSrc.data() + std::size_t(at) * FSourceSize, FDst.data() + std::size_t(at) * FDestSize,
            uint32_t(std::min(FRow, FCount - at)), FMaster, nullptr);
    benchmark::ClobberMemory();
  }

private:
  std::vector<uint8_t> FSrc, FStart, FDst;
  TLineCombineEvent FLine;
  uint16_t FMaster;
  int FCount, FRow, FSourceSize, FDestSize;
  bool FTranslucent;
};

// Premultiplied: every colour channel at most the alpha.
uint32_t PremultipliedPixel(uint32_t alpha, std::mt19937& random) {
  uint32_t p = alpha << 24;
  for (int shift : {0, 8, 16}) p |= (random() % (alpha + 1)) << shift;
  return p;
}

// pixman's OVER of count premultiplied pixels, as TLineRun.
class TPixmanRun {
public:
  TPixmanRun(int count, bool translucent) : FSrc(count), FStart(count), FCount(count), FTranslucent(translucent) {
    std::mt19937 random(1);
    for (uint32_t& p : FSrc) p = PremultipliedPixel(random() % 256, random);
    for (uint32_t& p : FStart) p = PremultipliedPixel(translucent ? random() % 256 : 255, random);
    FDst = FStart;
    FSource = pixman_image_create_bits(PIXMAN_a8r8g8b8, count, 1, FSrc.data(), count * 4);
    FDest = pixman_image_create_bits(PIXMAN_a8r8g8b8, count, 1, FDst.data(), count * 4);
  }
  ~TPixmanRun() {
    pixman_image_unref(FSource);
    pixman_image_unref(FDest);
  }
  TPixmanRun(const TPixmanRun&) = delete;
  TPixmanRun& operator=(const TPixmanRun&) = delete;
  void Run() {
    if (FTranslucent) std::memcpy(FDst.data(), FStart.data(), FStart.size() * 4);
    pixman_image_composite32(PIXMAN_OP_OVER, FSource, nullptr, FDest, 0, 0, 0, 0, 0, 0, FCount, 1);
    benchmark::ClobberMemory();
  }

private:
  std::vector<uint32_t> FSrc, FStart, FDst;
  int FCount;
  bool FTranslucent;
  pixman_image_t* FSource = nullptr;
  pixman_image_t* FDest = nullptr;
};

void BM_Line(benchmark::State& state, F source, F dest, M mode, bool translucent, int row) {
  InitCompositeTables();
  const int count = int(state.range(0));
  TLineRun line(source, dest, mode, count, translucent, row);
  for (auto _ : state) line.Run();
  CountPixels(state, count);
}

void BM_PixmanOver(benchmark::State& state, bool translucent) {
  const int count = int(state.range(0));
  TPixmanRun over(count, translucent);
  for (auto _ : state) over.Run();
  CountPixels(state, count);
}

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Ours against a comparison in the same run, taking turns in batches timed on the thread's CPU
// clock: the counters give both rates in megapixels per second and "ratio", ours ÷ comparison.
template <class TComparison>
void BM_Ratio(benchmark::State& state, TLineRun& ours, TComparison& comparison, int count) {
  constexpr int Batch = 16;
  double oursSeconds = 0, comparisonSeconds = 0;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    for (int k = 0; k < Batch; ++k) ours.Run();
    const double middle = ThreadSeconds();
    for (int k = 0; k < Batch; ++k) comparison.Run();
    comparisonSeconds += ThreadSeconds() - middle;
    oursSeconds += middle - start;
  }
  const double pixels = double(state.iterations()) * Batch * count;
  state.counters["ours_Mpx_s"] = pixels / oursSeconds / 1e6;
  state.counters["comparison_Mpx_s"] = pixels / comparisonSeconds / 1e6;
  state.counters["ratio"] = comparisonSeconds / oursSeconds;
}

constexpr int kRatioCount = 4096;

// A line routine against pixman's OVER onto opaque pixels.
void BM_RatioToPixman(benchmark::State& state, F source, F dest, M mode) {
  InitCompositeTables();
  TLineRun ours(source, dest, mode, kRatioCount, false);
  TPixmanRun over(kRatioCount, false);
  BM_Ratio(state, ours, over, kRatioCount);
}

// A line routine against another one onto opaque pixels.
void BM_RatioToLine(benchmark::State& state, F source, F dest, M mode, F otherSource, F otherDest, M otherMode) {
  InitCompositeTables();
  TLineRun ours(source, dest, mode, kRatioCount, false);
  TLineRun other(otherSource, otherDest, otherMode, kRatioCount, false);
  BM_Ratio(state, ours, other, kRatioCount);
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
  benchmark::RegisterBenchmark(name.c_str(), BM_Line, source, dest, mode, translucent, 0)->Arg(64)->Arg(4096);
}

// 4096 pixels as the 64-pixel rows of a tile, as layers are composited: per-call costs and what a
// short run cannot spread show, over varied pixels.
void RegisterTileRows(F source, F dest, M mode, const std::string& modeName) {
  const std::string name = std::string("TileRows/") + FormatName(source) + "_" + FormatName(dest) + "/" + modeName;
  benchmark::RegisterBenchmark(name.c_str(), BM_Line, source, dest, mode, false, 64)->Arg(4096);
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
  // Darken and Lighten mix from the destination over translucent pixels too.
  for (M mode : {M::Darken, M::Lighten})
    for (F format : {F::RGBA8, F::RGBA16}) {
      RegisterLine(format, format, mode, kModeNames[int(mode)], true);
      if (format == F::RGBA16) RegisterLine(format, format, mode, kModeNames[int(mode)]);
    }
  // The HSL modes' other pairs: their conversions dominate, whatever the channel width.
  const std::pair<F, F> hslPairs[] = {{F::RGBA8, F::RGB8}, {F::RGBA16, F::RGBA16}, {F::RGBA16, F::RGB8}};
  for (const auto& [s, d] : hslPairs)
    for (int m = int(M::Color); m <= int(M::Luminance); ++m) RegisterLine(s, d, M(m), kModeNames[m]);
  for (int m = int(M::Blend); m <= int(M::BlendPreMult); ++m) RegisterTileRows(F::RGBA8, F::RGBA8, M(m), kModeNames[m]);
  const std::pair<F, F> raws[] = {{F::RGBA8, F::RGBA8},  {F::RGBA8, F::RGBA16}, {F::RGBA16, F::RGBA8},
                                  {F::RGB8, F::RGBA8},   {F::RGBA8, F::RGB8},   {F::Gray8, F::RGBA8},
                                  {F::RGB16, F::RGBA8},  {F::RGBA8, F::Gray8},  {F::RGBA16, F::Gray8}};
  for (const auto& [s, d] : raws) RegisterLine(s, d, M::Raw, "Raw");
  // The ratios of the speed goals, each measured in one run.
  const std::pair<F, F> ratioPairs[] = {{F::RGBA8, F::RGBA8}, {F::RGBA8, F::RGB8}, {F::RGBA16, F::RGBA16},
                                        {F::RGBA16, F::RGB8}};
  for (const auto& [s, d] : ratioPairs)
    for (int m = int(M::Color); m <= int(M::Luminance); ++m) {
      const std::string name = std::string("Ratio/") + FormatName(s) + "_" + FormatName(d) + "/" + kModeNames[m] +
                               "_PixmanOver";
      benchmark::RegisterBenchmark(name.c_str(), BM_RatioToPixman, s, d, M(m));
    }
  benchmark::RegisterBenchmark("Ratio/RGBA16_RGBA16/Blend_RGBA8_RGBA8_Blend", BM_RatioToLine, F::RGBA16, F::RGBA16,
                               M::Blend, F::RGBA8, F::RGBA8, M::Blend);
  // The 16-bit HSL modes against the same mode between 8-bit layers.
  for (int m = int(M::Color); m <= int(M::Luminance); ++m) {
    const std::string name = std::string("Ratio/RGBA16_RGBA16/") + kModeNames[m] + "_RGBA8_RGBA8_" + kModeNames[m];
    benchmark::RegisterBenchmark(name.c_str(), BM_RatioToLine, F::RGBA16, F::RGBA16, M(m), F::RGBA8, F::RGBA8, M(m));
  }
  return 0;
}();

}  // namespace
