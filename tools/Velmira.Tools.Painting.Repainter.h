#pragma once
// Live repainting while a stroke is painted: the engine reports every changed document area
// on the stroke thread; the repainter collects them and, on its own timer thread, hands them
// to the main thread, which invalidates exactly those areas of the view and repaints one
// bounding box per mirror copy. The first area after a quiet spell is handed over at once;
// while areas keep coming, at most BrushFps hand-overs a second. The stroke thread never waits
// for the main thread; only the timer thread and the final hand-over of Stop do.

#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "engine/base/ZTK.Types.h"
#include "paintcore/Core.PaintCore.PaintSettings.h"
#include "tools/Velmira.Tools.Painting.Repainter.Rects.h"
#include "tools/Velmira.Tools.Painting.Repainter.Timer.h"
#include "tools/Velmira.Tools.Painting.Viewer.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

class TDocumentData;

class TPaintingToolRepainter {
public:
  static constexpr int32_t DefaultFps = 30;

  // Reads BrushFps once: it holds for the repainter's life.
  explicit TPaintingToolRepainter(std::shared_ptr<IPreferences> preferences);
  // Stops first.
  ~TPaintingToolRepainter();
  TPaintingToolRepainter(const TPaintingToolRepainter&) = delete;
  TPaintingToolRepainter& operator=(const TPaintingToolRepainter&) = delete;

  // 1000 / fps rounded to nearest (halves to even); fps clamped to 1..1000, and 0 (no rate
  // at all) taken as the default rate.
  static uint32_t IntervalOf(int32_t fps);
  // The BrushFps preference, the default when it is unset or not a number.
  static int32_t BrushFpsOf(const IPreferences& preferences);

  // Accepts areas for document and starts the timer. A document without a viewer paints
  // without live repainting.
  void Start(TDocumentData& document);
  // Stops the timer, hands over what arrived since the last tick (so a stroke shorter than
  // one interval still shows) and forgets the document. Raises nothing: a failed hand-over
  // is logged.
  void Stop();
  // The engine's repaint callback; any thread. Ignored while stopped and for an empty area.
  void RepaintDocument(TPaintCorePaintSettingsRepaintAxis axis, const TRect& area);
  // The callback to put into the paint settings of a stroke.
  TPaintCorePaintSettingsRepaintDocument RepaintCallback();

  uint32_t Interval() const { return FTimer->Interval(); }
  bool Running() const { return FRunning.load(std::memory_order_acquire); }

private:
  // One hand-over of the collected areas to the main thread.
  void Tick();

  std::unique_ptr<TPaintingToolRepainterTimer> FTimer;
  TDocumentData* FDocument = nullptr;
  std::shared_ptr<IPaintingToolViewer> FDocumentViewer;
  std::unique_ptr<TPaintingToolRepainterRects> FRects;
  std::mutex FRectsLock;
  std::atomic<bool> FRectsChanged{false};
  // Set while started with a viewer; the timer and the callback read it without the lock.
  std::atomic<bool> FRunning{false};
  std::shared_ptr<IPreferences> FPreferences;
};
