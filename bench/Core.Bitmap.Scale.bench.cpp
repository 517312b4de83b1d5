// Resampling per filter against OpenCV's resize, single-threaded on both sides, and the
// whole-bitmap scaler against OpenCV's resize on as many threads as the engine's pool has.
// Each peer runs first; ours prints its ratio to it, by the wall clock and by the process's
// CPU time. Where the filter reads more source pixels than the peer's (the reductions:
// Nearest is a box over every source pixel a destination pixel covers, Linear a tent twice as
// wide), OpenCV's area average, which reads every source pixel once, is the bound beside it.
// The whole-bitmap enlargement is also held to the bytes it moves: the destination's tiles
// written with plain row copies of the source rows they come from, on the same pool.

#include "bench/Core.Bitmap.BenchImages.h"
#include "bench/ZTK.BenchPeer.h"
#include "core/bitmap/Core.Bitmap.Scale.h"
#include "core/bitmap/Core.Bitmap.Scale.Resample.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/ZTK.TransferTiled.h"
#include "engine/composite/ZTK.Composite.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "engine/tiles/ZTK.TileGuards.h"
#include "engine/tiles/ZTK.TileManager.h"

#include <QTemporaryDir>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

namespace {

constexpr int kW = 1024, kH = 768;
constexpr int kWholeW = 4096, kWholeH = 3072;

// The peer of our quality q, or -1.
int PeerInterpolation(int q) {
  switch (TBitmapScaleQuality(q)) {
    case TBitmapScaleQuality::Nearest: return cv::INTER_NEAREST;
    case TBitmapScaleQuality::Linear: return cv::INTER_LINEAR;
    case TBitmapScaleQuality::Spline: return cv::INTER_CUBIC;
    case TBitmapScaleQuality::Lanczos: return cv::INTER_LANCZOS4;
    default: return -1;
  }
}

// The process's CPU time over all its threads, beside the wall clock: on a machine that
// others' builds share, the wall clock of a threaded run measures them as much as us.
class TProcessCpuClock {
public:
  TProcessCpuClock() : FStart(Now()) {}
  double SecondsPerIteration(const benchmark::State& state) const {
    return state.iterations() > 0 ? (Now() - FStart) / double(state.iterations()) : 0;
  }

private:
  static double Now() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
  }
  double FStart;
};

void ReportCpuVsPeer(benchmark::State& state, const std::string& key, double seconds) {
  const auto peer = PeerSeconds().find("cpu " + key);
  if (peer != PeerSeconds().end() && seconds > 0) state.counters["cpu_vs_peer"] = peer->second / seconds;
  const auto bound = PeerSeconds().find("cpu bound " + key);
  if (bound != PeerSeconds().end() && seconds > 0) state.counters["cpu_vs_bound"] = bound->second / seconds;
}

std::string Key(const char* what, int interpolation, int64_t percent) {
  return std::string(what) + " " + std::to_string(interpolation) + " " + std::to_string(percent);
}

// Piece by piece as the bitmap scaler runs it: 128 x 128 destination pieces when
// enlarging, smaller squares when reducing, the pieces of a column sharing its set-up.
void ResampleImage(const std::vector<uint8_t>& src, std::vector<uint8_t>& dst, int dw, int dh,
                   TBitmapScaleQuality q) {
  const TMappingTable table({0, 0, kW, kH}, {0, 0, dw, dh}, q, false);
  TResampleChannels ch;
  TResampleChannels::For(TZTKColorFormat::RGBA8, ch);
  const int piece = dw >= kW ? 128 : std::max(1, static_cast<int>(std::nearbyint(128.0f * dw / kW)));
  std::vector<TResampleColumns> columns;
  for (int left = 0; left < dw; left += piece) columns.emplace_back(table, ch, left, std::min(left + piece, dw));
  std::vector<uint8_t> window;
  for (int top = 0; top < dh; top += piece)
    for (int left = 0; left < dw; left += piece) {
      TResamplePiece resampler(table, ch, {left, top, std::min(left + piece, dw), std::min(top + piece, dh)},
                               columns[left / piece]);
      const TRect r = resampler.Window();
      window.resize(static_cast<size_t>(r.Width()) * r.Height() * 4);
      for (int y = r.Top; y < r.Bottom; ++y)
        std::copy_n(&src[(static_cast<size_t>(y) * kW + r.Left) * 4], r.Width() * 4,
                    &window[static_cast<size_t>(y - r.Top) * r.Width() * 4]);
      resampler.PrepareWindow(window.data());
      for (int y = top; y < std::min(top + piece, dh); ++y)
        resampler.ResampleRow(window.data(), y, &dst[(static_cast<size_t>(y) * dw + left) * 4]);
    }
}

