// The owner-fed preset and layer views: opening a preset drop-down of 2,000 items with 64 by 64
// previews against a QListWidget in icon mode filled with the same images in a pop-up; rebuilding
// a layer view of 500 layers against a QTreeWidget filled with the same rows; and scrolling a
// 2,000-item Icons grid (frames per second). Runs under the offscreen platform.

#include "bench/OVT.FMX.BenchMain.h"
#include "ui/controls/OVT.FMX.LayerView.h"
#include "ui/controls/OVT.FMX.Popup.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"

#include <benchmark/benchmark.h>

#include <QListWidget>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <vector>

namespace {

// Both sides of a comparison take their item counts from these constants, so a change here keeps
// them at the same amount of work.
constexpr int PresetCount = 2000;
constexpr int LayerCount = 500;

// Built on the first call and kept for the process, so the benchmarks that need the images share
// one set. The hue is the index modulo 360, so images 0, 360 and 720 have the same colour, but
// each is a separate image.
const std::vector<QImage>& Previews() {
  static const std::vector<QImage> previews = [] {
    std::vector<QImage> images;
    for (int i = 0; i < PresetCount; ++i) {
      QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
      image.fill(QColor::fromHsv(i % 360, 200, 220));
      images.push_back(image);
    }
    return images;
  }();
  return previews;
}

// QPixmap needs a running GUI application, so the icons are made inside a function on first use
// and not as a namespace-scope constant, which would be initialised before main.
const std::vector<QIcon>& PreviewIcons() {
  static const std::vector<QIcon> icons = [] {
    std::vector<QIcon> result;
    for (const QImage& image : Previews()) {
      result.emplace_back(QPixmap::fromImage(image));
    }
    return result;
  }();
  return icons;
}

// The owner's events on a combo box or a view, which name them alike.
template <class TControl>
void FeedPresets(TControl& combo) {
  combo.OnGetItemsCount = [] { return PresetCount; };
  // Identifiers are made from the index plus one, and the preview callback takes the one off
  // again: index 0 becomes number 1 and reads Previews()[0], index 1999 becomes 2000 and reads
  // Previews()[1999]. Changing one side alone shifts the pictures or reads past the end.
  combo.OnCreateItem = [](int index, TGUID& id) { id = PresetIDFromIndex(index + 1); };
  combo.OnUpdateItem = [](TOVTPresetViewItem& item) { item.Text = QString::number(PresetIDToIndex(item.ID())); };
  // The lambda returns a QImage by value, which shares the pixels of the stored image and copies
  // none.
  combo.OnGetItemPreview = [](TOVTPresetViewItem& item, TOVTPresetViewItemPreviewSource, QSize&) {
    return Previews()[size_t(PresetIDToIndex(item.ID()) - 1)];
  };
}

void BM_PresetDropDownOpen(benchmark::State& state) {
  QWidget window;
  auto* combo = new TOVTPresetComboBox(&window);
  combo->SetStyle(TOVTPresetViewStyle::Icons);
  FeedPresets(*combo);
  window.show();
  // The first opening also loads fonts and styles once for the process.
  combo->DropDown(TOVTPlacement::Bottom);
  combo->DropDown(TOVTPlacement::Bottom);
  for (auto _ : state) {
    // The DropDown calls come in pairs here and in the warm-up, so each iteration starts from the
    // state in which the last one ended. The grab between them renders the popup, which puts its
    // painting into the measured time.
    combo->DropDown(TOVTPlacement::Bottom);
    benchmark::DoNotOptimize(combo->Popup()->grab());
    combo->DropDown(TOVTPlacement::Bottom);
  }
}

void BM_QListWidgetIconOpen(benchmark::State& state) {
  QWidget window;
  // Declared after its parent, the popup is destroyed first and takes itself off the window's
  // child list. In the other order the window would delete an object that lives on the stack.
  QWidget popup(&window, Qt::Popup);
  auto* list = new QListWidget(&popup);
  list->setViewMode(QListView::IconMode);
  list->setMovement(QListView::Static);
  list->setResizeMode(QListView::Adjust);
  list->setUniformItemSizes(true);
  list->setIconSize(QSize(28, 28));
  list->setGridSize(QSize(30, 30));
  (new QVBoxLayout(&popup))->addWidget(list);
  window.show();
  // Fetched before the loop, so that converting 2,000 images to pixmaps is not timed.
  const std::vector<QIcon>& icons = PreviewIcons();
  popup.show();
  popup.hide();
  for (auto _ : state) {
    popup.resize(220, 200);
    popup.show();
    for (int i = 0; i < PresetCount; ++i) {
      list->addItem(new QListWidgetItem(icons[size_t(i)], QString::number(i + 1)));
    }
    benchmark::DoNotOptimize(popup.grab());
    popup.hide();
    // Deletes the items, which the list owns. Without it the second iteration would hold 4,000.
    list->clear();
  }
}

void FeedLayers(TOVTLayerView& view, const QImage& thumbnail) {
  view.OnGetItemsCount = [] { return LayerCount; };
  view.OnCreateItem = [](int index, TOVTLayerViewItemOptions&, TOVTLayerViewItemID& id) { id = {1, index}; };
  view.OnUpdateItem = [](TOVTLayerViewItem& item) {
    item.setText(QStringLiteral("Layer %1").arg(item.ID().Layer));
    item.SetChecked(true);
  };
  // The thumbnail is captured by reference and must outlive the view, so the caller declares it
  // before the view.
  view.OnGetItemPreview = [&thumbnail](TOVTLayerViewItem&) { return thumbnail; };
}

QImage LayerThumbnail() {
  QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::darkCyan);
  return image;
}

