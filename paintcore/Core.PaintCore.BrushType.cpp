/*
 * Runs the default stroke: both PaintTo forms convert their input and hand it to the virtual
 * PaintPoint, which stores the point before PrepareDab and PaintDab run.
 */
#include "paintcore/Core.PaintCore.BrushType.h"

void TPaintCoreBrushType::PaintPoint(const TPaintCorePaintPoint& point) {
  FCurrentPaintPoint = point;
  PaintCurrentPoint();
}

void TPaintCoreBrushType::PaintStart(TPaintCorePaintData& paintData, const TPaintCorePaintInput& startPoint) {
  // Only the address is kept, so paintData must outlive the stroke.
  FPaintData = &paintData;
  FCurrentPaintPoint = TPaintCorePaintPoint::Create(startPoint);
}

void TPaintCoreBrushType::PaintTo(const TPaintCorePaintInput& point) { PaintPoint(TPaintCorePaintPoint::Create(point)); }

void TPaintCoreBrushType::PaintTo(const TPaintCorePaintInput&, const TPaintCorePaintInput& stopPoint) {
  PaintPoint(TPaintCorePaintPoint::Create(stopPoint));
}

std::shared_ptr<TPaintCoreBrushData> TPaintCoreBrushType::BuildBrushData(const TPaintCorePaintSettings&, bool) {
  return std::make_shared<TPaintCoreBrushData>();
}
