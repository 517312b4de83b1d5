// The paint bucket's fill (mask from the start pixel, then the colour merged through it) of an
// RGBA8 layer of 4096 x 4096 and 8192 x 8192: one blob covering the layer, a maze of nested
// square walls whose gaps alternate sides, so that the fill winds through every corridor, and,
// not contiguous, every other stripe of 8 pixels; against OpenCV's floodFill building the mask alone (4- and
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

enum TBucketPattern { Blob, Stripes, Maze };

// The dark rectangles of the pattern (left, top, right, bottom): for the stripes every other band
// of 8 columns, for the maze square walls 2 pixels wide every 8 pixels from the edge inwards,
// each with a gap of 4 pixels on alternating sides.
std::vector<TRect> BucketWalls(int32_t side, TBucketPattern pattern) {
  std::vector<TRect> walls;
  if (pattern == Stripes)
    for (int32_t x = 8; x < side; x += 16)
      walls.push_back({x, 0, x + 8, side});
  if (pattern == Maze)
    for (int32_t d = 6, ring = 0; side - 2 * d > 16; d += 8, ++ring) {
      const int32_t a = d, b = side - d;
      walls.push_back({a, a, b, a + 2});
      walls.push_back({a, b - 2, b, b});
      // The gap of the left or the right wall, near the top.
      walls.push_back({a, a, a + 2, b});
      walls.push_back({b - 2, a, b, b});
      const int32_t gapX = ring % 2 == 0 ? a : b - 2;
      walls.push_back({gapX, a + 4, gapX + 2, a + 8});
    }
  return walls;
}

std::unique_ptr<TDocumentData> BucketDocument(int32_t side, TBucketPattern pattern) {
  BucketEngine();
  auto doc = std::make_unique<TDocumentData>(QString(), side, side, 72, TZTKColorMode::RGB8, false,
                                             QStringLiteral("Bench"));
  doc->Layer().NewPixel(QStringLiteral("Layer"), side, side, TZTKColorFormat::RGBA8, BucketGrey, 100, {},
                        TZTKBlendMode::Blend, false, -1);
  TZTKBitmapHelper helper(doc->Layer().Active()->Pixel());
  const std::vector<TRect> walls = BucketWalls(side, pattern);
  // Every fifth rectangle of the maze is a gap, painted back in grey.
  for (size_t i = 0; i < walls.size(); ++i) {
    const TRect& w = walls[i];
    helper.FillRect(w.Left, w.Top, w.Right, w.Bottom, pattern == Maze && i % 5 == 4 ? BucketGrey : BucketDark);
  }
  return doc;
}

void BM_Velmira(benchmark::State& state) {
  const int32_t side = int32_t(state.range(0));
  const auto pattern = TBucketPattern(state.range(1));
  const bool stripes = pattern == Stripes;
  const auto doc = BucketDocument(side, pattern);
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
  const auto pattern = TBucketPattern(state.range(1));
  const bool stripes = pattern == Stripes;
  const auto doc = BucketDocument(side, pattern);
  TPixelLayer& layer = *doc->Layer().Active();
  for (auto _ : state) {
    const std::unique_ptr<TZTKBitmap> mask = CreateFillMask(*doc, layer, {1, 1}, !stripes, 10);
    benchmark::DoNotOptimize(mask.get());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * side * side);
}

void BM_Peer(benchmark::State& state) {
  const int32_t side = int32_t(state.range(0));
  const auto pattern = TBucketPattern(state.range(1));
  const bool stripes = pattern == Stripes;
  const int connectivity = int(state.range(2));
  cv::Mat image(side, side, CV_8UC4, cv::Scalar(128, 128, 128, 255));
  const std::vector<TRect> walls = BucketWalls(side, pattern);
  for (size_t i = 0; i < walls.size(); ++i) {
    const TRect& w = walls[i];
    const int v = pattern == Maze && i % 5 == 4 ? 128 : 20;
    image(cv::Rect(w.Left, w.Top, w.Right - w.Left, w.Bottom - w.Top)).setTo(cv::Scalar(v, v, v, 255));
  }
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

// side, pattern (blob, stripes not contiguous, maze)
BENCHMARK(BM_Velmira)->ArgsProduct({{4096, 8192}, {Blob, Stripes, Maze}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_VelmiraMask)->ArgsProduct({{4096}, {Blob, Stripes, Maze}})->Unit(benchmark::kMillisecond)->UseRealTime();
// side, pattern, connectivity of the flood fill
BENCHMARK(BM_Peer)
    ->ArgsProduct({{4096, 8192}, {Blob, Maze}, {4, 8}})
    ->Args({4096, Stripes, 4})
    ->Args({8192, Stripes, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