void BM_Resample(benchmark::State& state) {
  const auto q = static_cast<TBitmapScaleQuality>(state.range(0));
  const double factor = state.range(1) / 100.0;
  const int dw = static_cast<int>(kW * factor), dh = static_cast<int>(kH * factor);
  const auto src = BenchPicture(kW, kH);
  std::vector<uint8_t> dst(static_cast<size_t>(dw) * dh * 4);
  const TPeerClock clock;
  const TProcessCpuClock cpu;
  for (auto _ : state) {
    ResampleImage(src, dst, dw, dh, q);
    benchmark::DoNotOptimize(dst.data());
  }
  const std::string key = Key("resize", PeerInterpolation(int(state.range(0))), state.range(1));
  ReportVsPeer(state, key, clock.SecondsPerIteration(state));
  ReportCpuVsPeer(state, key, cpu.SecondsPerIteration(state));
  SetMegapixels(state, double(dw) * dh);
}

void BM_OpenCVResize(benchmark::State& state) {
  cv::setNumThreads(1);
  const double factor = state.range(1) / 100.0;
  auto src = BenchPicture(kW, kH);
  const cv::Mat in(kH, kW, CV_8UC4, src.data());
  cv::Mat out;
  const TPeerClock clock;
  const TProcessCpuClock cpu;
  for (auto _ : state) {
    cv::resize(in, out, cv::Size(int(kW * factor), int(kH * factor)), 0, 0, int(state.range(0)));
    benchmark::DoNotOptimize(out.data);
  }
  const double seconds = clock.SecondsPerIteration(state);
  RecordPeer(Key("resize", int(state.range(0)), state.range(1)), seconds);
  RecordPeer("cpu " + Key("resize", int(state.range(0)), state.range(1)), cpu.SecondsPerIteration(state));
  if (state.range(0) == cv::INTER_AREA && state.range(1) < 100) {
    for (const int interpolation : {cv::INTER_NEAREST, cv::INTER_LINEAR})
      RecordPeer("bound " + Key("resize", interpolation, state.range(1)), seconds);
  }
  SetMegapixels(state, double(out.cols) * out.rows);
}

// The engine of the whole-bitmap runs: a budget that holds both bitmaps without swapping.
TZTKMemoryManager& WholeEngine() {
  static QTemporaryDir dir;
  static const std::unique_ptr<TZTKMemoryManager> manager = [] {
    InitCompositeTables();
    auto made = std::make_unique<TZTKMemoryManager>();
    made->SetMaxMemoryByte(int64_t(2) << 30);
    made->SetTempDir(dir.path());
    made->Initialize();
    return made;
  }();
  return *manager;
}

// The source and destination bitmaps of a whole-bitmap run at percent of the source's size.
void MakeWholeBitmaps(int64_t percent, TZTKBitmap& src, TZTKBitmap& dst) {
  WholeEngine();
  const double factor = percent / 100.0;
  const auto pixels = BenchPicture(kWholeW, kWholeH);
  src.SetSize(kWholeW, kWholeH, TZTKColorFormat::RGBA8);
  TZTKBitmapHelper(src).WriteRect(0, 0, kWholeW, kWholeH, pixels.data());
  dst.SetSize(int(kWholeW * factor), int(kWholeH * factor), TZTKColorFormat::RGBA8);
}

// The bound of an enlargement: the bytes the scaler moves, moved the plainest way on the same
// pool, in the scaler's pieces. Each piece reads the source pixels its rows come from out of
// the source's tiles once, and fills every row of each destination tile it covers, locked for
// writing, with a copy of the source row it comes from.
void BM_WholeCopyBound(benchmark::State& state) {
  TZTKBitmap src, dst;
  MakeWholeBitmaps(state.range(0), src, dst);
  TZTKTileManager& from = *src.TileManager();
  TZTKTileManager& to = *dst.TileManager();
  const TRect dstRect = dst.BoundsRect();
  const TSize piece = GetStretchClipSize(src.BoundsRect(), dstRect);
  const double sx = double(kWholeW - 1) / (dst.Width() - 1), sy = double(kWholeH - 1) / (dst.Height() - 1);
  const TPeerClock clock;
  const TProcessCpuClock cpu;
  for (auto _ : state) {
    TZTKParallel::ForEachClip(dstRect, piece, TZTKParallelMode::MultiThreaded, [&](const TRect& clip) {
      const TRect window{int(clip.Left * sx), int(clip.Top * sy), std::min(kWholeW, int((clip.Right - 1) * sx) + 2),
                         std::min(kWholeH, int((clip.Bottom - 1) * sy) + 2)};
      const int width = int(window.Width()), height = int(window.Height()), stride = width * 4;
      thread_local std::vector<uint8_t> rows;
      rows.resize(static_cast<size_t>(stride) * height);
      from.ReadTileData(window.Left, window.Top, window.Right - 1, window.Bottom - 1, rows.data(), stride);
      for (int32_t top = clip.Top; top < clip.Bottom; top += ZTKTileSize)
        for (int32_t left = clip.Left; left < clip.Right; left += ZTKTileSize) {
          const TZTKTileLock lock(to, to.GetTileNum(left, top), {TZTKGetTileOption::Write});
          const pZTKTile tile = lock.Tile();
          const int x = std::clamp(int(left * sx) - window.Left, 0, std::max(0, width - tile->Width));
          const size_t bytes = static_cast<size_t>(std::min<int>(tile->Width, width)) * 4;
          for (int y = 0; y < tile->Height; ++y) {
            const int sourceRow = std::min(height - 1, int((top + y) * sy) - window.Top);
            std::memcpy(tile->Data + static_cast<size_t>(y) * tile->Width * 4,
                        &rows[static_cast<size_t>(sourceRow) * stride + static_cast<size_t>(x) * 4], bytes);
          }
        }
    });
  }
  const std::string key = Key("whole", cv::INTER_LINEAR, state.range(0));
  RecordPeer("bound " + key, clock.SecondsPerIteration(state));
  RecordPeer("cpu bound " + key, cpu.SecondsPerIteration(state));
  SetMegapixels(state, double(dst.Width()) * dst.Height());
}

