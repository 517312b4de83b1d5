// The selections palette's rows: building the view of 200 saved selections of a 4000 × 3000
// document with their 30 × 30 thumbnails, rendered once into the palette's cache and shown
// from it, painted once, against a QListWidget filled with the same 200 names and icons.
// Runs under the offscreen platform.

#include "bench/OVT.FMX.BenchMain.h"
#include "bench/ZTK.BenchEngine.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Selections.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "ui/controls/OVT.FMX.SelectionView.h"
#include "ui/palettes/LayersFrameUnit.PreviewCache.h"
#include "ui/palettes/SelectionsFrameUnit.PreviewGenerator.h"

#include <benchmark/benchmark.h>

#include <QListWidget>

namespace {

// The selection view is built and painted from callbacks that read a document with 200 selections,
// and a QListWidget with equal names, size and icon size is the peer. Thumbnails pass from the
// generator into a preview cache, which the view asks by document and selection id. The cache is
// filled before the timed loop, so a pass measures building rows and painting them, not rendering
// thumbnails.
constexpr int32_t Width = 4000, Height = 3000, SelectionCount = 200;

std::shared_ptr<TDataDocuments> OpenDocument() {
  LargeBenchEngine();
  auto documents = std::make_shared<TDataDocuments>();
  auto data = std::make_unique<TDocumentData>(QString(), Width, Height, 72, TZTKColorMode::RGB8, QStringLiteral("New"),
                                              100, false, QString());
  // Each selection is shifted by 10 pixels from the last. The final one, i = 199, runs from (1990,
  // 1990) to (2790, 2590) and so still lies inside the document.
  for (int32_t i = 0; i < SelectionCount; ++i)
    data->Selections().Add(QStringLiteral("Selection %1").arg(i + 1), TRect{i * 10, i * 10, i * 10 + 800, i * 10 + 600});
  documents->Documents.push_back(std::make_shared<TDataDocument>(1, std::move(data)));
  return documents;
}

void BM_SelectionViewRows(benchmark::State& state) {
  const auto documents = OpenDocument();
  // A reference into the document that the callbacks below use as well, so the document has to
  // stay open for as long as the view may call them.
  const TSelections& selections = documents->Documents[0]->Data()->Selections();
  TSelectionPreviewGenerator generator(documents, std::make_shared<TStandInPreferences>());
  TPreviewCache cache;
  // Renders the thumbnail for an entry the cache has to validate. A null image leaves the entry
  // marked invalid, so it is not taken for a finished picture.
  cache.SetOnValidate([&](int32_t documentID, int32_t selectionID, TPreviewCacheBitmap& bitmap) {
    bitmap.Image = generator.Get(documentID, selectionID, {30, 30});
    bitmap.Valid = !bitmap.Image.isNull();
  });
  TOVTSelectionView view;
  view.resize(230, 400);
  view.OnGetItemsCount = [&] { return selections.Count(); };
  // The 1 is the id the document was opened with. The cache hands it on to the generator, so the
  // two have to agree.
  view.OnCreateItem = [&](int index, TOVTSelectionViewItemID& id) { id = {1, selections.Get(index)->ID()}; };
  view.OnUpdateItem = [&](TOVTSelectionViewItem& item) { item.setText(selections.GetByID(item.ID().Selection)->Name()); };
  view.OnGetItemPreview = [&](TOVTSelectionViewItem& item) { return cache.Get(item.ID().Document, item.ID().Selection); };
  view.show();
  // Asks for every thumbnail once, under the same keys the view will use, so that the rendering is
  // done before timing starts.
  for (int32_t i = 0; i < SelectionCount; ++i)
    cache.Get(1, selections.Get(i)->ID());
  for (auto _ : state) {
    view.BuildItems();
    // grab() paints the widget into a pixmap at once. A mere update() would wait for an event loop
    // that does not run here.
    view.grab();
  }
  documents->Documents.clear();
}
BENCHMARK(BM_SelectionViewRows)->Unit(benchmark::kMillisecond);

void BM_ListWidgetRows(benchmark::State& state) {
  QImage thumbnail(30, 30, QImage::Format_ARGB32);
  thumbnail.fill(Qt::gray);
  const QIcon icon(QPixmap::fromImage(thumbnail));
  QListWidget view;
  view.resize(230, 400);
  view.setIconSize({30, 30});
  view.show();
  for (auto _ : state) {
    // Deleting the previous rows is part of the timed pass, as BuildItems() likewise has to deal
    // with the rows already there.
    view.clear();
    for (int32_t i = 0; i < SelectionCount; ++i)
      view.addItem(new QListWidgetItem(icon, QStringLiteral("Selection %1").arg(i + 1)));
    view.grab();
  }
}
BENCHMARK(BM_ListWidgetRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
