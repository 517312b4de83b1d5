/*
 * Gathers changed areas in FAreas and hands them to the document in paced batches.
 * RepaintInvalidate fills the queue between Start and Stop; Tick, called by the timer, asks FPace
 * whether a pass is due and lets Flush empty the queue. A set FDocument is what marks the
 * repainter as started.
 */
#include "tools/transform/Velmira.Tools.LayerTransform.Overlay.Repainter.h"

#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Helpers.h"

#include <algorithm>
#include <utility>

namespace {

// Both rectangles' bounding box; an empty one is left out.
TRect RepainterUnion(const TRect& a, const TRect& b) {
  if (a.IsEmpty())
    return b;
  if (b.IsEmpty())
    return a;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

}  // namespace

TLayerTransformToolOverlayRepainter::TLayerTransformToolOverlayRepainter(TNow now)
    : FNow(std::move(now)), FPace(std::chrono::milliseconds(IntervalOf(DefaultFps))) {
  FTimer.setTimerType(Qt::PreciseTimer);
  FTimer.setInterval(int(IntervalOf(DefaultFps)));
  QObject::connect(&FTimer, &QTimer::timeout, [this] { Tick(); });
}

TLayerTransformToolOverlayRepainter::~TLayerTransformToolOverlayRepainter() { Stop(); }

uint32_t TLayerTransformToolOverlayRepainter::IntervalOf(int32_t fps) {
  // 30 fps gives 33.3, so 33 ms; 120 gives 8 ms; a request of 0 is held at 10 and gives 100 ms, so
  // the division never meets zero.
  return uint32_t(RoundToInt32(1000.0 / std::clamp(fps, MinFps, MaxFps)));
}

void TLayerTransformToolOverlayRepainter::SetFps(int32_t fps) {
  const uint32_t interval = IntervalOf(fps);
  FTimer.setInterval(int(interval));
  // The new pace is built from the interval alone, so while running it is told that an interval
  // starts now.
  FPace = TPaintingToolRepainterPace(std::chrono::milliseconds(interval));
  if (FDocument)
    FPace.Ticked(Now());
}

void TLayerTransformToolOverlayRepainter::Start(std::shared_ptr<IDocument> document, int32_t margin) {
  FAreas.clear();
  FMargin = margin;
  FDocument = std::move(document);
  if (!FDocument)
    return;
  FPace.Ticked(Now());
  FTimer.start();
}

void TLayerTransformToolOverlayRepainter::Stop() {
  // Flush needs the document and the queue, so both are dropped only after it.
  FTimer.stop();
  Flush();
  FAreas.clear();
  FDocument.reset();
}

void TLayerTransformToolOverlayRepainter::RepaintInvalidate(const TRect& area) {
  if (FDocument && !area.IsEmpty())
    FAreas.push_back(area);
}

void TLayerTransformToolOverlayRepainter::Tick() {
  const TClock::time_point now = Now();
  // Areas that are not due yet stay queued for a later tick.
  if (FAreas.empty() || FPace.DueAt(now) > now)
    return;
  FPace.Ticked(now);
  Flush();
}

void TLayerTransformToolOverlayRepainter::Flush() {
  if (!FDocument || FAreas.empty())
    return;
  // The queue is emptied before the updates, so an area queued while they run goes to the next
  // pass and does not disturb this loop.
  const std::vector<TRect> areas = std::exchange(FAreas, {});
  TRect all;
  for (const TRect& area : areas) {
    FDocument->Update(area, TDocumentUpdateOption::Invalidate);
    all = RepainterUnion(all, area);
  }
  FDocument->Update(InflatedRect(all, FMargin), TDocumentUpdateOption::Repaint);
}
