// The image-effect brush methods per dab, at sizes 100 and 400, beside OpenCV doing the same
// kind of work on a window of the same pixels:
// - Sharpen and Blur (the Other method) against cv::filter2D with the same 3 x 3 kernels, and
//   their rows' filter and merge alone (ns per pixel);
// - the colouring flood (the Coloring method) against cv::floodFill from the window's centre,
//   and its fill mask (BuildFillMask) alone on the same pixels;
// - Warp against cv::remap (bilinear) of the window through a displacement map, both on one
//   thread: the warp's resample (the mix of the window from its source positions) and, beside
//   it, the whole warp dab;
// - Clone (soft, from the layer itself 150 pixels up and left) against cv::blendLinear of the
//   window and the source window with per-pixel weights;
// - the warp brush's Twirl CW, alone (its pattern is the costly part).
// The engine runs strokes of dabs spaced a dab apart over a patterned 2048 x 2048 RGBA8
// layer with line art (black lines every 37 pixels); its time per dab includes everything the
// stroke does for a dab (mask, stroke-start copy, merge, undo). Counter: ms per dab, and the
// engine's time per dab as a ratio to OpenCV's; for the flood that ratio is the fill mask's
// time, and dab_time_ratio is the whole colouring dab's.
// A 500-dab warp stroke over a 4096 x 4096 layer counts the tiles of the stroke's displacement
// field that hold vectors (created where the stroke reached) against all the field's tiles.
// The warp's row routines over a 400 x 400 dab on one thread, the plain routine and the AVX2
// one (the same results to the bit): mask values weighed into pushes, pushes added to the
// field, vectors mapped to source positions, RGBA8 pixels mixed. Counter: ns per pixel.

#include "bench/Core.PaintCore.BenchStroke.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Clone.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Coloring.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Other.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Other.Convolve.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Warp.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Warp.Rows.h"

#include <opencv2/imgproc.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int32_t Side = 2048;

enum class TEffect { Sharpen, Blur, Coloring, Warp, Clone, Twirl };

std::vector<uint8_t> Picture() {
  std::vector<uint8_t> bytes(size_t(Side) * Side * 4);
  for (int32_t y = 0; y < Side; ++y)
    for (int32_t x = 0; x < Side; ++x) {
      uint8_t* p = &bytes[(size_t(y) * Side + x) * 4];
      const bool line = x % 37 == 0 || y % 37 == 0;
      p[0] = line ? 0 : uint8_t(128 + (x * 7 + y * 3) % 100);
      p[1] = line ? 0 : uint8_t(128 + (x * 5 + y * 11) % 100);
      p[2] = line ? 0 : uint8_t(128 + (x * 13 + y) % 100);
      p[3] = 255;
    }
  return bytes;
}

const std::vector<uint8_t>& Pixels() {
  static const std::vector<uint8_t> pixels = Picture();
  return pixels;
}

// The engine's ms per dab, by effect and size, for the ratios.
std::map<std::pair<int, int64_t>, double>& EngineMs() {
  static std::map<std::pair<int, int64_t>, double> ms;
  return ms;
}

struct TEffectStroke : TBenchStroke {
  int64_t Dabs = 0;

