#include "engine/view/ZTK.OverlayView.h"

#include "engine/view/ZTK.ViewRounding.h"

int32_t TZTKOverlayView::ControlX(double x) const {
  return RoundHalfEven(x * double(Scale) + double(OffsetHorz));
}

int32_t TZTKOverlayView::ControlY(double y) const {
  return RoundHalfEven(y * double(Scale) + double(OffsetVert));
}
