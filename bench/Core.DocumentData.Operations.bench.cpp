// The document-wide operations on an 8000 x 8000 document with a background and nine RGBA
// layers: crop, canvas size, image size, quarter turn and free turn. Beside them, on the same
// bitmaps, pixman's bilinear affine transform (to the free turn) and a plain blocked transpose
// of flat bytes (to the quarter turn); and the deskew of a 5000 x 7000 page at 20 degrees.
// Each case runs once: the operations change the document they work on. The peers run first;
// the free turn prints its ratio to pixman's, on the engine's pool and held to one thread as
// pixman runs.

#include "bench/Core.Bitmap.BenchImages.h"
#include "bench/ZTK.BenchPeer.h"
#include "document/Core.DocumentData.Cropper.h"
#include "document/Core.DocumentData.Deskewer.h"
#include "document/Core.DocumentData.FreeRotator.h"
#include "document/Core.DocumentData.Resizer.h"
#include "document/Core.DocumentData.Rotator.h"
#include "document/Core.DocumentData.Scaler.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/composite/ZTK.Composite.h"

#include <QTemporaryDir>

#include <oneapi/tbb/global_control.h>

#include <pixman.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <numbers>

namespace {

constexpr int kSide = 8000, kLayers = 10;
constexpr int16_t kFreeAngle = 30;

// Room for the whole document, turned, and one copy of a layer, so that nothing is swapped.
TZTKMemoryManager& Engine() {
  static QTemporaryDir dir;
  static const std::unique_ptr<TZTKMemoryManager> manager = [] {
    InitCompositeTables();
    auto made = std::make_unique<TZTKMemoryManager>();
    made->SetMaxMemoryByte(int64_t(6) << 30);
    made->SetTempDir(dir.filePath(QStringLiteral("swap")));
    made->Initialize();
    return made;
  }();
  return *manager;
}

const std::vector<uint8_t>& Picture() {
  static const std::vector<uint8_t> picture = BenchPicture(kSide, kSide);
  return picture;
}

std::unique_ptr<TDocumentData> BuildDocument() {
  Engine();
  auto doc = std::make_unique<TDocumentData>(QString(), kSide, kSide, 72, TZTKColorMode::RGB8, false, QString());
  doc->Layer().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
  std::vector<uint8_t> rgb(size_t(kSide) * kSide * 3);
  for (size_t i = 0, j = 0; i < rgb.size(); i += 3, j += 4) std::copy_n(&Picture()[j], 3, &rgb[i]);
  TZTKBitmapHelper(doc->Layer().GetLayer(0)->Pixel()).WriteRect(0, 0, kSide, kSide, rgb.data());
  for (int i = 1; i < kLayers; ++i) {
    doc->Layer().NewPixel(QStringLiteral("Layer"), kSide, kSide, TZTKColorFormat::RGBA8, {0, 0, 0, 0}, 100, {},
                          TZTKBlendMode::Blend, false, -1);
    TZTKBitmapHelper(doc->Layer().Active()->Pixel()).WriteRect(0, 0, kSide, kSide, Picture().data());
  }
  return doc;
}

// Runs operation once on a fresh document, timing only the operation; with a peer's key
// it reports the ratio to that peer.
template <class TOperation>
void RunOnce(benchmark::State& state, const TOperation& operation, const std::string& peer = {}) {
  std::chrono::duration<double> timed{0};
  for (auto _ : state) {
    state.PauseTiming();
    auto doc = BuildDocument();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(operation(*doc));
    timed += std::chrono::steady_clock::now() - start;
    state.PauseTiming();
    doc.reset();
    state.ResumeTiming();
  }
  if (!peer.empty() && state.iterations() > 0) {
    ReportVsPeer(state, peer, timed.count() / double(state.iterations()));
  }
  SetMegapixels(state, double(kSide) * kSide * kLayers);
}

void BM_Crop(benchmark::State& state) {
  RunOnce(state, [](TDocumentData& doc) { return TDocumentDataCropper(doc).Crop({1000, 1000, 7000, 7000}); });
}

void BM_ResizeCenter(benchmark::State& state) {
  RunOnce(state, [](TDocumentData& doc) {
    return TDocumentDataResizer(doc).Resize(9000, 9000, TResizeAnchor::Center, TColorRGB8{255, 255, 255});
  });
}

void BM_ScaleHalfLinear(benchmark::State& state) {
  RunOnce(state, [](TDocumentData& doc) {
    return TDocumentDataScaler(doc).Scale(kSide / 2, kSide / 2, TBitmapScaleQuality::Linear);
  });
}

void BM_RotateCW90(benchmark::State& state) {
  RunOnce(state, [](TDocumentData& doc) { return TDocumentDataRotator(doc).Rotate(TBitmapRotateAngle::CW90); });
}

bool FreeTurn(TDocumentData& doc) {
  return TDocumentDataFreeRotator(doc).FreeRotate(kFreeAngle, TBitmapTransformQuality::Linear, TColorRGB8{});
}

void BM_FreeRotateLinear(benchmark::State& state) { RunOnce(state, FreeTurn, "free turn"); }

void BM_FreeRotateLinearOneThread(benchmark::State& state) {
  const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, 1);
  RunOnce(state, FreeTurn, "free turn");
}

