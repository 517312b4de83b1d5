/*
 * Drawing goes straight to the image's marching ants, and only while UpdateCount is zero.
 */
#include "view/ZTK.SelectionOverlay.h"

#include "view/ZTK.Image.h"
#include "view/ZTK.MarchingAnts.h"

void TZTKSelectionOverlay::Paint(TZTKCustomImage& image, const TRect& clipRect) {
  if (UpdateCount() == 0) {
    image.MarchingAnts().DrawMarchingAnts(clipRect);
  }
}
