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
