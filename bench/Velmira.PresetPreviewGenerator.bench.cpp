// The preset previews' generators beside Qt doing the nearest work: a category picture decoded
// and fitted to 22 x 22, a captured tip of 256 x 256 drawn and fitted, and a paper of 64 x 64
// tiled to 100 x 30, each against QImage::scaled (smooth) of the same picture to the same
// size; 500 cache lookups among 20,000 records against a plain read of the cache file; and the
// stroke preview (200 x 60) of each brush type, reported.

#include "bench/ZTK.BenchEngine.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "platform/Velmira.PreviewImaging.h"
#include "presets/Velmira.BitmapCache.h"
#include "presets/Velmira.PresetPreviewGenerator.BrushVariant.h"
#include "presets/Velmira.PresetPreviewGenerator.Captured.h"
#include "presets/Velmira.PresetPreviewGenerator.Paper.h"
#include "presets/Velmira.PresetPreviewGenerator.Pixels.h"
#include "tests/support/Velmira.SettingsOnlyBrushVariant.h"
#include "tests/support/Velmira.TestPaintPresets.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <random>

namespace {

TPaintCoreBuffer NoiseBuffer(int32_t width, int32_t height) {
  TPaintCoreBuffer buffer = TPaintCoreBuffer::Create(width, height, TZTKColorFormat::Gray8);
  std::mt19937 random(5);
  for (size_t i = 0; i < buffer.Size(); ++i)
    buffer.Data()[i] = uint8_t(random());
  return buffer;
}

QImage GreyImage(const TPaintCoreBuffer& buffer) {
  QImage image(buffer.Width(), buffer.Height(), QImage::Format_ARGB32);
  for (int32_t y = 0; y < buffer.Height(); ++y)
    for (int32_t x = 0; x < buffer.Width(); ++x)
      image.setPixel(x, y, qRgb(*buffer.Pixel(x, y), *buffer.Pixel(x, y), *buffer.Pixel(x, y)));
  return image;
}

QByteArray CategoryPicture() {
  QImage image(64, 32, QImage::Format_ARGB32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x)
      image.setPixel(x, y, qRgb(x * 4, y * 8, 128));
  QByteArray bytes;
  QBuffer out(&bytes);
  out.open(QIODevice::WriteOnly);
  image.save(&out, "PNG");
  return bytes;
}

void BM_CategoryPreview(benchmark::State& state) {
  TPreviewImaging imaging;
  const QByteArray picture = CategoryPicture();
  for (auto _ : state)
    benchmark::DoNotOptimize(imaging.Fit(imaging.Decode(picture), {22, 22}, 0xFFDBDBDBu));
}
void BM_CategoryQtScaled(benchmark::State& state) {
  const QByteArray picture = CategoryPicture();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        QImage::fromData(picture).scaled(22, 22, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void BM_CapturedPreview(benchmark::State& state) {
  TPreviewImaging imaging;
  const TPaintCoreBuffer tip = NoiseBuffer(256, 256);
  const TPreviewSettings settings = TPreviewSettings::Default();
  for (auto _ : state)
    benchmark::DoNotOptimize(imaging.Fit(TCapturedPreviewGenerator::GetPreview(tip, settings), {22, 22}, settings.Fill));
}
void BM_CapturedQtScaled(benchmark::State& state) {
  const QImage tip = GreyImage(NoiseBuffer(256, 256));
  for (auto _ : state)
    benchmark::DoNotOptimize(tip.scaled(22, 22, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void BM_PaperPreview(benchmark::State& state) {
  const TPaintCoreBuffer paper = NoiseBuffer(64, 64);
  const TPreviewSettings settings = TPreviewSettings::Create({100, 30}, {});
  for (auto _ : state)
    benchmark::DoNotOptimize(TPaperPreviewGenerator::GetPreview(paper, settings));
}
void BM_PaperQtScaled(benchmark::State& state) {
  const QImage paper = GreyImage(NoiseBuffer(64, 64));
  for (auto _ : state)
    benchmark::DoNotOptimize(paper.scaled(100, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// A cache of 20,000 one-pixel records, made once.
struct TBenchCache {
  QTemporaryDir Dir;
  std::shared_ptr<TPreviewImaging> Imaging = std::make_shared<TPreviewImaging>();
  TBitmapCache Cache{Imaging};
  std::vector<QUuid> Ids;
  QString FileName;
  TBenchCache() {
    FileName = Dir.filePath(QStringLiteral("Preview Cache"));
    Cache.Initialize(FileName);
    const TPresetPreviewBitmap pixel = PreviewFilled(1, 1, 0xFF102030u);
    for (int i = 0; i < 20000; ++i) {
      Ids.push_back(QUuid::createUuid());
      Cache.Add(TBitmapCacheGroup::Captured, Ids.back(), pixel);
    }
  }
};
TBenchCache& SharedCache() {
  static TBenchCache cache;
  return cache;
}

void BM_CacheLookups(benchmark::State& state) {
  TBenchCache& cache = SharedCache();
  for (auto _ : state)
    for (int i = 0; i < 500; ++i)
      benchmark::DoNotOptimize(
          cache.Cache.Exists(TBitmapCacheGroup::Captured, cache.Ids[size_t(i) * 40], QSize(1, 1)));
}
void BM_CachePlainRead(benchmark::State& state) {
  TBenchCache& cache = SharedCache();
  for (auto _ : state) {
    QFile file(cache.FileName);
    file.open(QIODevice::ReadOnly);
    benchmark::DoNotOptimize(file.readAll());
  }
}

void BM_StrokePreview(benchmark::State& state) {
  BenchEngine();
  InitCompositeTables();
  auto engine = std::make_shared<TPaintCore>(1);
  engine->Initialize();
  // The program's paper, image stamp and gradient libraries with a few small items each.
  TBrushVariantPreviewGenerator generator(engine, std::make_shared<TTestPaintPresets>(nullptr, TTestPresetContents::Items),
                                          nullptr, nullptr);
  TPaintCoreBrushSettings settings = TPaintCoreBrushSettings::Default();
  settings.General_BrushType = TPaintCoreType(state.range(0));
  settings.Size_Size = 20;
  settings.Opacity_Opacity = 100;
  const auto variant = std::make_shared<TSettingsOnlyBrushVariant>(settings);
  const TPreviewSettings request = TPreviewSettings::Create({200, 60}, {TPreviewFlag::Stroke, TPreviewFlag::Defaults});
  for (auto _ : state)
    benchmark::DoNotOptimize(generator.GetPreview(variant, request));
}

BENCHMARK(BM_CategoryPreview);
BENCHMARK(BM_CategoryQtScaled);
BENCHMARK(BM_CapturedPreview);
BENCHMARK(BM_CapturedQtScaled);
BENCHMARK(BM_PaperPreview);
BENCHMARK(BM_PaperQtScaled);
BENCHMARK(BM_CacheLookups)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CachePlainRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StrokePreview)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
