#include "engine/view/ZTK.SelectionOverlay.h"

#include "engine/view/ZTK.Image.h"
#include "engine/view/ZTK.MarchingAnts.h"

void TZTKSelectionOverlay::Paint(TZTKCustomImage& image, const TRect& clipRect) {
  if (UpdateCount() == 0) {
    image.MarchingAnts().DrawMarchingAnts(clipRect);
  }
}
