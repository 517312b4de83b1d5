#pragma once
// Collects the areas a transformation drag changed and refreshes them at most Fps times a
// second: a timer pass re-renders every queued area of the document's projection and repaints
// their union, grown by the handles' margin, in one go. A pass runs only once a whole interval
// has passed since the start or the last pass, by the clock given (the steady clock when none).
// Stop runs a last pass. Main thread.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "tools/Velmira.Tools.Painting.Repainter.Timer.h"

#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TLayerTransformToolOverlayRepainter {
public:
  using TClock = TPaintingToolRepainterPace::TClock;
  using TNow = std::function<TClock::time_point()>;

  static constexpr int32_t DefaultFps = 30;
  // The range the preferences window offers; values outside it are held within it.
  static constexpr int32_t MinFps = 10, MaxFps = 120;

  explicit TLayerTransformToolOverlayRepainter(TNow now = {});
  ~TLayerTransformToolOverlayRepainter();
  TLayerTransformToolOverlayRepainter(const TLayerTransformToolOverlayRepainter&) = delete;
  TLayerTransformToolOverlayRepainter& operator=(const TLayerTransformToolOverlayRepainter&) = delete;

  // Round(1000 / fps) milliseconds, fps held within MinFps .. MaxFps.
  static uint32_t IntervalOf(int32_t fps);
  void SetFps(int32_t fps);
  uint32_t Interval() const { return uint32_t(FTimer.interval()); }

  // margin: document pixels by which the repaint grows, for the handle squares.
  void Start(std::shared_ptr<IDocument> document, int32_t margin);
  // Stops the timer, refreshes what is still queued and forgets the document.
  void Stop();
  // Queued while started; an empty area is ignored.
  void RepaintInvalidate(const TRect& area);
  // The timer's pass.
  void Tick();
  bool Running() const { return FDocument != nullptr; }
  void SetMargin(int32_t margin) { FMargin = margin; }

private:
  TClock::time_point Now() const { return FNow ? FNow() : TClock::now(); }
  void Flush();

  QTimer FTimer;
  TNow FNow;
  TPaintingToolRepainterPace FPace;
  std::shared_ptr<IDocument> FDocument;
  std::vector<TRect> FAreas;
  int32_t FMargin = 0;
};
