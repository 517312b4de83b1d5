/*
 * Gathers changed areas between timer ticks and passes them to the document in one batch.
 * InvalidateRepaintDocument fills the queue, Tick asks the pace whether a pass is due and Paint
 * empties the queue. The document pointer doubles as the running flag, so Stop has to paint before
 * Cancel drops it together with the queue.
 */
#include "tools/move/Velmira.Tools.Move.Layer.Repainter.h"

#include "document/Core.History.Item.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Helpers.h"

#include <algorithm>
#include <utility>

TMoveToolMoveLayerRepainter::TMoveToolMoveLayerRepainter(const IPreferences& preferences, TNow now)
    : FNow(std::move(now)), FPace(std::chrono::milliseconds(IntervalOf(preferences))) {
  FTimer.setTimerType(Qt::PreciseTimer);
  FTimer.setInterval(int(IntervalOf(preferences)));
  QObject::connect(&FTimer, &QTimer::timeout, [this] { Tick(); });
}

TMoveToolMoveLayerRepainter::~TMoveToolMoveLayerRepainter() { Stop(); }

uint32_t TMoveToolMoveLayerRepainter::IntervalOf(const IPreferences& preferences) {
  const TVariantValue value = preferences.GetValue(TPreferencesEntry::MoveFps);
  // A rate of 60 gives 1000.0 / 60 = 16.67, so 17 ms; a rate of 500 is held at 120 and gives 8 ms.
  const int32_t fps = value.IsInteger() ? std::clamp(value.AsInteger(), MinFps, MaxFps) : DefaultFps;
  return uint32_t(RoundToInt32(1000.0 / fps));
}

void TMoveToolMoveLayerRepainter::Start(std::shared_ptr<IDocument> document) {
  FAreas.clear();
  FDocument = std::move(document);
  if (!FDocument)
    return;
  FPace.Ticked(Now());
  FTimer.start();
}

void TMoveToolMoveLayerRepainter::Stop() {
  FTimer.stop();
  Paint();
  Cancel();
}

void TMoveToolMoveLayerRepainter::Cancel() {
  FTimer.stop();
  FAreas.clear();
  FDocument.reset();
}

void TMoveToolMoveLayerRepainter::InvalidateRepaintDocument(const TChangedArea& area) {
  if (FDocument && !area.Layer.IsEmpty())
    FAreas.push_back(area);
}

void TMoveToolMoveLayerRepainter::Tick() {
  const TClock::time_point now = Now();
  if (FAreas.empty() || FPace.DueAt(now) > now)
    return;
  FPace.Ticked(now);
  Paint();
}

void TMoveToolMoveLayerRepainter::Paint() {
  if (!FDocument || FAreas.empty())
    return;
  // The queue is swapped out before the document is called, so an area queued during Update does
  // not disturb the vector being walked.
  const std::vector<TChangedArea> areas = std::exchange(FAreas, {});
  TRect layers, selections;
  for (const TChangedArea& area : areas) {
    FDocument->Update(InflatedRect(area.Layer, 1), TDocumentUpdateOption::Invalidate);
    layers = UnionArea(layers, area.Layer);
    selections = UnionArea(selections, area.Selection);
  }
  // The layers grow by 1 to match the rectangles invalidated above, then by 4 more: 10 to 20
  // becomes 5 to 25.
  FDocument->Update(InflatedRect(UnionArea(InflatedRect(layers, 1), selections), 4), TDocumentUpdateOption::Repaint);
}
