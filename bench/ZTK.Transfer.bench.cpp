// Painting a view: an 8000 x 6000 RGBA8 tiled bitmap stretched into a 2560 x 1440 back buffer
// at several zooms, turned by 30 degrees, and copied one to one; each beside pixman doing the
// same nearest-neighbour work on a flat image of the same pixels.

#include "bench/ZTK.BenchPeer.h"
#include "engine/composite/ZTK.BackBuffer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/ZTK.TileWindow.h"
#include "engine/ZTK.Transfer.h"
#include "engine/ZTK.TransferTiled.h"
#include "engine/ZTK.Transform.h"
#include "engine/ZTK.Transformation.h"
#include "engine/composite/ZTK.Composite.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t ImageWidth = 8000, ImageHeight = 6000;
constexpr int32_t ViewWidth = 2560, ViewHeight = 1440;

// The engine and one source image, made once for all benchmarks: as a tiled bitmap and as
// a flat pixman image holding the same pixels.
struct TScene {
  QTemporaryDir SwapFolder;
  std::unique_ptr<TZTKMemoryManager> Manager;
  std::unique_ptr<TZTKBitmap> Bitmap;
  std::vector<uint32_t> Flat;
  pixman_image_t* Image = nullptr;

  TScene() {
    InitCompositeTables();
    Manager = std::make_unique<TZTKMemoryManager>();
    Manager->SetTempDir(SwapFolder.path());
    Manager->SetMaxMemoryByte(int64_t(2) << 30);
    Manager->Initialize();
    Flat.resize(std::size_t(ImageWidth) * ImageHeight);
    for (int32_t y = 0; y < ImageHeight; ++y) {
      for (int32_t x = 0; x < ImageWidth; ++x) {
        // Mostly opaque with translucent stripes, so both blend paths run.
        const uint32_t alpha = (x / 50) % 4 == 0 ? 0x80u : 0xFFu;
        Flat[std::size_t(y) * ImageWidth + x] = alpha << 24 | uint32_t(x * 7 & 0xFF) << 16 |
                                                uint32_t(y * 3 & 0x7F) << 8 | uint32_t((x ^ y) & 0x7F);
      }
    }
    Bitmap = std::make_unique<TZTKBitmap>();
    Bitmap->SetSize(ImageWidth, ImageHeight, TZTKColorFormat::RGBA8);
    TZTKBitmapHelper(*Bitmap).WriteRect(0, 0, ImageWidth, ImageHeight, Flat.data());
    Image = pixman_image_create_bits(PIXMAN_a8r8g8b8, ImageWidth, ImageHeight, Flat.data(),
                                     ImageWidth * 4);
  }
};

TScene& Scene() {
  static TScene scene;
  return scene;
}

TLineCombineEvent BlendLine() {
  return LineCombineTable[CompositeIndex(TZTKColorFormat::RGBA8, TZTKColorFormat::RGBA8,
                                         TZTKBlendMode::Blend)];
}

// The back buffer and a pixman image over its memory.
struct TView {
  TZTKBackBuffer Buffer;
  pixman_image_t* Image;
  TView() {
    Buffer.SetSize(ViewWidth, ViewHeight, TZTKColorFormat::RGBA8);
    TZTKBufferHelper(Buffer).Clear(uint32_t(0xFF808080));
    Image = pixman_image_create_bits(PIXMAN_a8r8g8b8, ViewWidth, ViewHeight,
                                     reinterpret_cast<uint32_t*>(Buffer.Bits()), ViewWidth * 4);
  }
  ~TView() { pixman_image_unref(Image); }
};

void ReportFrames(benchmark::State& state) {
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// Zoom in percent, as the range argument.
double ZoomOf(const benchmark::State& state) {
  return double(state.range(0)) / 100.0;
}

void BM_StretchTransferTiled(benchmark::State& state, TZTKParallelMode mode) {
  TScene& scene = Scene();
  TView view;
  const double zoom = ZoomOf(state);
  TZTKStretchTransferParams params{
      {0, 0, int32_t(std::lround(ImageWidth * zoom)), int32_t(std::lround(ImageHeight * zoom))},
      {0, 0, ViewWidth, ViewHeight},
      {0, 0, ImageWidth, ImageHeight},
      BlendLine(),
      zoom >= 1};
  const TPeerClock clock;
  for (auto _ : state) {
    StretchTransferTiled(view.Buffer, *scene.Bitmap, params, mode);
    benchmark::ClobberMemory();
  }
  ReportVsPeer(state, "stretch " + std::to_string(state.range(0)), clock.SecondsPerIteration(state));
  ReportFrames(state);
}

void BM_PixmanScaledNearest(benchmark::State& state) {
  TScene& scene = Scene();
  TView view;
  const double zoom = ZoomOf(state);
  pixman_transform_t transform;
  pixman_transform_init_scale(&transform, pixman_double_to_fixed(1 / zoom),
                              pixman_double_to_fixed(1 / zoom));
  pixman_image_set_transform(scene.Image, &transform);
  pixman_image_set_filter(scene.Image, PIXMAN_FILTER_NEAREST, nullptr, 0);
  const int32_t w = std::min<int32_t>(ViewWidth, int32_t(std::lround(ImageWidth * zoom)));
  const int32_t h = std::min<int32_t>(ViewHeight, int32_t(std::lround(ImageHeight * zoom)));
  const TPeerClock clock;
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_OVER, scene.Image, nullptr, view.Image, 0, 0, 0, 0, 0, 0, w, h);
    benchmark::ClobberMemory();
  }
  RecordPeer("stretch " + std::to_string(state.range(0)), clock.SecondsPerIteration(state));
  pixman_image_set_transform(scene.Image, nullptr);
  ReportFrames(state);
}

