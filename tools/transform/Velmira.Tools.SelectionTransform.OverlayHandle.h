#pragma once
// The box of the selection transform over a document's canvas view: the box of the layer
// transform, and the view's marching ants borrowed while the handle lives, so that the outline
// is traced through the transformation the box shows. When the handle goes (or the view frees
// the overlay), the ants take their own drawing back, untransformed, and are drawn again. The
// view layer installs the factory (Velmira.Tools.SelectionTransform.OverlayAdapter). Main
// thread only.

#include "tools/Velmira.Tools.Transform.Geometry.h"
#include "tools/Velmira.Tools.Transform.OverlayHandle.h"

#include <functional>

class ISelectionTransformToolOverlayView : public ITransformToolOverlayView {
public:
  // Whether the view has marching ants to borrow.
  virtual bool HasMarchingAnts() = 0;
  // From the next repaint on the outline of a mask of size maskSize is drawn through values
  // (document pixels), at whatever zoom the view shows.
  virtual void TransformOutline(const TTransformValues& values, TSize maskSize) = 0;
};

using TSelectionTransformToolOverlayViews =
    TToolOverlayFactory<ISelectionTransformToolOverlayView, std::function<void()>>;
