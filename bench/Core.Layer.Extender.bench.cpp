// Growing an 8000 x 8000 RGBA8 layer by one tile on the left, which moves its tiles, against
// copying its pixels into a new bitmap of the grown size through TBitmapCopy.

#include "core/bitmap/Core.Bitmap.Copy.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.Extender.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "engine/composite/ZTK.Composite.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int32_t Side = 8000;

// Room for the painted layer and a full copy of it, so that neither run swaps.
TZTKMemoryManager& Engine() {
  static QTemporaryDir dir;
  static const std::unique_ptr<TZTKMemoryManager> manager = [] {
    InitCompositeTables();
    auto made = std::make_unique<TZTKMemoryManager>();
    made->SetMaxMemoryByte(int64_t(768) << 20);
    made->SetTempDir(dir.filePath(QStringLiteral("swap")));
    made->Initialize();
    return made;
  }();
  return *manager;
}

// The painted pixels every run starts from.
TZTKBitmap& Painted() {
  static const std::unique_ptr<TZTKBitmap> bitmap = [] {
    Engine();
    auto made = std::make_unique<TZTKBitmap>();
    made->SetSize(Side, Side, TZTKColorFormat::RGBA8);
    TZTKBitmapHelper(*made).Clear(TColorRGBA8{10, 20, 30, 255});
    return made;
  }();
  return *bitmap;
}

void BM_ExtendOneTileLeft(benchmark::State& state) {
  TDocumentData doc(QString(), Side, Side, 72, TZTKColorMode::RGB8, false, QString());
  doc.Layer().NewPixel({}, 0, 0, TZTKColorFormat::RGBA8, {}, 100, {}, TZTKBlendMode::Blend, false, -1);
  TPixelLayer& layer = *doc.Layer().Active();
  for (auto _ : state) {
    state.PauseTiming();
    layer.Pixel().Assign(&Painted());
    layer.SetLocation({0, 0, float(Side), float(Side)});
    state.ResumeTiming();
    TLayerExtender(doc, layer.Index()).Extend({-64, 0, 0, Side});
    benchmark::DoNotOptimize(layer.Pixel().TileManager());
  }
}

void BM_CopyIntoGrownBitmap(benchmark::State& state) {
  TZTKBitmap& source = Painted();
  for (auto _ : state) {
    TZTKBitmap grown;
    grown.SetSize(Side + 64, Side, TZTKColorFormat::RGBA8);
    TBitmapCopy::Copy(source, {0, 0, Side, Side}, grown, {64, 0, Side + 64, Side}, TZTKBlendMode::Raw);
    benchmark::DoNotOptimize(grown.TileManager());
  }
}

}  // namespace

BENCHMARK(BM_ExtendOneTileLeft)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CopyIntoGrownBitmap)->Unit(benchmark::kMillisecond)->Iterations(3);