// The same turn of every layer's bytes through pixman, one flat bitmap after the other.
void BM_PixmanBilinearAffine(benchmark::State& state) {
  std::vector<uint8_t> src = Picture();
  const double a = -kFreeAngle * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
  const int out = int(std::ceil(kSide * (std::abs(c) + std::abs(s))));
  std::vector<uint8_t> dst(size_t(out) * out * 4);
  pixman_image_t* in = pixman_image_create_bits(PIXMAN_a8r8g8b8, kSide, kSide, reinterpret_cast<uint32_t*>(src.data()),
                                                kSide * 4);
  pixman_image_t* to = pixman_image_create_bits(PIXMAN_a8r8g8b8, out, out, reinterpret_cast<uint32_t*>(dst.data()),
                                                out * 4);
  // Destination to source: about the centres, the inverse turn.
  pixman_transform_t t;
  pixman_transform_init_identity(&t);
  pixman_transform_translate(&t, nullptr, pixman_double_to_fixed(-out / 2.0), pixman_double_to_fixed(-out / 2.0));
  pixman_transform_rotate(&t, nullptr, pixman_double_to_fixed(c), pixman_double_to_fixed(-s));
  pixman_transform_translate(&t, nullptr, pixman_double_to_fixed(kSide / 2.0), pixman_double_to_fixed(kSide / 2.0));
  pixman_image_set_transform(in, &t);
  pixman_image_set_filter(in, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  const TPeerClock clock;
  for (auto _ : state)
    for (int layer = 0; layer < kLayers; ++layer) {
      pixman_image_composite32(PIXMAN_OP_SRC, in, nullptr, to, 0, 0, 0, 0, 0, 0, out, out);
      benchmark::DoNotOptimize(dst.data());
    }
  RecordPeer("free turn", clock.SecondsPerIteration(state));
  pixman_image_unref(in);
  pixman_image_unref(to);
  SetMegapixels(state, double(kSide) * kSide * kLayers);
}

// A cache-blocked clockwise quarter turn of flat 4-byte pixels, every layer in turn.
void BM_BlockedTranspose(benchmark::State& state) {
  const auto* src = reinterpret_cast<const uint32_t*>(Picture().data());
  std::vector<uint32_t> dst(size_t(kSide) * kSide);
  constexpr int block = 64;
  for (auto _ : state)
    for (int layer = 0; layer < kLayers; ++layer) {
      for (int by = 0; by < kSide; by += block)
        for (int bx = 0; bx < kSide; bx += block)
          for (int y = by; y < std::min(by + block, kSide); ++y)
            for (int x = bx; x < std::min(bx + block, kSide); ++x)
              dst[size_t(x) * kSide + (kSide - 1 - y)] = src[size_t(y) * kSide + x];
      benchmark::DoNotOptimize(dst.data());
    }
  SetMegapixels(state, double(kSide) * kSide * kLayers);
}

// A 5000 x 7000 page of text-like dashes on lines sloping 2 degrees down to the right.
std::unique_ptr<TDocumentData> BuildPage() {
  Engine();
  constexpr int w = 5000, h = 7000;
  auto doc = std::make_unique<TDocumentData>(QString(), w, h, 300, TZTKColorMode::RGB8, false, QString());
  doc->Layer().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
  std::vector<uint8_t> page(size_t(w) * h * 3, 255);
  const double slope = std::tan(2 * std::numbers::pi / 180);
  for (int line = 300; line < h - 300; line += 90)
    for (int x = 400; x < w - 400; ++x) {
      if ((x / 40) % 7 == 6) continue;  // gaps between words
      const int base = line + int(x * slope);
      for (int y = base - 30; y <= base && y < h; ++y)
        if ((x * 7 + y * 3) % 5 != 0) std::fill_n(&page[(size_t(y) * w + x) * 3], 3, 0);
    }
  TZTKBitmapHelper(doc->Layer().GetLayer(0)->Pixel()).WriteRect(0, 0, w, h, page.data());
  return doc;
}

void BM_DeskewPage(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto doc = BuildPage();
    state.ResumeTiming();
    benchmark::DoNotOptimize(
        TDocumentDataDeskewer(*doc).Deskew(TBitmapTransformQuality::Linear, true, 20, 50, {255, 255, 255}));
    state.PauseTiming();
    doc.reset();
    state.ResumeTiming();
  }
  SetMegapixels(state, 5000.0 * 7000);
}

void BM_DeskewEstimateOnly(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto doc = BuildPage();
    state.ResumeTiming();
    benchmark::DoNotOptimize(TDocumentDataDeskewer(*doc).EstimateAngle(true, 20, 50));
    state.PauseTiming();
    doc.reset();
    state.ResumeTiming();
  }
  SetMegapixels(state, 5000.0 * 7000);
}

}  // namespace

BENCHMARK(BM_Crop)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ResizeCenter)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ScaleHalfLinear)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_RotateCW90)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_BlockedTranspose)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PixmanBilinearAffine)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_FreeRotateLinear)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_FreeRotateLinearOneThread)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_DeskewPage)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_DeskewEstimateOnly)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
