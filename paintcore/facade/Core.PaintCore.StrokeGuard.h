#pragma once
// A client's stroke that cannot be left open: the guard starts the stroke, passes the points
// on and stops the stroke when it leaves scope without a stop, so an exception in the client
// never leaves the painting lock held. Used on the thread that paints, like the engine.

#include "paintcore/facade/Core.PaintCore.h"

class TPaintCoreStrokeGuard {
public:
  explicit TPaintCoreStrokeGuard(TPaintCore& paintCore) : FPaintCore(paintCore) {}
  // Stops the stroke when it is still open, at the last point it was given.
  ~TPaintCoreStrokeGuard();
  TPaintCoreStrokeGuard(const TPaintCoreStrokeGuard&) = delete;
  TPaintCoreStrokeGuard& operator=(const TPaintCoreStrokeGuard&) = delete;

  bool Start(const TPaintCorePaintSettings& settings, const TPaintCorePaintInput& startPoint);
  bool Start(const TPaintCorePaintSettings& settings, std::shared_ptr<TPaintCoreBrushData> brushData,
             const TPaintCorePaintInput& startPoint);
  bool PaintTo(const TPaintCorePaintInput& point);
  bool PaintTo(const TPaintCorePaintInput& startPoint, const TPaintCorePaintInput& stopPoint);
  bool Stop(const TPaintCorePaintInput& stopPoint);

private:
  TPaintCore& FPaintCore;
  bool FOpen = false;
  TPaintCorePaintInput FLastPoint;
};
