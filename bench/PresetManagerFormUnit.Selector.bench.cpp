// The preset manager's selector frames against plain Qt lists: rebuilding the variant list of a
// 2,000-variant category with names and 22 × 22 icons beside filling a QListWidget with the same
// names and icons; and a worker's 500 "variant added" messages beside 500 addItem calls, in
// main-thread time. Runs under the offscreen platform.

#include "app/services/Velmira.Messenger.h"
#include "bench/OVT.FMX.BenchMain.h"
#include "core/Core.MainThread.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "ui/presetmanager/PresetManagerFormUnit.BrushSelectorFrame.h"

#include <benchmark/benchmark.h>

#include <QListWidget>

#include <chrono>
#include <mutex>
#include <thread>

namespace {

// Two pairs of benchmarks set the selector frame's variant list against a QListWidget. The frame
// works on an in-memory library of one category and takes its pictures from a stub preview, so
// neither files nor rendering enter the times. In the first pair the whole list is rebuilt from a
// full category. In the second a worker thread appends variants and posts messages, and the main
// thread then drains them with CheckSynchronize(). The category is the state both threads share,
// and its mutex guards the list.
constexpr int RebuildCount = 2000;
constexpr int MessageCount = 500;
constexpr int IconSide = 22;

class TBenchVariant : public IBrushVariant {
public:
  TBenchVariant(QUuid id, QString name) : FId(id), FName(std::move(name)) {}
  QUuid GetID() const override { return FId; }
  QString GetName() const override { return FName; }
  TPaintCoreBrushSettings GetSettings() const override { return TPaintCoreBrushSettings::Default(); }
  void SetSettings(const TPaintCoreBrushSettings&) override {}
  TBrushVariantInput GetInput() const override { return BrushLibraryDefaultInput; }

private:
  QUuid FId;
  QString FName;
};

// One category that a worker fills while the main thread lists it.
class TBenchCategory : public IBrushCategory {
public:
  QUuid Id() const override { return FId; }
  QString GetName() const override { return QStringLiteral("Bench"); }
  void SetName(const QString&) override {}
  bool IsReadOnly() const override { return false; }
  // Hands back a copy of the list, so the caller walks it without the lock while a worker goes on
  // appending. Returning a reference would let a push_back move the elements under the reader.
  std::vector<std::shared_ptr<IBrushVariant>> Variants() const override {
    std::lock_guard lock(FLock);
    return FList;
  }
  // A linear search under the lock: a miss in the full category compares 2,000 ids and gives null.
  std::shared_ptr<IBrushVariant> GetVariant(const QUuid& id) const override {
    std::lock_guard lock(FLock);
    for (const auto& variant : FList)
      if (variant->GetID() == id)
        return variant;
    return nullptr;
  }
  QUuid GetActiveVariant() const override { return {}; }
  void SetActiveVariant(const QUuid&) override {}

