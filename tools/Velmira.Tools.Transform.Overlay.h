#pragma once
// The base of the transform tools' boxes: a box answers which part of it lies under a document
// point and in which screen direction that part points, and says whether a drag is in
// progress (from the press that starts one to the release), during which the state fixed at
// the press drives every move. The layer transform, the selection transform and the move tool
// derive their boxes from it; the arithmetic is Velmira.Tools.Transform.Geometry's.

#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "tools/Velmira.Tools.Transform.Types.h"

#include <cstdint>

class TTransformToolOverlayBase {
public:
  virtual ~TTransformToolOverlayBase() = default;

  // x, y in document pixels.
  virtual TTransformOverlayDragState GetDragState(int32_t x, int32_t y, TShiftState shift) = 0;
  virtual TTransformOverlayDirection GetDirection(int32_t x, int32_t y, int32_t axisTolerance,
                                                  TTransformOverlayDragState state) = 0;
  bool Dragging() const { return FIsDragging; }

protected:
  bool FIsDragging = false;
};
