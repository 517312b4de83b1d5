#pragma once
// Painting while the pointer rests: during a freehand stroke of a brush that asks for it, a
// main-thread timer keeps adding points at the last pointer position, as an airbrush keeps
// spraying. Main thread only; the engine's painting flag and jitter offset, which the stroke
// thread writes, are read whole at each tick.

#include "core/contracts/Velmira.Interfaces.BrushTool.h"
#include "core/contracts/Velmira.Interfaces.PenTablet.h"
#include "engine/base/ZTK.Types.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"

#include <QTimer>

#include <cstdint>
#include <memory>

class TBrushToolBrushVariant;
class TBrushToolPoints;
class TPaintCore;

// The brush types that take continuous input.
bool IsContinousInputBrushType(TPaintCoreType type);

class TBrushToolContinous {
public:
  // No position known.
  static constexpr TPoint NoPosition{2147483647, 2147483647};

  // paintCore, variant and points are not owned and must outlive this.
  TBrushToolContinous(std::shared_ptr<IPenTablet> penTablet, TPaintCore& paintCore,
                      const TBrushToolBrushVariant& variant, TBrushToolPoints& points);

  void Start(TBrushToolPaintMode paintMode);
  // at: the pointer, document pixels.
  void Update(TPoint at);
  void Stop();

  // The base interval for a rate: 200 - rate, within 20..180 milliseconds.
  static uint32_t GetContinousInterval(int32_t rate);
  // What the timer does at each tick.
  void OnContinousTimer();

  bool IsActive() const { return FTimer.isActive(); }
  int32_t TimerInterval() const { return FTimer.interval(); }

private:
  bool CanStartContinous(TBrushToolPaintMode paintMode);
  void AdjustContinousInterval();

  QTimer FTimer;
  uint32_t FInterval = 100;
  TPoint FLastPos = NoPosition;
  bool FDrift = false;
  bool FApplyPressure = false;
  uint8_t FPressure = 0;
  std::shared_ptr<IPenTablet> FPenTablet;
  TPaintCore& FPaintCore;
  const TBrushToolBrushVariant& FBrushVariant;
  TBrushToolPoints& FPoints;
};
