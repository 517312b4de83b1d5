/*
 * Stores drawing-aid settings and keeps the vanishing points within reach of the document.
 */
#include "engine/ZTK.Grid.h"

#include <algorithm>

void TZTKGrid::SetColor(int index, TColorRGB8 value) {
  switch (index) {
    case GridColorIndex: FGridColor = value; break;
    case GuidesColorIndex: FGuidesColor = value; break;
    case PerspectiveHColorIndex: FPerspectiveHColor = value; break;
    case PerspectiveVColorIndex: FPerspectiveVColor = value; break;
    default: break;
  }
}

void TZTKGrid::SetPerspectiveSpacing(int32_t value) {
  FPerspectiveSpacing = std::max(value, int32_t(10));
}

void TZTKGrid::SetDocumentSize(int32_t width, int32_t height) {
  // The size is stored first because Clamped reads it. Points pulled in here stay there when the
  // document grows again.
  FDocumentWidth = width;
  FDocumentHeight = height;
  FPerspectivePoint1 = Clamped(FPerspectivePoint1);
  FPerspectivePoint2 = Clamped(FPerspectivePoint2);
}

TPoint TZTKGrid::Clamped(TPoint point) const {
  if (FDocumentWidth <= 0 || FDocumentHeight <= 0) {
    return point;
  }
  return ClampPerspectivePoint(point, FDocumentWidth, FDocumentHeight);
}

TPoint ClampPerspectivePoint(TPoint point, int32_t width, int32_t height) {
  // A 1000 x 500 document gives a margin of 4000, so X may run from -4000 to 5000. The 64-bit
  // arithmetic keeps large sizes from overflowing.
  const int64_t margin = std::max<int64_t>(4 * int64_t(std::max(width, height)), 1024);
  const auto axis = [margin](int32_t value, int32_t size) {
    return int32_t(std::clamp<int64_t>(value, -margin, int64_t(size) + margin));
  };
  return {axis(point.X, width), axis(point.Y, height)};
}