  TEffectStroke(TEffect effect, uint16_t size, int32_t side = Side) : TBenchStroke(side, TZTKColorFormat::RGBA8) {
    if (side == Side)
      TZTKBitmapHelper(Document->Layer().Active()->Pixel()).WriteRect(0, 0, Side, Side, Pixels().data());
    Settings.ForegroundColor = {40, 90, 200};
    TPaintCoreBrushSettings& brush = Settings.BrushSettings;
    brush.Size_Size = size;
    brush.Spacing_Spacing = 100;
    brush.Opacity_Opacity = 100;
    switch (effect) {
    case TEffect::Sharpen:
    case TEffect::Blur:
      brush.General_BrushMethod = TPaintCoreBrushMethodOther::MethodID;
      brush.General_BrushCategory =
          effect == TEffect::Sharpen ? TPaintCoreBrushMethodOther::Sharpen : TPaintCoreBrushMethodOther::Blur;
      break;
    case TEffect::Coloring:
      brush.General_BrushMethod = TPaintCoreBrushMethodColoring::MethodID;
      brush.General_BrushCategory = 0;
      break;
    case TEffect::Warp:
    case TEffect::Twirl:
      brush.General_BrushMethod = TPaintCoreBrushMethodWarp::MethodID;
      brush.General_BrushCategory =
          effect == TEffect::Warp ? TPaintCoreBrushMethodWarp::Warp : TPaintCoreBrushMethodWarp::TwirlCW;
      break;
    case TEffect::Clone:
      brush.General_BrushMethod = TPaintCoreBrushMethodClone::MethodID;
      brush.General_BrushCategory = 1;
      brush.Clone_Mode = TPaintCoreCloneMode::RepeatEdgePixels;
      Settings.CloneDocument = Document;
      Settings.CloneSource = {0, 0};
      Settings.CloneDestination = {150, 150};
      break;
    }
    Settings.RepaintDocument = [this](TPaintCorePaintSettingsRepaintAxis, TRect&) { ++Dabs; };
    // A straight diagonal across the layer, in pen points about 4 pixels apart.
    const int32_t run = side - 2 * size;
    AddPoints(run / 4, size, size, run, run * 0.8, 0);
  }
};

void BM_EngineEffect(benchmark::State& state) {
  const auto effect = TEffect(state.range(0));
  LargeBenchEngine();
  TEffectStroke stroke(effect, uint16_t(state.range(1)));
  // One stroke before timing: the first run of a process pays for its tables and first-touch
  // memory, which a large dab's single timed stroke would otherwise carry.
  if (!stroke.Stroke()) state.SkipWithError("the stroke failed");
  stroke.Document->History().Clear();
  double seconds = 0;
  int64_t dabs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    stroke.Dabs = 0;
    TZTKBitmapHelper(stroke.Document->Layer().Active()->Pixel()).WriteRect(0, 0, Side, Side, Pixels().data());
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    if (!stroke.Stroke()) state.SkipWithError("the stroke failed");
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    dabs += stroke.Dabs;
    state.PauseTiming();
    stroke.Document->History().Clear();
    state.ResumeTiming();
  }
  const double ms = seconds * 1000 / double(dabs);
  EngineMs()[{int(effect), state.range(1)}] = ms;
  state.counters["dabs"] = double(dabs) / double(state.iterations());
  state.counters["ms/dab"] = ms;
}

// The window of the picture under a dab of the size at (size, size).
cv::Mat Window(int64_t size) {
  const cv::Mat whole(Side, Side, CV_8UC4, const_cast<uint8_t*>(Pixels().data()));
  return whole(cv::Rect(int(size / 2), int(size / 2), int(size), int(size))).clone();
}

void Compare(benchmark::State& state, TEffect effect, double seconds) {
  const double ms = seconds * 1000 / double(state.iterations());
  state.counters["ms/dab"] = ms;
  if (const auto engine = EngineMs().find({int(effect), state.range(0)}); engine != EngineMs().end())
    state.counters["engine_time_ratio"] = engine->second / ms;
}

template <class TWork>
double Time(benchmark::State& state, TWork work) {
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    work();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  return seconds;
}

void BM_OpenCVFilter2D(benchmark::State& state, TEffect effect) {
  const cv::Mat window = Window(state.range(0));
  const cv::Mat kernel = effect == TEffect::Sharpen
                             ? (cv::Mat_<float>(3, 3) << -1, -1, -1, -1, 16, -1, -1, -1, -1) / 8.0f
                             : (cv::Mat_<float>(3, 3) << 2, 2, 2, 2, 0, 2, 2, 2, 2) / 16.0f;
  cv::Mat result;
  Compare(state, effect, Time(state, [&] { cv::filter2D(window, result, -1, kernel); }));
}
void BM_OpenCVSharpen(benchmark::State& state) { BM_OpenCVFilter2D(state, TEffect::Sharpen); }
void BM_OpenCVBlur(benchmark::State& state) { BM_OpenCVFilter2D(state, TEffect::Blur); }