void BM_LayerViewRebuild(benchmark::State& state) {
  const QImage thumbnail = LayerThumbnail();
  TOVTLayerView view;
  view.resize(240, 600);
  FeedLayers(view, thumbnail);
  view.show();
  view.BuildItems();
  view.SelectItem(TOVTLayerViewItemID{1, 250});
  for (auto _ : state) {
    view.RebuildItems();
    // Lays the items out at once. No event loop runs between iterations, so a postponed layout
    // would not be counted.
    view.doItemsLayout();
  }
}

void BM_QTreeWidgetFill(benchmark::State& state) {
  const QIcon thumbnail(QPixmap::fromImage(LayerThumbnail()));
  QTreeWidget tree;
  tree.resize(240, 600);
  tree.setHeaderHidden(true);
  tree.setUniformRowHeights(true);
  tree.show();
  for (auto _ : state) {
    tree.clear();
    QList<QTreeWidgetItem*> rows;
    // Counting down puts "Layer 499" in the first row; the current row, at position 250, is "Layer
    // 249".
    for (int i = LayerCount - 1; i >= 0; --i) {
      auto* item = new QTreeWidgetItem(QStringList(QStringLiteral("Layer %1").arg(i)));
      item->setIcon(0, thumbnail);
      item->setCheckState(0, Qt::Checked);
      rows.append(item);
    }
    tree.addTopLevelItems(rows);
    tree.setCurrentItem(rows[LayerCount / 2]);
    tree.doItemsLayout();
  }
}

void BM_IconsGridScroll(benchmark::State& state) {
  TOVTPresetView view;
  view.SetStyle(TOVTPresetViewStyle::Icons);
  FeedPresets(view);
  view.resize(400, 300);
  view.show();
  view.BuildItems();
  // The layout must come before the scroll bar is read, as its maximum depends on the laid-out
  // items.
  view.doItemsLayout();
  QScrollBar* bar = view.verticalScrollBar();
  // Keeps the modulo in the loop from dividing by zero when the whole grid fits the viewport.
  const int range = std::max(bar->maximum(), 1);
  QImage frame(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
  int step = 0;
  for (auto _ : state) {
    // Moves on 17 scroll units a frame and wraps: with a range of 100, step 85 is followed by 102
    // % 100 = 2.
    step = (step + 17) % range;
    bar->setValue(step);
    view.viewport()->render(&frame);
    benchmark::DoNotOptimize(frame.constBits());
  }
  // The rate flag divides the iteration count by the measured time, which gives frames per second.
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["range"] = range;
}

BENCHMARK(BM_PresetDropDownOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QListWidgetIconOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayerViewRebuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QTreeWidgetFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IconsGridScroll)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
