// The magic wand's click: the whole work (checks, history entry, event item, the mask from a
// copy of the layer and its combination with the selection) on a 4000 x 3000 photo-like layer,
// contiguous at tolerance 32, against OpenCV's floodFill with the same fixed range on the same
// pixels; the mask from one sampled pixel against 49 on 4096 x 4096; and the mask of all layers
// of an 8192 x 8192 document of 20 layers.

#include "bench/ZTK.BenchEngine.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tools/magicwand/Velmira.Tools.MagicWand.Create.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int32_t Width = 4000, Height = 3000;

// Slow gradients on every channel with a little noise, as a photograph's sky and walls: a fill
// at tolerance 32 from the middle spreads over a large irregular area. B, G, R, A.
std::vector<uint8_t> PhotoPixels(int32_t width, int32_t height) {
  std::vector<uint8_t> pixels(size_t(width) * height * 4);
  std::mt19937 random(7);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      uint8_t* p = &pixels[(size_t(y) * width + x) * 4];
      p[0] = uint8_t(120 + 50 * std::sin(x / 500.0) + random() % 8);
      p[1] = uint8_t(110 + 40 * std::cos(y / 400.0) + random() % 8);
      p[2] = uint8_t(100 + 30 * std::sin((x + y) / 700.0) + random() % 8);
      p[3] = 255;
    }
  return pixels;
}

class TUnlimitedCheck : public ICheck {
public:
  bool IsMemoryOk(TCheckMemory, int64_t) override { return true; }
  bool IsSizeOk(int32_t, int32_t) override { return true; }
};

// A document of the size whose one layer holds the pixels.
std::shared_ptr<TDataDocument> PhotoDocument(int32_t width, int32_t height, const std::vector<uint8_t>& pixels) {
  auto document = std::make_shared<TDataDocument>(
      1, std::make_unique<TDocumentData>(QString(), width, height, 72, TZTKColorMode::RGB8, false,
                                         QStringLiteral("Velmira")));
  TDocumentData& data = *document->Data();
  data.Layer().NewPixel(QStringLiteral("Photo"), width, height, TZTKColorFormat::RGBA8, TColorRGBA8{0, 0, 0, 0}, 100,
                        TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  TZTKBitmapHelper(data.Layer().Active()->Pixel()).WriteRect(0, 0, width, height, pixels.data());
  return document;
}

void BM_WandClick(benchmark::State& state) {
  LargeBenchEngine();
  const std::vector<uint8_t> pixels = PhotoPixels(Width, Height);
  const std::shared_ptr<TDataDocument> document = PhotoDocument(Width, Height, pixels);
  auto documents = std::make_shared<TDataDocuments>();
  documents->Documents.push_back(document);
  TMagicWandToolCreate creator(documents, std::make_shared<TUnlimitedCheck>(), std::make_shared<TQuietProgress>(),
                               std::make_shared<TStandInLocalization>(), nullptr);
  const TMagicWandClick click{{Width / 2, Height / 2}, TZTKSelectionAddMode::Normal, TMagicWandToolSampleSize::One, 32,
                              false, true, false};
  for (auto _ : state) {
    benchmark::DoNotOptimize(creator.Select(1, click, false));
    state.PauseTiming();
    document->Data()->Selection().ReleaseMask();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WandClick)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCVFloodFill(benchmark::State& state) {
  cv::setNumThreads(1);
  std::vector<uint8_t> pixels = PhotoPixels(Width, Height);
  std::vector<uint8_t> bgr(size_t(Width) * Height * 3);
  for (size_t i = 0; i < size_t(Width) * Height; ++i)
    for (int c = 0; c < 3; ++c)
      bgr[i * 3 + c] = pixels[i * 4 + c];
  cv::Mat image(Height, Width, CV_8UC3, bgr.data());
  cv::Mat mask(Height + 2, Width + 2, CV_8UC1);
  for (auto _ : state) {
    mask.setTo(0);
    benchmark::DoNotOptimize(cv::floodFill(image, mask, cv::Point(Width / 2, Height / 2), cv::Scalar(), nullptr,
                                           cv::Scalar(32, 32, 32), cv::Scalar(32, 32, 32),
                                           4 | cv::FLOODFILL_FIXED_RANGE | cv::FLOODFILL_MASK_ONLY | (255 << 8)));
  }
}
BENCHMARK(BM_OpenCVFloodFill)->Unit(benchmark::kMillisecond)->UseRealTime();

// The mask alone from one reference pixel or from the 49 of the 7 x 7 block, over the whole
// layer (not contiguous), so that every pixel is valued.
void BM_SampleSize(benchmark::State& state) {
  LargeBenchEngine();
  constexpr int32_t Side = 4096;
  const std::shared_ptr<TDataDocument> document = PhotoDocument(Side, Side, PhotoPixels(Side, Side));
  TWandMaskRequest request;
  request.Point = {Side / 2, Side / 2};
  request.SampleSize = state.range(0) == 0 ? TMagicWandToolSampleSize::One : TMagicWandToolSampleSize::Five;
  request.Tolerance = 32;
  request.Contiguous = false;
  for (auto _ : state)
    benchmark::DoNotOptimize(BuildWandMask(*document->Data(), request).Mask);
}
BENCHMARK(BM_SampleSize)->Arg(0)->Arg(1)->ArgName("five")->Unit(benchmark::kMillisecond)->UseRealTime();

// All layers: 20 layers of 2048 x 2048 spread over 8192 x 8192, composited over white, then
// the contiguous mask from the middle.
void BM_AllLayers(benchmark::State& state) {
  LargeBenchEngine();
  constexpr int32_t Side = 8192, LayerSide = 2048;
  auto document = std::make_shared<TDataDocument>(
      1, std::make_unique<TDocumentData>(QString(), Side, Side, 72, TZTKColorMode::RGB8, false,
                                         QStringLiteral("Velmira")));
  TDocumentData& data = *document->Data();
  const std::vector<uint8_t> pixels = PhotoPixels(LayerSide, LayerSide);
  for (int32_t i = 0; i < 20; ++i) {
    data.Layer().NewPixel(QStringLiteral("Layer"), LayerSide, LayerSide, TZTKColorFormat::RGBA8,
                          TColorRGBA8{0, 0, 0, 0}, 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
    TPixelLayer& layer = *data.Layer().Active();
    TZTKBitmapHelper(layer.Pixel()).WriteRect(0, 0, LayerSide, LayerSide, pixels.data());
    const float left = float((i % 5) * 1536), top = float((i / 5) * 1536);
    layer.SetLocation({left, top, left + LayerSide, top + LayerSide});
  }
  TWandMaskRequest request;
  request.Point = {Side / 2, Side / 2};
  request.Tolerance = 32;
  request.AllLayer = true;
  for (auto _ : state)
    benchmark::DoNotOptimize(BuildWandMask(data, request).Mask);
}
BENCHMARK(BM_AllLayers)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