// The mask of a soft round dab of n x n pixels: full at the centre, 0 outside the circle.
std::vector<uint16_t> SoftRoundMask(int32_t n) {
  std::vector<uint16_t> mask(std::size_t(n) * n);
  for (int32_t y = 0; y < n; ++y)
    for (int32_t x = 0; x < n; ++x) {
      const double d = std::hypot(x - n / 2 + 0.5, y - n / 2 + 0.5) / (n / 2);
      mask[std::size_t(y) * n + x] = uint16_t(d >= 1 ? 0 : std::lround(32768 * (1 - d * d)));
    }
  return mask;
}

// The sharpen or blur filter and merge alone over the rows of a soft round dab at full
// opacity, the stroke-start rows read in place from the opaque picture: the part of an effect
// dab that does not depend on tiles. Counter: ns per pixel of the dab's square.
void BM_ConvolveMaskRows(benchmark::State& state) {
  const auto effect = TEffect(state.range(0));
  const auto n = static_cast<int32_t>(state.range(1));
  const PaintCoreConvolve::TRunMaskRowRGBA8 run = PaintCoreConvolve::VectorMaskRowRGBA8();
  if (run == nullptr) {
    state.SkipWithError("no AVX2");
    return;
  }
  const std::vector<uint16_t> mask = SoftRoundMask(n);
  std::vector<TColorRGBA8> pixels(std::size_t(n) * n);
  const std::size_t stride = std::size_t(Side) * 4;
  const uint8_t* start = Pixels().data() + stride * 40 + 40 * 4;
  for (int32_t y = 0; y < n; ++y) std::memcpy(&pixels[std::size_t(y) * n], start + stride * y, std::size_t(n) * 4);
  TPaintCoreMergeProcs procs;
  procs.Select(false, TPaintCoreStrokeAttribute::None);
  const PaintCoreConvolve::TSetup setup{effect == TEffect::Sharpen, 32768, false, &procs};
  for (auto _ : state) {
    for (int32_t y = 0; y < n; ++y) {
      const uint8_t* row = start + stride * y;
      run(setup, {row - (y > 0 ? stride : 0), row, row + (y < n - 1 ? stride : 0), n}, &mask[std::size_t(y) * n],
          &pixels[std::size_t(y) * n]);
    }
    benchmark::ClobberMemory();
  }
  state.counters["ns/pixel"] = benchmark::Counter(double(state.iterations()) * n * n,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The fill mask's ms per mask, by size, for the flood's ratio.
std::map<int64_t, double>& FillMaskMs() {
  static std::map<int64_t, double> ms;
  return ms;
}

// On this picture (lines of 0, every other channel 128 or more) OpenCV's range of the seed's
// value less 60 up to 255 in every channel opens the same pixels as the colouring flood's
// squared distance to black: the "flooded" counters of this and the fill mask say so.
void BM_OpenCVFloodFill(benchmark::State& state) {
  const cv::Mat window = Window(state.range(0));
  cv::Mat bgr;
  cv::cvtColor(window, bgr, cv::COLOR_BGRA2BGR);
  const int centre = int(state.range(0) / 2) + 3;
  cv::Mat mask;
  const double seconds = Time(state, [&] {
    mask = cv::Mat::zeros(bgr.rows + 2, bgr.cols + 2, CV_8UC1);
    cv::floodFill(bgr, mask, cv::Point(centre, centre), cv::Scalar(), nullptr, cv::Scalar(60, 60, 60),
                  cv::Scalar(255, 255, 255), 4 | cv::FLOODFILL_MASK_ONLY | cv::FLOODFILL_FIXED_RANGE | (255 << 8));
    benchmark::DoNotOptimize(mask.data);
  });
  // The flood is compared with the fill mask (measured first); the whole colouring dab's
  // ratio is kept beside it.
  const double ms = seconds * 1000 / double(state.iterations());
  state.counters["ms/dab"] = ms;
  if (const auto fill = FillMaskMs().find(state.range(0)); fill != FillMaskMs().end())
    state.counters["engine_time_ratio"] = fill->second / ms;
  if (const auto dab = EngineMs().find({int(TEffect::Coloring), state.range(0)}); dab != EngineMs().end())
    state.counters["dab_time_ratio"] = dab->second / ms;
  // OpenCV marks the mask's one-pixel frame with 1 for itself: only the 255s are flooded.
  state.counters["flooded"] = double(cv::countNonZero(mask == 255));
}

void BM_ColoringFillMask(benchmark::State& state) {
  const cv::Mat window = Window(state.range(0));
  const TPaintCoreBuffer start =
      TPaintCoreBuffer::CreateFromMemory(window.data, window.cols, window.rows, TZTKColorFormat::RGBA8);
  const int32_t centre = int32_t(state.range(0) / 2) + 3;
  TPaintCoreBuffer mask;
  const double seconds = Time(state, [&] {
    mask = TPaintCoreBrushMethodColoring::BuildFillMask(start, {centre, centre}, 50 * 50 * 3, TColorRGB8{0, 0, 0});
    benchmark::DoNotOptimize(mask.Data());
  });
  const double ms = seconds * 1000 / double(state.iterations());
  FillMaskMs()[state.range(0)] = ms;
  state.counters["ms/mask"] = ms;
  const cv::Mat flooded(mask.Height(), mask.Width(), CV_8UC1, mask.Data());
  state.counters["flooded"] = double(cv::countNonZero(flooded));
}

// A displacement map of up to a few pixels over an n x n window.
std::pair<cv::Mat, cv::Mat> RemapMaps(int n) {
  cv::Mat mapX(n, n, CV_32FC1), mapY(n, n, CV_32FC1);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      mapX.at<float>(y, x) = float(x) + 3.5f * std::sin(float(y) * 0.05f);
      mapY.at<float>(y, x) = float(y) + 2.5f * std::cos(float(x) * 0.05f);
    }
  return {mapX, mapY};
}

// The warp's resample of a dab's window alone, by size: the RGBA8 mix of the fastest routine.
std::map<int64_t, double>& ResampleMs() {
  static std::map<int64_t, double> ms;
  return ms;
}

// The warp's RGBA8 mix through cv::remap's map below, on the same window and one thread: the
// same positions (to 1/256 pixel) and the same pixels, so that only the mixing differs. Args:
// the size; 0 the plain routine, 1 the AVX2 one. Counters: ms per dab, ns per pixel.
void BM_WarpMixAsRemap(benchmark::State& state) {
  using namespace PaintCoreWarpRows;
  const int n = int(state.range(0));
  const cv::Mat window = Window(n);
  const auto [mapX, mapY] = RemapMaps(n);
  // The window framed by 8 pixels that repeat its edges, as cv::BORDER_REPLICATE reads them.
  cv::Mat framed;
  cv::copyMakeBorder(window, framed, 8, 8, 8, 8, cv::BORDER_REPLICATE);
  const TRect area{-8, -8, n + 8, n + 8};
  const TPaintCoreBufferView in{framed.data, framed.cols, framed.rows, 4, TZTKColorFormat::RGBA8};
  std::vector<TPoint> sources(std::size_t(n) * std::size_t(n));
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      sources[std::size_t(y) * std::size_t(n) + std::size_t(x)] = {
          int32_t(std::lround(mapX.at<float>(y, x) * 256.0f)), int32_t(std::lround(mapY.at<float>(y, x) * 256.0f))};
  const bool vector = state.range(1) != 0;
  const TMixRGBA8Proc mix = vector ? MixRGBA8Vector() : &MixScalar<TColorRGBA8>;
  if (mix == nullptr) {
    state.SkipWithError("no AVX2");
    return;
  }
  std::vector<TColorRGBA8> pixels(sources.size());
  const double seconds = Time(state, [&] {
    for (int y = 0; y < n; ++y)
      mix(in, area, &sources[std::size_t(y) * std::size_t(n)], n, &pixels[std::size_t(y) * std::size_t(n)]);
    benchmark::ClobberMemory();
  });
  const double ms = seconds * 1000 / double(state.iterations());
  if (vector || MixRGBA8Vector() == nullptr) ResampleMs()[n] = ms;
  state.counters["ms/dab"] = ms;
  state.counters["ns/pixel"] = ms * 1e6 / (double(n) * n);
}

// cv::remap of a dab's window on one thread (as the resample above runs). Counters: ms per
// dab, ns per pixel; the resample's time as a ratio to it (engine_time_ratio), and the whole
// warp dab's (mask, field, resample, undo) as another (dab_time_ratio).
void BM_OpenCVRemap(benchmark::State& state) {
  const int n = int(state.range(0));
  const cv::Mat window = Window(n);
  const auto [mapX, mapY] = RemapMaps(n);
  const int threads = cv::getNumThreads();
  cv::setNumThreads(1);
  cv::Mat result;
  const double seconds = Time(state, [&] {
    cv::remap(window, result, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    benchmark::DoNotOptimize(result.data);
  });
  cv::setNumThreads(threads);
  const double ms = seconds * 1000 / double(state.iterations());
  state.counters["ms/dab"] = ms;
  state.counters["ns/pixel"] = ms * 1e6 / (double(n) * n);
  if (const auto resample = ResampleMs().find(n); resample != ResampleMs().end())
    state.counters["engine_time_ratio"] = resample->second / ms;
  if (const auto dab = EngineMs().find({int(TEffect::Warp), n}); dab != EngineMs().end()) {
    state.counters["dab_ms"] = dab->second;
    state.counters["dab_time_ratio"] = dab->second / ms;
  }
}

void BM_OpenCVBlendLinear(benchmark::State& state) {
  const int n = int(state.range(0));
  const cv::Mat window = Window(n);
  const cv::Mat whole(Side, Side, CV_8UC4, const_cast<uint8_t*>(Pixels().data()));
  const cv::Mat source = whole(cv::Rect(n / 2 + 150, n / 2 + 150, n, n)).clone();
  cv::Mat weights(n, n, CV_32FC1), rest(n, n, CV_32FC1);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const float dx = float(x - n / 2), dy = float(y - n / 2);
      const float w = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy) / float(n / 2));
      weights.at<float>(y, x) = w;
      rest.at<float>(y, x) = 1.0f - w;
    }
  cv::Mat result;
  Compare(state, TEffect::Clone, Time(state, [&] { cv::blendLinear(source, window, weights, rest, result); }));
}

