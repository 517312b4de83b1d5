#pragma once
// The document's drawing aids over the canvas view: the rectangular grid, the perspective grid
// (a horizontal and a vertical vanishing-point fan and the eye level) and the guide lines,
// drawn as one-pixel lines into the view's back buffer, following its scale, offsets and turn.

#include "view/ZTK.Overlay.h"
#include "view/ZTK.OverlayView.h"

#include <cstdint>

class TZTKGrid;
class TZTKGuidesCollection;

// Reads what to draw from the document at paint time; keeps no state.
class TZTKGridGuidesOverlay : public TZTKOverlayOf<TZTKGridGuidesOverlay> {
public:
  void Paint(TZTKCustomImage& image, const TRect& clipRect) override;
};

// The grid, the perspective grid and the guides of a width x height document, in this order,
// as the grid's elements ask, drawn into view's buffer within clipRect. Vanishing points are
// first limited to a sane distance from the document.
void PaintGridGuides(const TZTKOverlayView& view, const TRect& clipRect, int32_t width, int32_t height,
                     const TZTKGrid& grid, const TZTKGuidesCollection& guides);
