#pragma once
// The pending crop's rectangle over a document's canvas view: its frame and eight handles,
// inverted, and optionally the shield that darkens the image outside it. The tools are core
// code and reach the view only through this handle, whose factory the view layer installs once
// (Velmira.Tools.Crop.EditOverlayAdapter). The handle takes its overlay out of the view when it
// goes; when the view frees the overlay first (its document closed), the handle calls
// onDestroy once and its calls do nothing from then on. Without a factory, or for a document
// without a view, no handle is made. Main thread only.

#include "engine/ZTK.CoordXForm.h"
#include "engine/base/ZTK.Types.h"
#include "tools/Velmira.Tools.Base.OverlayFactory.h"

#include <cstdint>
#include <functional>
#include <memory>

class ICropToolEditOverlayView {
public:
  virtual ~ICropToolEditOverlayView() = default;
  // The view's document-to-viewport mapping now, unturned.
  virtual TZTKCoordXForm Mapping() = 0;
  // What the overlay draws from now on: location in document pixels, handles of side
  // 2 x handleSize + 1, the shield or not.
  virtual void Show(const TRect& location, int32_t handleSize, bool shield) = 0;
  // Repaints an area of the view, in viewport pixels.
  virtual void Repaint(const TRect& area) = 0;
  // Repaints the whole viewport.
  virtual void RepaintViewport() = 0;
};

// onDestroy: called once should the view free the overlay before the handle goes.
using TCropToolEditOverlayViews = TToolOverlayFactory<ICropToolEditOverlayView, std::function<void()>>;
