#pragma once
// The outline of the shape being dragged, over the document's canvas view: thin inverted
// lines that follow the view's turn. The tools are core code and reach the view only through
// IShapeToolOverlayView, whose factory the view layer installs once
// (Velmira.Tools.Shape.OverlayAdapter); without a factory, or for a document without a view,
// no handle is made. The handle takes its overlay out of the view when it goes; when the view
// frees the overlay first, the handle calls onDestroy once and its calls do nothing from then
// on. Main thread only.

#include "core/contracts/Velmira.Interfaces.ShapeTool.h"
#include "document/vector/Core.Vector.Figure.h"
#include "engine/base/ZTK.Types.h"
#include "tools/Velmira.Tools.Base.OverlayFactory.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Coordinates are viewport pixels of the unturned view; the overlay turns them with the view.
class IShapeToolOverlayView {
public:
  virtual ~IShapeToolOverlayView() = default;
  // x' = trunc(x x ScaleX / 65536 + ShiftX), likewise y, through the view's cached transform.
  virtual TPoint DocumentToViewer(TPoint point) = 0;
  // Removes the items; the next Repaint erases them.
  virtual void Clear() = 0;
  virtual void AddLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
  virtual void AddEllipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
  // Rounded with rx or ry above 0.
  virtual void AddRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t rx, int32_t ry) = 0;
  virtual void AddPolygon(const std::vector<TPoint>& points) = 0;
  virtual void AddBezier(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                         int32_t y4) = 0;
  virtual void Repaint() = 0;
};

// onDestroy: called once should the view free the overlay before the handle goes.
using TShapeToolOverlayViews = TToolOverlayFactory<IShapeToolOverlayView, std::function<void()>>;

class TShapeToolOverlay {
public:
  explicit TShapeToolOverlay(std::unique_ptr<IShapeToolOverlayView> view);
  // Clears what is shown and repaints, so that the outline goes with the overlay.
  ~TShapeToolOverlay();
  TShapeToolOverlay(const TShapeToolOverlay&) = delete;
  TShapeToolOverlay& operator=(const TShapeToolOverlay&) = delete;

  // Adds the outline of shape in r (document pixels, unnormalized). A rounded rectangle's
  // corners are 2 x radius viewer pixels whatever the zoom; a polygon has points corners;
  // figures (null or empty: nothing) serve Custom.
  void AddShape(TShapeToolShape shape, const TRect& r, uint8_t radius, uint8_t points,
                const TVectorFigureGroup* figures);
  void Clear() { FView->Clear(); }
  void Repaint() { FView->Repaint(); }

private:
  std::unique_ptr<IShapeToolOverlayView> FView;
};
