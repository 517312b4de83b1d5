#pragma once
// The selection tool's dragged outline on the canvas view: shapes given in document pixels,
// mapped into the view's unturned pixels and drawn turned with the view.

#include "tools/view/Velmira.Tools.Base.Overlay.h"

class TSelectionToolCreateOverlay : public TZTKOverlayOf<TSelectionToolCreateOverlay, TBaseToolShapeOverlay> {
public:
  TSelectionToolCreateOverlay() { FRotateWithViewer = true; }

  // r in document pixels; a rectangle item.
  void AddSquareShape(const TRect& r);
  // The ellipse inscribed in r.
  void AddRoundShape(const TRect& r);
  // From a to b in document pixels; a line item.
  void AddDocumentLine(TPoint a, TPoint b);

private:
  // Document to unturned view pixels: value x scale / 65536 + shift per axis, towards zero.
  TPoint Map(TPoint p) const;
};

// Installs the factory of TSelectionToolCreateOverlays.
void InstallSelectionToolCreateOverlays();