void BM_WarpFieldTiles(benchmark::State& state) {
  constexpr int32_t side = 4096;
  LargeBenchEngine();
  TEffectStroke stroke(TEffect::Warp, 100, side);
  // About 500 dabs along the diagonal.
  stroke.Points.clear();
  stroke.Settings.BrushSettings.Spacing_Spacing = 20;
  stroke.AddPoints(500, 100, 100, side - 200, (side - 200) * 0.8, 0);
  auto& warp = dynamic_cast<TPaintCoreBrushMethodWarp&>(
      *stroke.Engine->BrushOperators().GetMethod(TPaintCoreBrushMethodWarp::MethodID));
  int64_t touched = 0, all = 0;
  for (auto _ : state) {
    stroke.Dabs = 0;
    bool ok = stroke.Engine->StartPainting(stroke.Settings, stroke.Points.front());
    for (size_t i = 1; ok && i < stroke.Points.size(); ++i) ok = stroke.Engine->PaintTo(stroke.Points[i]);
    if (ok && warp.Remapper(1) != nullptr) {
      TZTKTileManager& tiles = *warp.Remapper(1)->VectorMap().TileManager();
      all = tiles.NrTiles();
      touched = 0;
      for (int32_t n = 0; n < all; ++n)
        if (const pZTKTile tile = tiles.GetTile(n, {}); tile != nullptr && tile->Has(TZTKTileFlag::Valid)) ++touched;
    }
    if (!stroke.Engine->StopPainting(stroke.Points.back()) || !ok) state.SkipWithError("the stroke failed");
    state.PauseTiming();
    stroke.Document->History().Clear();
    state.ResumeTiming();
  }
  state.counters["dabs"] = double(stroke.Dabs);
  state.counters["field_tiles"] = double(all);
  state.counters["touched_tiles"] = double(touched);
}

