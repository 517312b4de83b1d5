#pragma once
// The gradient line over a document's canvas view: the line from start to stop and, while it
// is edited, a square handle at each end, inverted. The tools are core code and reach the view
// only through this handle, whose factory the view layer installs once
// (Velmira.Tools.Gradient.EditOverlayAdapter). The handle takes its overlay out of the view
// when it goes; when the view frees the overlay first (its document closed), the handle calls
// onDestroy once and its calls do nothing from then on. Without a factory, or for a document
// without a view, no handle is made. Main thread only.

#include "engine/base/ZTK.Types.h"
#include "tools/Velmira.Tools.Base.OverlayFactory.h"

#include <cstdint>
#include <functional>

class IGradientToolOverlayView {
public:
  virtual ~IGradientToolOverlayView() = default;
  // A document point where the view shows it, turn included, in viewport pixels.
  virtual TPoint DocumentToView(TPoint point) = 0;
  // The document pixel under a viewport point, the turn undone, rounded down.
  virtual TPoint ViewToDocument(TPoint point) = 0;
  // What the overlay draws from now on: the line from Left/Top to Right/Bottom in document
  // pixels and, with handleSize above 0, handles of side 2 x handleSize + 1 at its ends.
  virtual void Show(const TRect& line, int32_t handleSize) = 0;
  // Repaints an area of the view, in viewport pixels.
  virtual void Repaint(const TRect& area) = 0;
  // Repaints the whole viewport.
  virtual void RepaintViewport() = 0;
};

// onDestroy: called once should the view free the overlay before the handle goes.
using TGradientToolOverlayViews = TToolOverlayFactory<IGradientToolOverlayView, std::function<void()>>;