// The sources of the first count destination positions of an axis of size dst reduced
// from size src, truncated as a reduced view samples them.
std::vector<int32_t> SampledPositions(int32_t src, int32_t dst, int32_t count) {
  const float factor = float(double(src) / double(dst));
  std::vector<int32_t> positions;
  for (int32_t d = 0; d < std::min(dst, count); ++d) {
    positions.push_back(int32_t(double(d) * factor));
  }
  return positions;
}

// The bound of a strong reduction: the memory has to bring in each source tile row that holds
// samples, so this copies those rows whole, with nothing else done, for the view's rows; the
// tiles stay locked outside the loop. Each destination row is read and written once too, as
// a blend does and as pixman's OVER does beside it: the view's rows pass through the memory as
// well, and at 33 % they are a third of the bytes.
void BM_StretchSampledRows(benchmark::State& state) {
  TScene& scene = Scene();
  TView view;
  const double zoom = ZoomOf(state);
  const int32_t width = std::min<int32_t>(ViewWidth, int32_t(std::lround(ImageWidth * zoom)));
  const std::vector<int32_t> cols =
      SampledPositions(ImageWidth, int32_t(std::lround(ImageWidth * zoom)), ViewWidth);
  const std::vector<int32_t> rows =
      SampledPositions(ImageHeight, int32_t(std::lround(ImageHeight * zoom)), ViewHeight);
  const TZTKTileWindow window(*scene.Bitmap->TileManager(), cols, rows);
  std::vector<const uint8_t*> bases(std::size_t(window.Columns()));
  const std::size_t rowBytes = std::size_t(ZTKTileSize) * 4;
  const std::size_t viewRowBytes = std::size_t(width) * 4;
  std::vector<uint8_t> line(std::max(rowBytes, viewRowBytes));
  const TPeerClock clock;
  for (auto _ : state) {
    for (std::size_t j = 0; j < rows.size(); ++j) {
      window.RowBases(rows[j], bases.data());
      for (const uint8_t* base : bases) {
        std::memcpy(line.data(), base, rowBytes);
        benchmark::DoNotOptimize(line.data());
      }
      uint8_t* viewRow = view.Buffer.GetPixelPtr(0, int32_t(j));
      std::memcpy(line.data(), viewRow, viewRowBytes);
      benchmark::DoNotOptimize(line.data());
      std::memcpy(viewRow, line.data(), viewRowBytes);
    }
    benchmark::ClobberMemory();
  }
  RecordPeer("bound stretch " + std::to_string(state.range(0)), clock.SecondsPerIteration(state));
  ReportFrames(state);
}

void BM_TransformFilled30(benchmark::State& state, TZTKParallelMode mode) {
  TScene& scene = Scene();
  TView view;
  TZTKAffineTransformation turn;
  turn.Translate(-ImageWidth / 2.0f, -ImageHeight / 2.0f);
  turn.Rotate(0, 0, 30);
  turn.Translate(ViewWidth / 2.0f, ViewHeight / 2.0f);
  turn.SetSrcRect({0, 0, ImageWidth - 1, ImageHeight - 1});
  turn.PrepareTransform();
  const TRect bounds = turn.GetTransformedBounds();
  const TLineCombineEvent blend = LineCombineTable[CompositeIndex(
      TZTKColorFormat::RGBA8, TZTKColorFormat::RGBA8, TZTKBlendMode::Blend)];
  const TZTKTransformFilledParams params{&turn,
                                         {},
                                         [blend](int32_t, int32_t, int32_t count, const void* f, void* b, uint32_t m) {
                                           blend(f, b, uint32_t(count), uint16_t(m), nullptr);
                                         },
                                         {0x80, 0x80, 0x80, 0xFF}};
  // The viewer's tiled form: pieces of the clip size on the pool.
  const TSize piece = GetStretchClipSize(turn.SrcRectI(), bounds);
  const TPeerClock clock;
  for (auto _ : state) {
    TZTKParallel::ForEachClip({0, 0, ViewWidth, ViewHeight}, piece, mode, [&](const TRect& clip) {
      TZTKTransformFilledParams own = params;
      own.ClippingRect = clip;
      TransformFilled(view.Buffer, *scene.Bitmap, own);
    });
    benchmark::ClobberMemory();
  }
  ReportVsPeer(state, "turn 30", clock.SecondsPerIteration(state));
  ReportFrames(state);
}

