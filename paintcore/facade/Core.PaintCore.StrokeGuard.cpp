/*
 * Ties one engine stroke to a scope. Start opens it, PaintTo passes points on and remembers the
 * latest, and Stop or the destructor ends it. FOpen says whether a stop is still owed; a failed
 * PaintTo leaves it set, so the stroke is still ended.
 */
#include "paintcore/facade/Core.PaintCore.StrokeGuard.h"

TPaintCoreStrokeGuard::~TPaintCoreStrokeGuard() {
  // The engine answers False when the stroke has ended already (a cancel or a failed step).
  if (FOpen) FPaintCore.StopPainting(FLastPoint);
}

bool TPaintCoreStrokeGuard::Start(const TPaintCorePaintSettings& settings, const TPaintCorePaintInput& startPoint) {
  return Start(settings, nullptr, startPoint);
}

bool TPaintCoreStrokeGuard::Start(const TPaintCorePaintSettings& settings,
                                  std::shared_ptr<TPaintCoreBrushData> brushData,
                                  const TPaintCorePaintInput& startPoint) {
  // Without this check a refused second start would overwrite FOpen, and the first stroke would
  // lose its stop.
  if (FOpen) return false;
  FOpen = FPaintCore.StartPainting(settings, std::move(brushData), startPoint);
  FLastPoint = startPoint;
  return FOpen;
}

bool TPaintCoreStrokeGuard::PaintTo(const TPaintCorePaintInput& point) {
  if (!FOpen) return false;
  FLastPoint = point;
  return FPaintCore.PaintTo(point);
}

bool TPaintCoreStrokeGuard::PaintTo(const TPaintCorePaintInput& startPoint, const TPaintCorePaintInput& stopPoint) {
  if (!FOpen) return false;
  FLastPoint = stopPoint;
  return FPaintCore.PaintTo(startPoint, stopPoint);
}

bool TPaintCoreStrokeGuard::Stop(const TPaintCorePaintInput& stopPoint) {
  if (!FOpen) return false;
  // Cleared before the call, so the destructor does not stop again even if this stop reports a
  // failure.
  FOpen = false;
  return FPaintCore.StopPainting(stopPoint);
}
