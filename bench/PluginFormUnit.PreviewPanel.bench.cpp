// The preview panel of plug-in dialogs against plain Qt: a row pointer of the preview surface
// through the plug-in's entry against QImage::scanLine, an 800 x 600 refresh asked for by a
// plug-in thread against QPainter::drawImage of the same picture on the main thread, and the
// conversion of a 4000-pixel RGB16 source row against QImage::convertToFormat of one row.

#include "bench/OVT.FMX.BenchMain.h"
#include "core/Core.MainThread.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.PreviewSource.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "ui/dialogs/plugin/PluginFormUnit.Factory.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int RefreshWidth = 800, RefreshHeight = 600;
constexpr int RowPixels = 4000;

// A dialog with one preview panel of the given area over a grey gradient source.
struct TPreviewDialog {
  // The order matters: the form's handle is needed to create the panel, and the panel's handle to
  // size it and to look up its interface in the session.
  explicit TPreviewDialog(QSize area) {
    Block.Initialize(nullptr);
    Dm().FormBlock->New(&Form, u"Bench");
    Dm().PreviewPanelBlock->New(&Handle, Form);
    Dm().PreviewPanelBlock->SetWidth(Handle, area.width() + 2);
    Dm().PreviewPanelBlock->SetHeight(Handle, area.height() + 2);
    Panel = Block.Session().GetControl<IPluginPreviewPanel>(Handle);
    // The callback is handed over to the panel and used after the constructor's argument is gone,
    // so the width is captured by value. It writes four bytes for each pixel of the row.
    Panel->Init(area, QRect(QPoint(0, 0), area), [width = area.width()](int32_t y, uint8_t* row) {
      for (int x = 0; x < width; ++x) {
        // The sum wraps at 256: x = 200 and y = 100 give 300, stored as 44. The three colour bytes
        // are equal, so their order has no effect on the picture.
        row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = uint8_t(x + y);
        row[4 * x + 3] = 255;
      }
    });
    Panel->Reset();
  }
  // Clear runs while the members still exist; then Panel, declared last, lets go of its reference
  // before Block is destroyed.
  ~TPreviewDialog() { Block.Clear(); }
  TPluginDlgMgrBlock& Dm() { return *static_cast<TPluginDlgMgrBlock*>(Block.BlockPtr()); }

  TPluginDlgMgrBlockFactory Block{std::make_shared<TFakeDialogs>(), std::make_shared<TPluginHostStringBuffer>(),
                                  {std::make_shared<TPluginFormFactory>()}};
  void* Form = nullptr;
  void* Handle = nullptr;
  std::shared_ptr<IPluginPreviewPanel> Panel;
};

void BM_GetPreviewScanLine(benchmark::State& state) {
  TPreviewDialog dialog(QSize(198, 198));
  // Resolved before the loop, so that only the call through the entry is timed.
  TPluginDlgMgrPreviewPanelBlock& entries = *dialog.Dm().PreviewPanelBlock;
  int32_t y = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(entries.GetPreviewScanLine(dialog.Handle, y));
    // Keeps the row within 0 to 197, the height of the area asked for above.
    y = (y + 1) % 198;
  }
}
BENCHMARK(BM_GetPreviewScanLine);

void BM_QImageScanLine(benchmark::State& state) {
  QImage image(198, 198, QImage::Format_ARGB32);
  image.fill(0);
  int y = 0;
  for (auto _ : state) {
    // The image shares its data with no other, so the non-const scanLine has nothing to copy.
    benchmark::DoNotOptimize(image.scanLine(y));
    y = (y + 1) % 198;
  }
}
BENCHMARK(BM_QImageScanLine);

