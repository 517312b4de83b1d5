// A plug-in dialog's pictures against plain Qt and OpenCV: 10,000 SetPixel calls on a 1024 x
// 1024 image against QImage::setPixel and one update() (the picture is copied once for the
// turn in both); a flood fill of an open 1024 x 1024 area against OpenCV's 4-connected
// floodFill (on the three colour channels); 1,000 list-view items with icons against QListWidget::addItem. Offscreen, inside
// the event loop.

#include "bench/OVT.FMX.BenchMain.h"
#include "ui/dialogs/plugin/PluginFormUnit.Image.h"
#include "ui/dialogs/plugin/PluginFormUnit.ImageList.h"
#include "ui/dialogs/plugin/PluginFormUnit.ListView.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QListWidget>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace {

constexpr int BenchSide = 1024;
constexpr int BenchPixels = 10000;
constexpr int BenchItems = 1000;

void BM_PluginImageSetPixel(benchmark::State& state) {
  TPluginImage image;
  image.SetBitmapSize(QSize(BenchSide, BenchSide));
  int32_t at = 0;
  for (auto _ : state) {
    for (int i = 0; i < BenchPixels; ++i, at += 7919)
      image.SetPixel(at % BenchSide, (at / BenchSide) % BenchSide, 0xFF102030u + uint32_t(i));
    // Handles the events the batch has posted inside the same iteration, so their cost is counted
    // and they do not pile up over the run.
    QCoreApplication::processEvents();
  }
  image.Release();
  state.SetItemsProcessed(state.iterations() * BenchPixels);
}

void BM_QImageSetPixel(benchmark::State& state) {
  QWidget widget;
  QImage bitmap(BenchSide, BenchSide, QImage::Format_ARGB32);
  // A new QImage has undefined pixels, so they are set before the first write.
  bitmap.fill(0);
  QImage shown;
  int32_t at = 0;
  for (auto _ : state) {
    for (int i = 0; i < BenchPixels; ++i, at += 7919)
      bitmap.setPixel(at % BenchSide, (at / BenchSide) % BenchSide, 0xFF102030u + uint32_t(i));
    // copy() duplicates the pixels at once. A plain assignment would only share them and move the
    // cost to the next setPixel, which would have to detach.
    shown = bitmap.copy();
    widget.update();
    QCoreApplication::processEvents();
  }
  benchmark::DoNotOptimize(shown.constBits());
  state.SetItemsProcessed(state.iterations() * BenchPixels);
}

void BM_PluginFloodFill(benchmark::State& state) {
  QImage bitmap(BenchSide, BenchSide, QImage::Format_ARGB32);
  bitmap.fill(0xFFFFFFFFu);
  uint32_t color = 0xFF000000u;
  for (auto _ : state) {
    // The XOR flips red and blue, so the fills alternate between 0xFFFF00FF and 0xFF000000. The
    // new colour thus differs from the one that covers the image, and each fill has all 1,048,576
    // pixels to change; with a constant colour, later fills would find nothing to replace.
    color ^= 0x00FF00FFu;
    PluginFloodFill(bitmap, QPoint(BenchSide / 2, BenchSide / 2), color);
    benchmark::DoNotOptimize(bitmap.constBits());
  }
  state.SetItemsProcessed(state.iterations() * BenchSide * BenchSide);
}

void BM_OpenCVFloodFill(benchmark::State& state) {
  // Keeps OpenCV on the calling thread. The setting is global and stays in force after this
  // benchmark.
  cv::setNumThreads(1);
  // OpenCV fills 1- or 3-channel images: the colour channels of the same area.
  cv::Mat bitmap(BenchSide, BenchSide, CV_8UC3, cv::Scalar(255, 255, 255));
  cv::Scalar color(0, 0, 0);
  for (auto _ : state) {
    // Alternates as in the benchmark above: the first fill turns white into (255, 255, 0), the
    // second turns that into black, and so on. Testing channel 1 is enough, as it is 0 in one
    // colour and 255 in the other.
    color = color[1] == 0 ? cv::Scalar(255, 255, 0) : cv::Scalar(0, 0, 0);
    // The two empty scalars are the lower and upper tolerance, so only exactly equal neighbours
    // join the area; the final 4 selects 4-connectivity.
    cv::floodFill(bitmap, cv::Point(BenchSide / 2, BenchSide / 2), color, nullptr, cv::Scalar(), cv::Scalar(), 4);
    benchmark::DoNotOptimize(bitmap.data);
  }
  state.SetItemsProcessed(state.iterations() * BenchSide * BenchSide);
}

QImage BenchIcon(int i) {
  QImage icon(32, 32, QImage::Format_ARGB32);
  // The factors spread the colours: picture 100 gets red 100, green 700 % 256 = 188 and blue 1300
  // % 256 = 20. The colours repeat after 256 pictures.
  icon.fill(qRgba(i % 256, (i * 7) % 256, (i * 13) % 256, 255));
  return icon;
}

void BM_PluginListViewItems(benchmark::State& state) {
  // Filled once before the loop and shared by the list views made in it, so adding the pictures is
  // not timed.
  auto pictures = std::make_shared<TPluginImageList>();
  for (int i = 0; i < BenchItems; ++i)
    pictures->Add(BenchIcon(i));
  for (auto _ : state) {
    TPluginListView list(pictures);
    for (int i = 0; i < BenchItems; ++i)
      list.AddItem(QStringLiteral("Item %1").arg(i));
    benchmark::DoNotOptimize(list.GetItemCount());
    list.Release();
    QCoreApplication::processEvents();
  }
  state.SetItemsProcessed(state.iterations() * BenchItems);
}

void BM_QListWidgetAddItem(benchmark::State& state) {
  std::vector<QImage> pictures;
  for (int i = 0; i < BenchItems; ++i)
    pictures.push_back(BenchIcon(i));
  // Each iteration makes a new list and converts the pictures to pixmaps again. The list's
  // destructor, which deletes its items, is also inside the measured time.
  for (auto _ : state) {
    QListWidget list;
    list.setViewMode(QListView::IconMode);
    for (int i = 0; i < BenchItems; ++i)
      list.addItem(new QListWidgetItem(QIcon(QPixmap::fromImage(pictures[std::size_t(i)])), QStringLiteral("Item %1").arg(i)));
    benchmark::DoNotOptimize(list.count());
  }
  state.SetItemsProcessed(state.iterations() * BenchItems);
}

}  // namespace

BENCHMARK(BM_PluginImageSetPixel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QImageSetPixel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PluginFloodFill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenCVFloodFill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PluginListViewItems)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QListWidgetAddItem)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
