/*
 * Gives the shape tool a handle to an outline overlay in the document's view. The caller converts
 * points with DocumentToViewer first, because the Add methods hand their coordinates on as they
 * are. When the overlay is destroyed the handle drops its pointers and tells its owner; later
 * calls do nothing.
 */
#include "tools/view/Velmira.Tools.Shape.OverlayAdapter.h"

#include "tools/view/Velmira.Tools.Base.Overlay.h"
#include "tools/view/Velmira.Tools.View.OverlayHandle.h"

#include <cmath>
#include <utility>

namespace {

// Truncates after adding the shift: -3 at scale 98304 (1.5) with shift 10 is 5.5 and becomes 5.
// The limits are tested before the cast because converting an out-of-range double to int32_t is
// undefined.
int32_t ShapeViewerCoordinate(int32_t v, int32_t scale, int32_t shift) {
  const double mapped = std::trunc(double(v) * double(scale) / 65536.0 + double(shift));
  if (!(mapped > -2147483648.0))
    return INT32_MIN;
  if (!(mapped < 2147483647.0))
    return INT32_MAX;
  return int32_t(mapped);
}

std::unique_ptr<TBaseToolShapeOverlay> NewTurningShapeOverlay() {
  auto overlay = std::make_unique<TBaseToolShapeOverlay>();
  // Set before the overlay is handed to the view, so it turns with the view from its first paint.
  overlay->FRotateWithViewer = true;
  return overlay;
}

class TShapeToolOverlayHandle : public IShapeToolOverlayView, TToolOverlayHandle<TBaseToolShapeOverlay> {
public:
  TShapeToolOverlayHandle(TZTKCustomImage& view, std::function<void()> onDestroy)
      : TToolOverlayHandle(view, NewTurningShapeOverlay()), FView(&view) {
    FOverlay->OnDestroy = [this, onDestroy = std::move(onDestroy)](TZTKCustomOverlay&) {
      // Both pointers are cleared before the callback runs, so a call it makes on this handle
      // finds no overlay or view to touch.
      FOverlay = nullptr;
      FView = nullptr;
      // A copy: the callback may free this handle.
      const std::function<void()> notify = onDestroy;
      if (notify)
        notify();
    };
  }
  TPoint DocumentToViewer(TPoint point) override {
    if (!FView)
      return point;
    // Refreshes the transform that the next line reads; without a view the point is returned
    // unmapped.
    FView->UpdateCache();
    const TZTKCoordXForm& xform = FView->CachedXForm();
    return {ShapeViewerCoordinate(point.X, xform.ScaleX, xform.ShiftX),
            ShapeViewerCoordinate(point.Y, xform.ScaleY, xform.ShiftY)};
  }
  void Clear() override {
    if (FOverlay)
      FOverlay->Clear();
  }
  void AddLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
    if (FOverlay)
      FOverlay->AddLine(x1, y1, x2, y2);
  }
  void AddEllipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
    if (FOverlay)
      FOverlay->AddEllipse(x1, y1, x2, y2);
  }
  void AddRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t rx, int32_t ry) override {
    if (FOverlay)
      FOverlay->AddRectangle(x1, y1, x2, y2, rx, ry);
  }
  void AddPolygon(const std::vector<TPoint>& points) override {
    if (FOverlay)
      FOverlay->AddPolygon(points);
  }
  void AddBezier(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                 int32_t y4) override {
    if (FOverlay)
      FOverlay->AddBezier(x1, y1, x2, y2, x3, y3, x4, y4);
  }
  void Repaint() override {
    if (FOverlay)
      FOverlay->Repaint();
  }

private:
  // Not owned; null once the overlay has been destroyed.
  TZTKCustomImage* FView;
};

}  // namespace

std::unique_ptr<IShapeToolOverlayView> NewShapeToolOverlayView(TZTKCustomImage& view, std::function<void()> onDestroy) {
  return std::make_unique<TShapeToolOverlayHandle>(view, std::move(onDestroy));
}

void InstallShapeToolOverlays() {
  TShapeToolOverlayViews::SetFactory(
      [](TDocumentData& document, std::function<void()> onDestroy) -> std::unique_ptr<IShapeToolOverlayView> {
        TZTKCustomImage* view = ToolViewOf(document);
        return view ? NewShapeToolOverlayView(*view, std::move(onDestroy)) : nullptr;
      });
}
