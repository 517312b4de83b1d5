#pragma once
// The overlay through which the marching ants of the selection are drawn in the view's
// overlay order.

#include "view/ZTK.Overlay.h"

class TZTKSelectionOverlay : public TZTKOverlayOf<TZTKSelectionOverlay> {
public:
  // Asks the image's marching ants to draw within clipRect, unless the overlay's own update
  // bracket is open.
  void Paint(TZTKCustomImage& image, const TRect& clipRect) override;
};