// A plug-in thread asks for a refresh and waits; the main thread serves it.
void BM_RefreshFromAWorker(benchmark::State& state) {
  TPreviewDialog dialog(QSize(RefreshWidth, RefreshHeight));
  TPluginDlgMgrPreviewPanelBlock& entries = *dialog.Dm().PreviewPanelBlock;
  // The mutex guards asked and stop. done is atomic because the main thread reads it without the
  // lock.
  std::mutex lock;
  std::condition_variable wake;
  int asked = 0;
  std::atomic<int> done{0};
  bool stop = false;
  std::thread worker([&] {
    int seen = 0;
    for (;;) {
      {
        std::unique_lock guard(lock);
        // The condition compares counters, so a request made before the worker starts to wait is
        // still seen and a spurious wake-up does nothing.
        wake.wait(guard, [&] { return stop || asked > seen; });
        if (stop)
          return;
        seen = asked;
      }
      // Called after the inner block has released the lock, since the refresh has to be served by
      // the main thread.
      entries.PreviewUpdate(dialog.Handle);
      // Counted before the wake-up, so the main thread finds the new value when it tests its
      // condition again. In the reverse order it could test too early and go on waiting.
      ++done;
      TMainThread::WakeServing();
    }
  });
  for (auto _ : state) {
    int target = 0;
    {
      std::lock_guard guard(lock);
      // The first iteration sets asked to 1 and serves until done is 1. The next request comes
      // only after that, so there is one outstanding at most.
      target = ++asked;
    }
    wake.notify_one();
    TMainThread::ServeUntil([&] { return done.load() >= target; });
  }
  {
    std::lock_guard guard(lock);
    // Set under the lock, so the change cannot fall between the worker's test and its sleep and be
    // missed.
    stop = true;
  }
  wake.notify_one();
  // The last refresh is already counted as done, so the worker needs no more serving and the join
  // can end. It must come before the locals the worker refers to go out of scope.
  worker.join();
  state.counters["width"] = entries.GetPreviewWidth(dialog.Handle);
  state.counters["height"] = entries.GetPreviewHeight(dialog.Handle);
}
BENCHMARK(BM_RefreshFromAWorker)->Unit(benchmark::kMicrosecond);

void BM_QPainterDrawImage(benchmark::State& state) {
  QImage picture(RefreshWidth, RefreshHeight, QImage::Format_ARGB32);
  for (int y = 0; y < RefreshHeight; ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < RefreshWidth; ++x)
      row[x] = qRgb(x + y, x + y, x + y);
  }
  // Needs no fill, as the opaque picture covers it completely.
  QImage target(RefreshWidth, RefreshHeight, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&target);
    painter.drawImage(QPoint(0, 0), picture);
    painter.end();
    benchmark::DoNotOptimize(target.constBits());
  }
}
BENCHMARK(BM_QPainterDrawImage)->Unit(benchmark::kMicrosecond);

// A data record of one RGB16 row.
struct TRowSource : TPluginDataObject {
  std::vector<uint16_t> Channels;
};

void BM_GetRowRGBA(benchmark::State& state) {
  TRowSource source;
  source.Channels.resize(std::size_t(RowPixels) * 3);
  // Gives 12,000 channel values from 0 to 32768 inclusive: index 885 gives 32745, and index 886
  // wraps to 13.
  for (std::size_t i = 0; i < source.Channels.size(); ++i)
    source.Channels[i] = uint16_t((i * 37) % 32769);
  source.GetSize = [](pPluginDataObject) { return TPluginSize{RowPixels, 1}; };
  source.GetColorFormat = [](pPluginDataObject) { return int32_t(PLUGIN_FORMAT_RGB16); };
  // Three channels of two bytes each, which must agree with the 24,000 bytes that GetRow copies
  // for 4,000 pixels.
  source.GetBpp = [](pPluginDataObject) { return int32_t(6); };
  source.GetRow = [](pPluginDataObject data, int32_t, void* out) {
    // The callbacks capture nothing and find their data through the record pointer. The downcast
    // holds because the record passed in is a TRowSource.
    const auto& channels = static_cast<TRowSource*>(data)->Channels;
    std::memcpy(out, channels.data(), channels.size() * sizeof(uint16_t));
    return int32_t(PLUGIN_OK);
  };
  // Four output bytes for each pixel, 16,000 in all, allocated once and overwritten in each
  // iteration.
  std::vector<uint8_t> row(std::size_t(RowPixels) * 4);
  for (auto _ : state) {
    TPluginPreviewSource::GetRowRGBA(&source, 0, row.data());
    benchmark::DoNotOptimize(row.data());
  }
  state.SetItemsProcessed(state.iterations() * RowPixels);
}
BENCHMARK(BM_GetRowRGBA);

void BM_QImageConvertRow(benchmark::State& state) {
  QImage row(RowPixels, 1, QImage::Format_RGBX64);
  auto* channels = reinterpret_cast<uint16_t*>(row.bits());
  for (int i = 0; i < RowPixels * 4; ++i)
    channels[i] = uint16_t((i * 37) % 65536);
  for (auto _ : state) {
    // Makes a new image each time, so its allocation is part of the measured time.
    QImage converted = row.convertToFormat(QImage::Format_ARGB32);
    benchmark::DoNotOptimize(converted.constBits());
  }
  state.SetItemsProcessed(state.iterations() * RowPixels);
}
BENCHMARK(BM_QImageConvertRow);

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
