// The layers palette's thumbnails and rows: rendering the 40 × 40 thumbnails of 200 layers of
// 4000 × 3000 (one painted layer asked 200 times, each picture rendered anew as an invalidated
// entry is: from the generator's kept sample while the layer is unchanged, sampled anew when
// a tile of it was written before each picture) against QImage::scaled of the same pixels to
// the same size; and building the
// layer view of 500 layers from cached thumbnails, painted once, against filling a
// QStandardItemModel with the same rows in a QTreeView. Runs under the offscreen platform.

#include "bench/OVT.FMX.BenchMain.h"
#include "bench/ZTK.BenchEngine.h"
#include "document/Core.DocumentData.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "ui/palettes/LayersFrameUnit.PreviewCache.h"
#include "ui/palettes/LayersFrameUnit.PreviewGenerator.h"
#include "ui/controls/OVT.FMX.LayerView.h"

#include <benchmark/benchmark.h>

#include <QStandardItemModel>
#include <QTreeView>

namespace {

constexpr int32_t Width = 4000, Height = 3000, LayerCount = 200, RowCount = 500;

std::shared_ptr<TDataDocuments> OpenDocument(int32_t width, int32_t height, int32_t layers, TColorRGBA8 content) {
  LargeBenchEngine();
  auto documents = std::make_shared<TDataDocuments>();
  auto data = std::make_unique<TDocumentData>(QString(), width, height, 72, TZTKColorMode::RGB8, QStringLiteral("New"),
                                              100, false, QString());
  for (int32_t i = 0; i < layers; ++i) {
    data->Layer().NewPixel(QStringLiteral("Layer %1").arg(i + 1), width, height, TZTKColorFormat::RGBA8, content, 100,
                           TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  }
  documents->Documents.push_back(std::make_shared<TDataDocument>(1, std::move(data)));
  return documents;
}

void BM_LayerThumbnails(benchmark::State& state) {
  const auto documents = OpenDocument(Width, Height, 1, TColorRGBA8{40, 120, 200, 255});
  const int32_t layer = documents->Documents[0]->Data()->Layer().Active()->ID();
  TLayerPreviewGenerator generator(documents, std::make_shared<TStandInPreferences>());
  for (auto _ : state) {
    for (int i = 0; i < LayerCount; ++i) {
      benchmark::DoNotOptimize(generator.Get(1, layer, {40, 40}));
    }
  }
}
BENCHMARK(BM_LayerThumbnails)->Unit(benchmark::kMillisecond);

void BM_ChangedLayerThumbnails(benchmark::State& state) {
  const auto documents = OpenDocument(Width, Height, 1, TColorRGBA8{40, 120, 200, 255});
  const TPixelLayer& layer = *documents->Documents[0]->Data()->Layer().Active();
  TZTKTileManager& pixels = *layer.Pixel().SharedTileManager();
  TLayerPreviewGenerator generator(documents, std::make_shared<TStandInPreferences>());
  for (auto _ : state) {
    for (int i = 0; i < LayerCount; ++i) {
      { const TZTKTileLock written(pixels, i % pixels.NrTiles(), {TZTKGetTileOption::Write}); }
      benchmark::DoNotOptimize(generator.Get(1, layer.ID(), {40, 40}));
    }
  }
}
BENCHMARK(BM_ChangedLayerThumbnails)->Unit(benchmark::kMillisecond);

void BM_QImageScaledThumbnails(benchmark::State& state) {
  QImage pixels(Width, Height, QImage::Format_ARGB32);
  pixels.fill(qRgba(200, 120, 40, 255));
  for (auto _ : state) {
    for (int i = 0; i < LayerCount; ++i) {
      benchmark::DoNotOptimize(pixels.scaled(40, 30, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
  }
}
BENCHMARK(BM_QImageScaledThumbnails)->Unit(benchmark::kMillisecond);

void BM_LayerViewRows(benchmark::State& state) {
  const auto documents = OpenDocument(64, 48, RowCount, TColorRGBA8{});
  const TLayerAccess& layers = documents->Documents[0]->Data()->Layer();
  TLayerPreviewGenerator generator(documents, std::make_shared<TStandInPreferences>());
  TPreviewCache cache;
  cache.SetOnValidate([&](int32_t documentID, int32_t layerID, TPreviewCacheBitmap& bitmap) {
    bitmap.Image = generator.Get(documentID, layerID, {30, 30});
    bitmap.Valid = !bitmap.Image.isNull();
  });
  TOVTLayerView view;
  view.resize(260, 400);
  view.SetPreviewsOnPaint(true);
  view.OnGetItemsCount = [&] { return layers.Count(); };
  view.OnCreateItem = [&](int index, TOVTLayerViewItemOptions&, TOVTLayerViewItemID& id) {
    id = {1, layers.GetLayer(index)->ID()};
  };
  view.OnUpdateItem = [&](TOVTLayerViewItem& item) {
    const TPixelLayer* layer = layers.GetByID(item.ID().Layer);
    item.SetChecked(layer->Visible());
    item.setText(layer->Name());
  };
  view.OnGetItemPreview = [&](TOVTLayerViewItem& item) { return cache.Get(item.ID().Document, item.ID().Layer); };
  view.show();
  for (int32_t i = 0; i < RowCount; ++i) {
    cache.Get(1, layers.GetLayer(i)->ID());
  }
  for (auto _ : state) {
    view.BuildItems();
    view.grab();
  }
  documents->Documents.clear();
}
BENCHMARK(BM_LayerViewRows)->Unit(benchmark::kMillisecond);

void BM_StandardItemModelRows(benchmark::State& state) {
  QImage thumbnail(30, 23, QImage::Format_ARGB32);
  thumbnail.fill(Qt::gray);
  QTreeView view;
  view.resize(260, 400);
  view.show();
  for (auto _ : state) {
    auto* model = new QStandardItemModel(&view);
    for (int i = RowCount - 1; i >= 0; --i) {
      auto* item = new QStandardItem(QStringLiteral("Layer %1").arg(i + 1));
      item->setCheckable(true);
      item->setCheckState(Qt::Checked);
      item->setData(thumbnail, Qt::DecorationRole);
      model->appendRow(item);
    }
    QAbstractItemModel* old = view.model();
    view.setModel(model);
    delete old;
    view.grab();
  }
}
BENCHMARK(BM_StandardItemModelRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