  // Replaces the whole list under one lock, so a reader sees either the old list or the complete
  // new one. Fill(0) just empties it.
  void Fill(int count) {
    std::lock_guard lock(FLock);
    FList.clear();
    for (int index = 0; index < count; ++index)
      FList.push_back(NewVariant(index));
  }
  void Add(int index) {
    std::lock_guard lock(FLock);
    FList.push_back(NewVariant(index));
  }

private:
  static std::shared_ptr<IBrushVariant> NewVariant(int index) {
    // The id is taken from index + 1 and the name from index itself, so index 0 becomes "Variant
    // 0" with the id of index 1.
    return std::make_shared<TBenchVariant>(PresetIDFromIndex(index + 1), QStringLiteral("Variant %1").arg(index));
  }
  QUuid FId = QUuid(0xBE, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
  // Mutable because the const readers lock it too.
  mutable std::mutex FLock;
  std::vector<std::shared_ptr<IBrushVariant>> FList;
};

// The category is held by its concrete type, so a benchmark can call Fill() and Add() on the same
// object that the frame sees through the interface.
class TBenchLibrary : public IBrushLibrary {
public:
  bool HasVariant(const QUuid& id) override { return Category->GetVariant(id) != nullptr; }
  std::vector<std::shared_ptr<IBrushCategory>> Categories() override { return {Category}; }
  QUuid GetActiveCategory() override { return Category->Id(); }
  std::shared_ptr<IBrushCategory> GetCategory(const QUuid& id) override {
    return id == Category->Id() ? Category : nullptr;
  }
  std::shared_ptr<TBenchCategory> Category = std::make_shared<TBenchCategory>();
};

TPresetPreviewBitmap IconBitmap() {
  // 22 × 22 gives 484 pixels, all opaque and of the same colour that PeerIcon() fills in, so both
  // lists show the same picture.
  return {IconSide, IconSide, std::vector<uint32_t>(size_t(IconSide * IconSide), 0xFF4080C0u)};
}

// Every picture as the preview cache answers it: a copy of a stored bitmap.
class TBenchPreview : public IPresetPreview {
public:
  TPresetPreviewBitmap GetBrushPreview(const QUuid&, const QUuid&, const TPreviewSettings&) override { return FIcon; }
  TPresetPreviewBitmap GetBrushCategoryPreview(const QUuid&, const TPreviewSettings&) override { return FIcon; }
  TPresetPreviewBitmap GetBrushVariantPreview(const QUuid&, const TPreviewSettings&) override { return FIcon; }
  TPresetPreviewBitmap GetCapturedPreview(const QUuid&, const TPreviewSettings&) override { return FIcon; }
  TPresetPreviewBitmap GetPaperPreview(const QUuid&, const TPreviewSettings&) override { return FIcon; }
  TPresetPreviewBitmap GetImagestampPreview(const QUuid&, const TPreviewSettings&) override { return FIcon; }
  TPresetPreviewBitmap GetGradientPreview(const QUuid&, const TPreviewSettings&) override { return FIcon; }
  TPresetPreviewBitmap GetCustomShapePreview(const QUuid&, const TPreviewSettings&) override { return FIcon; }

private:
  TPresetPreviewBitmap FIcon = IconBitmap();
};

struct TBenchFrame {
  // The category is filled before the frame exists, so the frame finds the variants from its
  // construction on. The member initialisers have already run here, so messenger and library are
  // ready to be passed in.
  explicit TBenchFrame(int count) {
    library->Category->Fill(count);
    frame = std::make_unique<TBrushSelectorFrame>(
        nullptr, true, TSelectorFrameServices{messenger, nullptr, library, std::make_shared<TBenchPreview>(), nullptr});
    frame->resize(320, 240);
    frame->show();
  }
  std::shared_ptr<TMessenger> messenger = std::make_shared<TMessenger>();
  std::shared_ptr<TBenchLibrary> library = std::make_shared<TBenchLibrary>();
  // Declared last and therefore destroyed first, while the messenger and the library it was given
  // are still held here. It has no parent widget, so this pointer is its sole owner.
  std::unique_ptr<TBrushSelectorFrame> frame;
};

// The list is a child of the window and is deleted with it, so the returned reference is good only
// while the caller's window lives.
QListWidget& PeerList(QWidget& window) {
  auto* list = new QListWidget(&window);
  // With uniform sizes Qt can measure one item and use that for the rest, which spares the peer a
  // size calculation for each row.
  list->setUniformItemSizes(true);
  list->setIconSize(QSize(IconSide, IconSide));
  list->resize(160, 240);
  window.show();
  return *list;
}

const QIcon& PeerIcon() {
  // Built on the first call and shared by the items afterwards, so the pixmap conversion is paid
  // once and not per row. A QPixmap needs the GUI application to exist, so this must not be called
  // before main has set it up.
  static const QIcon icon = [] {
    QImage image(IconSide, IconSide, QImage::Format_ARGB32);
    image.fill(QColor(0x40, 0x80, 0xC0));
    return QIcon(QPixmap::fromImage(image));
  }();
  return icon;
}

void BM_BrushSelectorFrameRebuild(benchmark::State& state) {
  TBenchFrame bench(RebuildCount);
  for (auto _ : state) {
    // Filling the category and creating the frame happen before the loop; a pass holds just the
    // rebuild of the 2,000 rows.
    bench.frame->VariantView()->RebuildItems();
    benchmark::DoNotOptimize(bench.frame->VariantView()->Count());
  }
}

void BM_QListWidgetFillNamesAndIcons(benchmark::State& state) {
  QWidget window;
  QListWidget& list = PeerList(window);
  for (auto _ : state) {
    // clear() deletes the items of the pass before and is timed on purpose: from the second pass
    // on, the peer also replaces 2,000 old rows with 2,000 new ones.
    list.clear();
    for (int index = 0; index < RebuildCount; ++index)
      list.addItem(new QListWidgetItem(PeerIcon(), QStringLiteral("Variant %1").arg(index)));
    benchmark::DoNotOptimize(list.count());
  }
}

// The worker adds the variants and sends its messages untimed; the main thread's turn that
// follows them is the time measured.
void BM_BrushSelectorFrameWorkerAdds(benchmark::State& state) {
  TBenchFrame bench(0);
  const QUuid category = bench.library->Category->Id();
  for (auto _ : state) {
    // Every pass has to start from an empty category and an empty view. Without these two steps
    // the count would grow from 500 to 1,000 in the second pass and the check at the end would
    // fail.
    bench.library->Category->Fill(0);
    bench.frame->VariantView()->RebuildItems();
    std::thread worker([&] {
      for (int index = 0; index < MessageCount; ++index) {
        // The variant goes in before its message is sent, so whoever handles the message finds it
        // in the category.
        bench.library->Category->Add(index);
        bench.messenger->SendMessage(nullptr, std::make_unique<TBrushCategoryChangedMessage>(
                                                  category, int32_t(TBrushCategoryChangedContent::Add)));
      }
    });
    // The main thread waits here and handles nothing meanwhile. Once join() returns, all 500
    // variants are in the list, and the cost of the thread stays outside the measured time.
    worker.join();
    const auto start = std::chrono::steady_clock::now();
    // Repeated until a call reports nothing more to do, so work left over by one turn, or queued
    // during it, is counted as well.
    while (TMainThread::CheckSynchronize()) {
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    // Checked after the time is taken. It guards against a fast result that comes from messages
    // not having reached the view.
    if (bench.frame->VariantView()->Count() != MessageCount)
      state.SkipWithError("the frame did not follow the worker");
  }
}

void BM_QListWidgetAddItemCalls(benchmark::State& state) {
  QWidget window;
  QListWidget& list = PeerList(window);
  for (auto _ : state) {
    // The peer's old items are deleted off the clock, since the frame's emptying in the
    // counterpart is not timed either. What remains is 500 addItem calls, each handing its new
    // item over to the list.
    state.PauseTiming();
    list.clear();
    state.ResumeTiming();
    for (int index = 0; index < MessageCount; ++index)
      list.addItem(new QListWidgetItem(PeerIcon(), QStringLiteral("Variant %1").arg(index)));
    benchmark::DoNotOptimize(list.count());
  }
}

} // namespace

BENCHMARK(BM_BrushSelectorFrameRebuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QListWidgetFillNamesAndIcons)->Unit(benchmark::kMillisecond);
// Manual time is required here: the benchmark reports its own span through SetIterationTime(), and
// the default clock would include the worker.
BENCHMARK(BM_BrushSelectorFrameWorkerAdds)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QListWidgetAddItemCalls)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
