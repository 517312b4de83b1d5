#pragma once
// A transformation box over a document's canvas view: its frame and eight handle squares,
// inverted. The tools are core code and reach the view only through this handle, whose factory
// the view layer installs once (Velmira.Tools.Transform.OverlayAdapter). The box refreshes the
// view through its document (IDocument::Update); the handle only says what to draw and how far
// the view is zoomed. The handle takes its overlay out of the view when it goes; when the view
// frees the overlay first (its document closed), the handle calls onDestroy once and its calls
// do nothing from then on. Without a factory, or for a document without a view, no handle is
// made. Main thread only.

#include "engine/base/ZTK.Types.h"
#include "tools/Velmira.Tools.Base.OverlayFactory.h"

#include <array>
#include <cstdint>
#include <functional>

// What a box shows: its corners TL, TR, BR, BL and the middles of its top, right, bottom and
// left edges in document pixels (Velmira.Tools.Transform.Geometry's TransformBoxPoints).
struct TTransformBoxShape {
  std::array<TPoint, 8> Points{};
  int32_t HandleSize = 3;  // half a handle square's side, screen pixels
  bool Handles = false;
  bool Frame = false;
  bool Visible = false;
};

class ITransformToolOverlayView {
public:
  virtual ~ITransformToolOverlayView() = default;
  // Drawn from the next repaint on.
  virtual void Show(const TTransformBoxShape& shape) = 0;
  // The view's scale, 1 = 100 %.
  virtual float Zoom() = 0;
};

// onDestroy: called once should the view free the overlay before the handle goes.
using TTransformToolOverlayViews = TToolOverlayFactory<ITransformToolOverlayView, std::function<void()>>;