void BM_ScaleBitmap(benchmark::State& state) {
  TZTKBitmap src, dst;
  MakeWholeBitmaps(state.range(1), src, dst);
  const TPeerClock clock;
  const TProcessCpuClock cpu;
  for (auto _ : state) TBitmapScale::Scale(src, dst, TBitmapScaleQuality(state.range(0)), nullptr);
  const std::string key = Key("whole", PeerInterpolation(int(state.range(0))), state.range(1));
  ReportVsPeer(state, key, clock.SecondsPerIteration(state));
  ReportCpuVsPeer(state, key, cpu.SecondsPerIteration(state));
  SetMegapixels(state, double(dst.Width()) * dst.Height());
}

void BM_OpenCVResizeThreaded(benchmark::State& state) {
  cv::setNumThreads(TZTKThreadPool::Instance().WorkerCount());
  const double factor = state.range(1) / 100.0;
  auto src = BenchPicture(kWholeW, kWholeH);
  const cv::Mat in(kWholeH, kWholeW, CV_8UC4, src.data());
  cv::Mat out;
  const TPeerClock clock;
  const TProcessCpuClock cpu;
  for (auto _ : state) {
    cv::resize(in, out, cv::Size(int(kWholeW * factor), int(kWholeH * factor)), 0, 0, int(state.range(0)));
    benchmark::DoNotOptimize(out.data);
  }
  RecordPeer(Key("whole", int(state.range(0)), state.range(1)), clock.SecondsPerIteration(state));
  RecordPeer("cpu " + Key("whole", int(state.range(0)), state.range(1)), cpu.SecondsPerIteration(state));
  if (state.range(0) == cv::INTER_AREA && state.range(1) < 100)
    RecordPeer("bound " + Key("whole", cv::INTER_LINEAR, state.range(1)), clock.SecondsPerIteration(state));
  SetMegapixels(state, double(out.cols) * out.rows);
}

void Filters(benchmark::internal::Benchmark* b) {
  for (int q = 0; q <= 5; ++q)
    for (int f : {200, 37}) b->Args({q, f});
}

// OpenCV's nearest, linear, cubic and Lanczos-4 interpolations, and its area average.
void OpenCVFilters(benchmark::internal::Benchmark* b) {
  for (int q : {cv::INTER_NEAREST, cv::INTER_LINEAR, cv::INTER_CUBIC, cv::INTER_LANCZOS4, cv::INTER_AREA})
    for (int f : {200, 37}) b->Args({q, f});
}

void Whole(benchmark::internal::Benchmark* b) {
  for (int f : {200, 37}) b->Args({int(TBitmapScaleQuality::Linear), f});
  b->ArgNames({"quality", "percent"})->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

BENCHMARK(BM_OpenCVResize)->Apply(OpenCVFilters)->ArgNames({"interp", "percent"})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Resample)->Apply(Filters)->ArgNames({"quality", "percent"})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCVResizeThreaded)->Apply([](benchmark::internal::Benchmark* b) {
  for (int f : {200, 37}) b->Args({cv::INTER_LINEAR, f});
  b->Args({cv::INTER_AREA, 37});
  b->ArgNames({"interp", "percent"})->Unit(benchmark::kMillisecond)->UseRealTime();
});
BENCHMARK(BM_WholeCopyBound)->Arg(200)->ArgName("percent")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScaleBitmap)->Apply(Whole);
