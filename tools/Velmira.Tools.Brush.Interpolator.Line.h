#pragma once
// Straight lines: nothing is painted while the pointer moves; at the stop the line from the
// start to the stop pixel is painted dab by dab (one per pixel step) and the canvas repaints
// once, for the whole line.

#include "engine/base/ZTK.Types.h"
#include "tools/Velmira.Tools.Brush.Interpolator.h"

#include <map>

class TBrushToolInterpolatorLine : public TBrushToolInterpolator {
public:
  using TBrushToolInterpolator::TBrushToolInterpolator;

  // Repainted through CollectRepaintArea.
  TPaintCorePaintSettings GetPaintSettings(TDocumentData* document) override;
  void StartPoint(TDocumentData* document, const TBrushToolPointData& data, TToolMouseEventSource source) override;
  void PaintToPoint(const TBrushToolPointData& data) override;
  void StopPoint(const TBrushToolPointData& data) override;

  // A 16.16 coordinate as the whole pixel the line starts or ends at.
  static int32_t PixelOf(TPaintCoreFixed value);
  // Degrees of the line from start to stop; 0 for 7 pixels or less and for lines along an axis.
  static float GetLineDirection(const TPaintCorePaintInput& start, const TPaintCorePaintInput& stop);

protected:
  void RepaintCollectedAreas() override;

private:
  void PaintLine(const TPaintCorePaintInput& start, const TPaintCorePaintInput& stop);
  void CollectRepaintArea(TPaintCorePaintSettingsRepaintAxis axis, const TRect& area);

  std::map<TPaintCorePaintSettingsRepaintAxis, TRect> FRepaintAreas;
  TDocumentData* FDocument = nullptr;
  TPaintCorePaintInput FStartPoint;
};
