#pragma once
// Limits the repaints of a layer move to MoveFps passes a second: each step only queues the
// area it changed, and a pass of the timer invalidates the queued layer areas and repaints
// them with the selection's outline in one go. A pass runs only once a whole interval has
// passed since the start or the last pass, by the clock given (the steady clock when none).
// Stop runs a last pass, so that the final step shows. Main thread.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "tools/Velmira.Tools.Painting.Repainter.Timer.h"
#include "tools/move/Velmira.Tools.Move.Layer.Mover.h"

#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TMoveToolMoveLayerRepainter {
public:
  using TClock = TPaintingToolRepainterPace::TClock;
  using TNow = std::function<TClock::time_point()>;

  static constexpr int32_t DefaultFps = 30;
  // The range the preferences window offers.
  static constexpr int32_t MinFps = 10, MaxFps = 120;

  // Reads MoveFps once.
  explicit TMoveToolMoveLayerRepainter(const IPreferences& preferences, TNow now = {});
  // Stops first.
  ~TMoveToolMoveLayerRepainter();
  TMoveToolMoveLayerRepainter(const TMoveToolMoveLayerRepainter&) = delete;
  TMoveToolMoveLayerRepainter& operator=(const TMoveToolMoveLayerRepainter&) = delete;

  // Round(1000 / fps) milliseconds, fps held within MinFps .. MaxFps; the default rate when
  // the preference is unset or no number.
  static uint32_t IntervalOf(const IPreferences& preferences);

  void Start(std::shared_ptr<IDocument> document);
  // Stops the timer, paints what is still queued and forgets the document.
  void Stop();
  // Stops the timer and forgets what is queued and the document, painting nothing: for a
  // window that lost its document.
  void Cancel();
  // Queues the area while started; an area without a layer part is ignored.
  void InvalidateRepaintDocument(const TChangedArea& area);
  // The timer's pass: paints the queued areas when an interval has passed since the last pass.
  void Tick();

  uint32_t Interval() const { return uint32_t(FTimer.interval()); }
  bool Running() const { return FDocument != nullptr; }

private:
  TClock::time_point Now() const { return FNow ? FNow() : TClock::now(); }
  void Paint();

  QTimer FTimer;
  TNow FNow;
  TPaintingToolRepainterPace FPace;
  std::shared_ptr<IDocument> FDocument;
  std::vector<TChangedArea> FAreas;
};
