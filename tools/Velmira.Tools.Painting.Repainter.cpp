/*
 * Collects changed areas from the stroke thread and passes them in batches to the main thread.
 * RepaintDocument files an area under the lock and wakes the timer for the first of a batch; Tick
 * takes the whole batch and shows it through the viewer. Start and Stop bracket this, and the
 * order of their steps keeps the viewer valid for as long as a tick can use it.
 */
#include "tools/Velmira.Tools.Painting.Repainter.h"

#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "engine/base/ZTK.Rounding.h"

#include <algorithm>
#include <exception>

TPaintingToolRepainter::TPaintingToolRepainter(std::shared_ptr<IPreferences> preferences)
    : FTimer(std::make_unique<TPaintingToolRepainterTimer>()),
      FRects(std::make_unique<TPaintingToolRepainterRects>()),
      FPreferences(std::move(preferences)) {
  FTimer->SetInterval(IntervalOf(FPreferences ? BrushFpsOf(*FPreferences) : DefaultFps));
  FTimer->SetOnTimer([this](TPaintingToolRepainterTimer&) { Tick(); });
}

TPaintingToolRepainter::~TPaintingToolRepainter() { Stop(); }

uint32_t TPaintingToolRepainter::IntervalOf(int32_t fps) {
  if (fps == 0) fps = DefaultFps;
  // 30 fps gives 33 ms and 60 gives 17; a negative rate becomes 1 fps, hence 1000 ms.
  fps = std::clamp(fps, 1, 1000);
  return uint32_t(RoundToInt32(1000.0 / fps));
}

int32_t TPaintingToolRepainter::BrushFpsOf(const IPreferences& preferences) {
  const TVariantValue value = preferences.GetValue(TPreferencesEntry::BrushFps);
  return value.IsInteger() ? value.AsInteger() : DefaultFps;
}

void TPaintingToolRepainter::Start(TDocumentData& document) {
  FDocument = &document;
  FDocumentViewer = TPaintingToolViewers::Find(document);
  {
    std::lock_guard lock(FRectsLock);
    FRects->Clear();
    FRectsChanged = false;
  }
  // The timer runs before areas are accepted, so that the first one wakes it.
  FTimer->SetEnabled(true);
  // Set last, so a thread that sees it true also sees the viewer assigned above.
  FRunning.store(FDocumentViewer != nullptr, std::memory_order_release);
}

void TPaintingToolRepainter::Stop() {
  // Joining the timer thread first leaves the Tick below as the only one running. FRunning must
  // still be true at that point, or Tick would return without showing the remaining areas.
  FTimer->SetEnabled(false);
  try {
    Tick();
  } catch (const std::exception& e) {
    TLog<TPaintingToolRepainter>::Error(e, "Repaint failed");
  } catch (...) {
    TLog<TPaintingToolRepainter>::Error("Repaint failed");
  }
  FRunning.store(false, std::memory_order_release);
  {
    std::lock_guard lock(FRectsLock);
    FRects->Clear();
    FRectsChanged = false;
  }
  FDocumentViewer.reset();
  FDocument = nullptr;
}

void TPaintingToolRepainter::RepaintDocument(TPaintCorePaintSettingsRepaintAxis axis, const TRect& area) {
  if (!FRunning.load(std::memory_order_acquire) || area.IsEmpty()) return;
  bool first = false;
  {
    std::lock_guard lock(FRectsLock);
    FRects->Add(axis, area);
    first = !FRectsChanged.exchange(true);
  }
  // Only the first area since the last hand-over asks for a tick; the rest join it.
  if (first) FTimer->Wake();
}

TPaintCorePaintSettingsRepaintDocument TPaintingToolRepainter::RepaintCallback() {
  // Holds a plain pointer to the repainter, which must outlive every use of the callback.
  return [this](TPaintCorePaintSettingsRepaintAxis axis, TRect& area) { RepaintDocument(axis, area); };
}

void TPaintingToolRepainter::Tick() {
  if (!FRectsChanged.load() || !FRunning.load(std::memory_order_acquire)) return;
  TPaintingToolRepainterRects rects;
  {
    std::lock_guard lock(FRectsLock);
    // Copied rather than moved, so FRects keeps its reserved room. The lock ends before the main
    // thread is involved, and the batch is already cleared, so a failed hand-over is not retried.
    rects = *FRects;
    FRects->Clear();
    FRectsChanged = false;
  }
  IPaintingToolViewer& viewer = *FDocumentViewer;
  TMainThread::Synchronize([&rects, &viewer] {
    for (const std::vector<TRect>& list : rects.Rects()) {
      for (const TRect& area : list) viewer.Invalidate(area);
    }
    for (TPaintCorePaintSettingsRepaintAxis axis = 1; axis <= TPaintingToolRepainterRects::AxisCount; ++axis) {
      const TRect merged = rects.GetMerged(axis);
      if (!merged.IsEmpty()) viewer.Repaint(merged);
    }
  });
}