enum class TWarpRow { Weigh, Push, Map, Mix };

void BM_WarpRows(benchmark::State& state) {
  using namespace PaintCoreWarpRows;
  const auto routine = TWarpRow(state.range(0));
  const bool vector = state.range(1) != 0;
  constexpr int32_t n = 400, at = 600;
  LargeBenchEngine();
  // A soft round dab pushed about 200 pixels up and left, over a field of small vectors.
  const std::vector<uint16_t> mask = SoftRoundMask(n);
  const TPaintCoreFixedPoint delta{-200 * 65536, -160 * 65536};
  TPaintCoreTiledVectorMap field;
  field.SetSize(Side, Side);
  field.LoadVectors(at - 220, at - 180, at + n + 2, at + n + 2);
  uint32_t seed = 5;
  for (int32_t y = at - 180; y < at + n + 2; ++y)
    for (int32_t x = at - 220; x < at + n + 2; ++x) {
      seed = seed * 1664525u + 1013904223u;
      field.SetFixedVector(x, y, {int32_t(seed >> 12) - (1 << 19), int32_t(seed & 0xFFFFF) - (1 << 19)});
    }
  std::vector<TPush> pushes(mask.size());
  std::vector<TPaintCoreFixedPoint> vectors(mask.size());
  std::vector<TPoint> sources(mask.size());
  std::vector<TColorRGBA8> pixels(mask.size());
  TReach reach{at, at, at + n, at + n};
  TRect band{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  const TPaintCoreWarpTransformation::TMapping mapping{
      {0, 0}, {65536, 65536}, {65536, 65536}, {65536, 65536}, {0, 0}};
  for (int32_t y = 0; y < n; ++y) {
    const std::size_t r = std::size_t(y) * n;
    WeighScalar(&mask[r], nullptr, 32768, delta, at, at + y, n, &pushes[r], reach);
    PushScalar(field, at, at + y, &pushes[r], n, &vectors[r]);
    MapScalar(mapping, at, at + y, &vectors[r], n, {Side - 1, Side - 1}, &sources[r], band);
  }
  const TPaintCoreBufferView picture{Pixels().data(), Side, Side, 4, TZTKColorFormat::RGBA8};
  const TWeighProc weigh = vector ? WeighVector() : &WeighScalar;
  const TPushProc push = vector ? PushVector() : &PushScalar;
  const TMapProc map = vector ? MapVector(mapping) : &MapScalar;
  const TMixRGBA8Proc mix = vector ? MixRGBA8Vector() : &MixScalar<TColorRGBA8>;
  if (weigh == nullptr || push == nullptr || map == nullptr || mix == nullptr) {
    state.SkipWithError("no AVX2");
    return;
  }
  for (auto _ : state)
    for (int32_t y = 0; y < n; ++y) {
      const std::size_t r = std::size_t(y) * n;
      switch (routine) {
        case TWarpRow::Weigh:
          weigh(&mask[r], nullptr, 32768, delta, at, at + y, n, &pushes[r], reach);
          break;
        case TWarpRow::Push:
          push(field, at, at + y, &pushes[r], n, &vectors[r]);
          break;
        case TWarpRow::Map:
          map(mapping, at, at + y, &vectors[r], n, {Side - 1, Side - 1}, &sources[r], band);
          break;
        case TWarpRow::Mix:
          mix(picture, {0, 0, Side, Side}, &sources[r], n, &pixels[r]);
          break;
      }
      benchmark::ClobberMemory();
    }
  state.counters["ns/pixel"] = benchmark::Counter(double(state.iterations()) * n * n,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void EffectArguments(benchmark::internal::Benchmark* b) {
  for (int64_t effect : {0, 1, 2, 3, 4, 5})
    for (int64_t size : {100, 400}) b->Args({effect, size});
}

}  // namespace

BENCHMARK(BM_EngineEffect)->Apply(EffectArguments)->ArgNames({"effect", "size"})->MinTime(1.0)->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCVSharpen)->Arg(100)->Arg(400)->ArgName("size")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenCVBlur)->Arg(100)->Arg(400)->ArgName("size")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConvolveMaskRows)
    ->ArgsProduct({{int64_t(TEffect::Sharpen), int64_t(TEffect::Blur)}, {100, 400}})
    ->ArgNames({"effect", "size"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColoringFillMask)->Arg(100)->Arg(400)->ArgName("size")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenCVFloodFill)->Arg(100)->Arg(400)->ArgName("size")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WarpFieldTiles)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WarpRows)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->ArgNames({"routine", "vector"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WarpMixAsRemap)
    ->ArgsProduct({{100, 400}, {0, 1}})
    ->ArgNames({"size", "vector"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenCVRemap)->Arg(100)->Arg(400)->ArgName("size")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenCVBlendLinear)->Arg(100)->Arg(400)->ArgName("size")->Unit(benchmark::kMicrosecond);
