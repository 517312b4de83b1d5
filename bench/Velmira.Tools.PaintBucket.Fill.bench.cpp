// The paint bucket's fill (mask from the start pixel, then the colour merged through it) of an
// RGBA8 layer of 4096 x 4096 and 8192 x 8192: one blob covering the layer and, not contiguous,
// every other stripe of 8 pixels; against OpenCV's floodFill building the mask alone (4- and
// 8-connected, or, for the stripes, inRange) followed by pixman's OVER of the colour through
// that mask. Wall-clock times: our merge runs block-parallel on the engine's pool, the peers
// on one thread.

#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/composite/ZTK.Composite.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "tools/Velmira.Tools.PaintBucket.Iterator.h"
#include "tools/Velmira.Tools.PaintBucket.Mask.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>
#include <pixman.h>

#include <memory>
#include <vector>

namespace {

TZTKMemoryManager& BucketEngine() {
  static QTemporaryDir dir;
  static const std::unique_ptr<TZTKMemoryManager> manager = [] {
    InitCompositeTables();
    auto made = std::make_unique<TZTKMemoryManager>();
    made->SetMaxMemoryByte(int64_t(2048) << 20);
    made->SetTempDir(dir.filePath(QStringLiteral("swap")));
    made->Initialize();
    return made;
  }();
  return *manager;
}

constexpr TColorRGBA8 BucketGrey{128, 128, 128, 255}, BucketDark{20, 20, 20, 255};

// A layer of the side in grey; with stripes, every other band of 8 columns dark.
std::unique_ptr<TDocumentData> BucketDocument(int32_t side, bool stripes) {
  BucketEngine();
  auto doc = std::make_unique<TDocumentData>(QString(), side, side, 72, TZTKColorMode::RGB8, false,
                                             QStringLiteral("Bench"));
  doc->Layer().NewPixel(QStringLiteral("Layer"), side, side, TZTKColorFormat::RGBA8, BucketGrey, 100, {},
                        TZTKBlendMode::Blend, false, -1);
  if (stripes) {
    TZTKBitmapHelper helper(doc->Layer().Active()->Pixel());
    for (int32_t x = 8; x < side; x += 16)
      helper.FillRect(x, 0, x + 8, side, BucketDark);
  }
  return doc;
}

void BM_Velmira(benchmark::State& state) {
  const int32_t side = int32_t(state.range(0));
  const bool stripes = state.range(1) != 0;
  const auto doc = BucketDocument(side, stripes);
  TPixelLayer& layer = *doc->Layer().Active();
  for (auto _ : state) {
    const std::unique_ptr<TZTKBitmap> mask = CreateFillMask(*doc, layer, {1, 1}, !stripes, 10);
    TPaintBucketToolIterator::FillColor(*doc, 0, *mask, {0, 200, 0}, 200);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * side * side);
}

// The mask alone, for the split of the time.
void BM_VelmiraMask(benchmark::State& state) {
  const int32_t side = int32_t(state.range(0));
  const bool stripes = state.range(1) != 0;
  const auto doc = BucketDocument(side, stripes);
  TPixelLayer& layer = *doc->Layer().Active();
  for (auto _ : state) {
    const std::unique_ptr<TZTKBitmap> mask = CreateFillMask(*doc, layer, {1, 1}, !stripes, 10);
    benchmark::DoNotOptimize(mask.get());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * side * side);
}

void BM_Peer(benchmark::State& state) {
  const int32_t side = int32_t(state.range(0));
  const bool stripes = state.range(1) != 0;
  const int connectivity = int(state.range(2));
  cv::Mat image(side, side, CV_8UC4, cv::Scalar(128, 128, 128, 255));
  if (stripes)
    for (int32_t x = 8; x < side; x += 16)
      image(cv::Rect(x, 0, 8, side)).setTo(cv::Scalar(20, 20, 20, 255));
  cv::Mat bgr;
  cv::cvtColor(image, bgr, cv::COLOR_BGRA2BGR);
  std::vector<uint8_t> mask8(size_t(side) * size_t(side));
  pixman_image_t* dest = pixman_image_create_bits(PIXMAN_a8r8g8b8, side, side,
                                                  reinterpret_cast<uint32_t*>(image.data), side * 4);
  const pixman_color_t green{0, 200 * 257, 0, 0xFFFF};
  pixman_image_t* solid = pixman_image_create_solid_fill(&green);
  for (auto _ : state) {
    cv::Mat mask;
    if (stripes) {
      cv::inRange(bgr, cv::Scalar(118, 118, 118), cv::Scalar(138, 138, 138), mask);
    } else {
      cv::Mat flood = cv::Mat::zeros(side + 2, side + 2, CV_8UC1);
      cv::floodFill(bgr, flood, cv::Point(1, 1), cv::Scalar(), nullptr, cv::Scalar::all(10), cv::Scalar::all(10),
                    connectivity | cv::FLOODFILL_MASK_ONLY | (255 << 8));
      mask = flood(cv::Rect(1, 1, side, side));
    }
    for (int32_t y = 0; y < side; ++y)
      std::copy_n(mask.ptr<uint8_t>(y), side, mask8.data() + size_t(y) * size_t(side));
    pixman_image_t* alpha =
        pixman_image_create_bits(PIXMAN_a8, side, side, reinterpret_cast<uint32_t*>(mask8.data()), side);
    pixman_image_composite32(PIXMAN_OP_OVER, solid, alpha, dest, 0, 0, 0, 0, 0, 0, side, side);
    pixman_image_unref(alpha);
    benchmark::ClobberMemory();
  }
  pixman_image_unref(solid);
  pixman_image_unref(dest);
  state.SetItemsProcessed(int64_t(state.iterations()) * side * side);
}

}  // namespace

// side, stripes (not contiguous)
BENCHMARK(BM_Velmira)->Args({4096, 0})->Args({8192, 0})->Args({4096, 1})->Args({8192, 1})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_VelmiraMask)->Args({4096, 0})->Args({4096, 1})->Unit(benchmark::kMillisecond)->UseRealTime();
// side, stripes, connectivity of the flood fill
BENCHMARK(BM_Peer)
    ->Args({4096, 0, 4})->Args({4096, 0, 8})->Args({8192, 0, 4})->Args({8192, 0, 8})->Args({4096, 1, 4})
    ->Args({8192, 1, 4})->Unit(benchmark::kMillisecond)->UseRealTime();