void BM_PixmanRotated30(benchmark::State& state) {
  TScene& scene = Scene();
  TView view;
  // Destination to source: the inverse of the turn above.
  pixman_transform_t transform;
  pixman_transform_init_translate(&transform, pixman_double_to_fixed(-ViewWidth / 2.0),
                                  pixman_double_to_fixed(-ViewHeight / 2.0));
  pixman_transform_rotate(&transform, nullptr, pixman_double_to_fixed(std::cos(M_PI / 6)),
                          pixman_double_to_fixed(std::sin(M_PI / 6)));
  pixman_transform_translate(&transform, nullptr, pixman_double_to_fixed(ImageWidth / 2.0),
                             pixman_double_to_fixed(ImageHeight / 2.0));
  pixman_image_set_transform(scene.Image, &transform);
  pixman_image_set_filter(scene.Image, PIXMAN_FILTER_NEAREST, nullptr, 0);
  const TPeerClock clock;
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_OVER, scene.Image, nullptr, view.Image, 0, 0, 0, 0, 0, 0,
                             ViewWidth, ViewHeight);
    benchmark::ClobberMemory();
  }
  RecordPeer("turn 30", clock.SecondsPerIteration(state));
  pixman_image_set_transform(scene.Image, nullptr);
  ReportFrames(state);
}

void ReportBytes(benchmark::State& state) {
  state.SetBytesProcessed(int64_t(state.iterations()) * ViewWidth * ViewHeight * 4);
}

void BM_BlockTransfer(benchmark::State& state, TZTKBlendMode mode) {
  TScene& scene = Scene();
  TView view;
  const TLineCombineEvent combine =
      LineCombineTable[CompositeIndex(TZTKColorFormat::RGBA8, TZTKColorFormat::RGBA8, mode)];
  const TPeerClock clock;
  for (auto _ : state) {
    TZTKTransferParams params{{0, 0}, {0, 0, ViewWidth, ViewHeight}, {1000, 1000, 1000 + ViewWidth, 1000 + ViewHeight}, combine};
    Transfer(view.Buffer, *scene.Bitmap, params);
    benchmark::ClobberMemory();
  }
  ReportVsPeer(state, "block " + std::to_string(int(mode)), clock.SecondsPerIteration(state));
  ReportBytes(state);
}

// Pixman's operator beside the blend mode of ours it is the peer of.
void BM_PixmanBlock(benchmark::State& state, pixman_op_t op, TZTKBlendMode peerOf) {
  TScene& scene = Scene();
  TView view;
  const TPeerClock clock;
  for (auto _ : state) {
    pixman_image_composite32(op, scene.Image, nullptr, view.Image, 1000, 1000, 0, 0, 0, 0, ViewWidth,
                             ViewHeight);
    benchmark::ClobberMemory();
  }
  RecordPeer("block " + std::to_string(int(peerOf)), clock.SecondsPerIteration(state));
  ReportBytes(state);
}

void Zooms(benchmark::internal::Benchmark* b) {
  for (int64_t percent : {10, 33, 100, 250, 800}) {
    b->Arg(percent);
  }
  b->Unit(benchmark::kMillisecond)->UseRealTime();
}

// Each peer and bound first: ours then prints its ratios to them.
BENCHMARK(BM_PixmanScaledNearest)->Apply(Zooms);
BENCHMARK(BM_StretchSampledRows)->Arg(10)->Arg(33)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_StretchTransferTiled, OneThread, TZTKParallelMode::SingleThreaded)->Apply(Zooms);
BENCHMARK_CAPTURE(BM_StretchTransferTiled, AllThreads, TZTKParallelMode::MultiThreaded)->Apply(Zooms);
BENCHMARK(BM_PixmanRotated30)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_TransformFilled30, OneThread, TZTKParallelMode::SingleThreaded)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_TransformFilled30, AllThreads, TZTKParallelMode::MultiThreaded)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PixmanBlock, Src, PIXMAN_OP_SRC, TZTKBlendMode::Raw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PixmanBlock, Over, PIXMAN_OP_OVER, TZTKBlendMode::Blend)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_BlockTransfer, Raw, TZTKBlendMode::Raw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_BlockTransfer, Blend, TZTKBlendMode::Blend)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
