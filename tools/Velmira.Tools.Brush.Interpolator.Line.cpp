/*
 * Keeps the start point while the pointer moves and does all its painting in StopPoint, when both
 * ends are known. The stroke opens there, PaintLine steps through the pixels, and the repaint
 * requests of the engine gather in FRepaintAreas. FinishStroke then calls RepaintCollectedAreas,
 * after the engine's stroke has ended and before the repainter stops.
 */
#include "tools/Velmira.Tools.Brush.Interpolator.Line.h"

#include "tools/Velmira.Tools.Painting.Points.h"
#include "tools/Velmira.Tools.Painting.Repainter.Rects.h"
#include "tools/Velmira.Tools.Painting.Repainter.h"

#include <cstdlib>

TPaintCorePaintSettings TBrushToolInterpolatorLine::GetPaintSettings(TDocumentData* document) {
  TPaintCorePaintSettings settings = FBrushVariant.GetPaintSettings(document);
  // The callback holds this, so the settings must not be used for repainting after the
  // interpolator is gone.
  settings.RepaintDocument = [this](TPaintCorePaintSettingsRepaintAxis axis, TRect& area) {
    CollectRepaintArea(axis, area);
  };
  return settings;
}

void TBrushToolInterpolatorLine::StartPoint(TDocumentData* document, const TBrushToolPointData& data,
                                            TToolMouseEventSource source) {
  TBrushToolInterpolator::StartPoint(document, data, source);
  FRepaintAreas.clear();
  FDocument = document;
  FStartPoint = data.Input;
}

void TBrushToolInterpolatorLine::PaintToPoint(const TBrushToolPointData&) {}

// Rounds to the nearest pixel with an exact half going down: 98304 (1.5) gives 1 and 98305 gives
// 2. The 64-bit sum keeps values near the upper limit from overflowing.
int32_t TBrushToolInterpolatorLine::PixelOf(TPaintCoreFixed value) { return int32_t((int64_t(value) + 32767) / 65536); }

float TBrushToolInterpolatorLine::GetLineDirection(const TPaintCorePaintInput& start, const TPaintCorePaintInput& stop) {
  const int32_t dx = PixelOf(stop.XPosition) - PixelOf(start.XPosition);
  const int32_t dy = PixelOf(stop.YPosition) - PixelOf(start.YPosition);
  float angle = 0;
  if (PointsDistance(dx, dy) > PaintingToolDirectionDistance && PointsAngle(dx, dy, angle)) return angle;
  return 0;
}

void TBrushToolInterpolatorLine::StopPoint(const TBrushToolPointData& data) {
  FinishStroke(data.Input, [this, &data] {
    // The direction has to be set before StartPainting, which receives the start point; PaintLine
    // reuses it for each step.
    FStartPoint.SetDirection(GetLineDirection(FStartPoint, data.Input));
    if (StartPainting(GetPaintSettings(FDocument), FStartPoint)) PaintLine(FStartPoint, data.Input);
  });
}

// Bresenham's algorithm: the longer axis advances each step and err decides when the other
// follows. From (0,0) to (4,1) it paints (1,0), (2,1), (3,1) and (4,1). The start pixel is left to
// StartPainting, and a line within one pixel adds no step.
void TBrushToolInterpolatorLine::PaintLine(const TPaintCorePaintInput& start, const TPaintCorePaintInput& stop) {
  int32_t x = PixelOf(start.XPosition), y = PixelOf(start.YPosition);
  const int32_t x1 = PixelOf(stop.XPosition), y1 = PixelOf(stop.YPosition);
  const int32_t dx = x1 - x, dy = y1 - y;
  if (!(PointsDistance(dx, dy) > 0)) return;
  const int32_t sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  const int32_t ax = 2 * std::abs(dx), ay = 2 * std::abs(dy);
  const auto paintStep = [&] {
    // Pressure comes from the stop point, so it is constant along the line.
    TPaintCorePaintInput step = stop;
    step.XPosition = x * 65536;
    step.YPosition = y * 65536;
    step.Direction = FStartPoint.Direction;
    step.Speed = 65536;
    PaintTo(step);
  };
  if (ax > ay) {
    int32_t err = ay - (ax >> 1);
    while (x != x1) {
      if (err >= 0) y += sy, err -= ax;
      x += sx;
      err += ay;
      paintStep();
    }
  } else {
    int32_t err = ax - (ay >> 1);
    while (y != y1) {
      if (err >= 0) x += sx, err -= ay;
      y += sy;
      err += ax;
      paintStep();
    }
  }
}

void TBrushToolInterpolatorLine::CollectRepaintArea(TPaintCorePaintSettingsRepaintAxis axis, const TRect& area) {
  TRect& stored = FRepaintAreas[axis];
  stored = stored.IsEmpty() ? area : UnionRect(stored, area);
}

void TBrushToolInterpolatorLine::RepaintCollectedAreas() {
  for (const auto& [axis, area] : FRepaintAreas) FRepainter.RepaintDocument(axis, area);
  FRepaintAreas.clear();
}
