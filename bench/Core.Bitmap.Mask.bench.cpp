// Flood fill of a colour region against OpenCV's floodFill (fixed range, 4-connected).

#include "bench/Core.Bitmap.BenchImages.h"
#include "core/bitmap/Core.Bitmap.Mask.Contiguous.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// Times a flood fill from the centre of one synthetic RGB picture, once through FillMaskContiguous
// and once through OpenCV. FillPicture draws gentle gradients cut by black rings, so both fills
// meet the same barrier. TRgbCursor gives our fill its view of the packed pixels and the mask,
// while OpenCV gets the same bytes as a Mat. Both loops clear their mask inside the timed part, so
// that cost falls on both sides.
constexpr int kW = 1024, kH = 768;

// RGB8 gradients with dark rings: the fill from the centre stops at a ring.
std::vector<uint8_t> FillPicture() {
  std::vector<uint8_t> p(static_cast<size_t>(kW) * kH * 3);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      uint8_t* px = &p[(static_cast<size_t>(y) * kW + x) * 3];
      // Distances 160 to 169 from the centre are the first ring, ten pixels thick, so a
      // 4-connected fill cannot slip through diagonally.
      const bool ring = static_cast<int>(std::hypot(x - kW / 2, y - kH / 2)) % 170 >= 160;
      // Red runs from 100 to 115 and is 108 at the seed, so the gradient never differs by 32,
      // while a ring's 0 differs by 108.
      px[0] = ring ? 0 : static_cast<uint8_t>(100 + x / 64);
      px[1] = ring ? 0 : static_cast<uint8_t>(100 + y / 64);
      px[2] = ring ? 0 : 120;
    }
  return p;
}

// Borrows both buffers, which must outlive it; colours take three bytes a pixel, the mask one.
struct TRgbCursor {
  const uint8_t* Src;
  uint8_t* Mask;
  const uint8_t* Pixel(int x, int y) const { return Src + (static_cast<size_t>(y) * kW + x) * 3; }
  TColorGray16 MaskAt(int x, int y) const { return Mask[static_cast<size_t>(y) * kW + x]; }
  void SetMask(int x, int y, TColorGray16 v) { Mask[static_cast<size_t>(y) * kW + x] = static_cast<uint8_t>(v); }
};

void BM_FloodFill(benchmark::State& state) {
  const auto picture = FillPicture();
  std::vector<uint8_t> mask(static_cast<size_t>(kW) * kH);
  const uint8_t* seed = &picture[(static_cast<size_t>(kH / 2) * kW + kW / 2) * 3];
  const TBitmapMaskColors refs{seed};
  const TBitmapMaskRule rule{TZTKColorFormat::RGB8, 32, false, false, false};
  for (auto _ : state) {
    std::fill(mask.begin(), mask.end(), 0);
    TRgbCursor cursor{picture.data(), mask.data()};
    FillMaskContiguous(cursor, {0, 0, kW, kH}, {kW / 2, kH / 2}, refs, rule);
    benchmark::DoNotOptimize(mask.data());
  }
  SetMegapixels(state, double(kW) * kH);
}

void BM_OpenCVFloodFill(benchmark::State& state) {
  cv::setNumThreads(1);
  auto picture = FillPicture();
  cv::Mat img(kH, kW, CV_8UC3, picture.data());
  // OpenCV wants a mask one pixel larger on each side, and nonzero mask pixels block the fill, so
  // it is zeroed before each run.
  cv::Mat mask(kH + 2, kW + 2, CV_8UC1);
  for (auto _ : state) {
    mask.setTo(0);
    cv::floodFill(img, mask, cv::Point(kW / 2, kH / 2), cv::Scalar(), nullptr, cv::Scalar(32, 32, 32),
                  cv::Scalar(32, 32, 32), 4 | cv::FLOODFILL_FIXED_RANGE | cv::FLOODFILL_MASK_ONLY | (255 << 8));
    benchmark::DoNotOptimize(mask.data);
  }
  SetMegapixels(state, double(kW) * kH);
}

}  // namespace

BENCHMARK(BM_FloodFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCVFloodFill)->Unit(benchmark::kMillisecond);
