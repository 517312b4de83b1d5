/*
 * Turns shapes given in document pixels into overlay items in view pixels. The installed factory
 * puts a new overlay into the document's view and returns a handle; the handle forwards each call
 * while the overlay exists and otherwise does nothing.
 */
#include "tools/view/Velmira.Tools.Selection.CreateOverlay.h"

#include "tools/selection/Velmira.Tools.Selection.CreateOverlayHandle.h"
#include "tools/view/Velmira.Tools.View.OverlayHandle.h"
#include "view/ZTK.Image.h"

#include <algorithm>
#include <limits>

namespace {

// The product is truncated before the shift is added: -3 at scale 98304 (1.5) gives -4, and with
// shift 10 the result is 6. Results outside 32 bits stop at the nearest limit.
int32_t MapAxis(int32_t value, TFixed scale, int32_t shift) {
  // In 64 bits: a far point at a large zoom passes the 32-bit range.
  const int64_t mapped = int64_t(value) * scale / FixedOne + shift;
  return int32_t(std::clamp<int64_t>(mapped, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

class TCreateOverlayHandle : public ISelectionToolCreateOverlay, TToolOverlayHandle<TSelectionToolCreateOverlay> {
public:
  using TToolOverlayHandle::TToolOverlayHandle;
  // The view repaints what the shapes covered when the handle goes.
  ~TCreateOverlayHandle() override {
    // This body runs before the base class is torn down, so FOverlay can still be used here.
    if (FOverlay) {
      FOverlay->Clear();
      FOverlay->Repaint();
    }
  }
  void Clear() override {
    if (FOverlay)
      FOverlay->Clear();
  }
  void AddSquareShape(const TRect& r) override {
    if (FOverlay)
      FOverlay->AddSquareShape(r);
  }
  void AddRoundShape(const TRect& r) override {
    if (FOverlay)
      FOverlay->AddRoundShape(r);
  }
  void AddLine(TPoint a, TPoint b) override {
    if (FOverlay)
      FOverlay->AddDocumentLine(a, b);
  }
  void Repaint() override {
    if (FOverlay)
      FOverlay->Repaint();
  }
};

}  // namespace

TPoint TSelectionToolCreateOverlay::Map(TPoint p) const {
  TZTKCustomImage* viewer = ImageViewer();
  if (!viewer)
    return p;
  // The cached transform is read only after this refresh; otherwise an earlier zoom or scroll
  // position could be used.
  viewer->UpdateCache();
  const TZTKCoordXForm& xform = viewer->CachedXForm();
  return {MapAxis(p.X, xform.ScaleX, xform.ShiftX), MapAxis(p.Y, xform.ScaleY, xform.ShiftY)};
}

void TSelectionToolCreateOverlay::AddSquareShape(const TRect& r) {
  // Both corners are mapped separately, so shapes that share a document edge also share it in the
  // view.
  const TPoint a = Map({r.Left, r.Top}), b = Map({r.Right, r.Bottom});
  AddRectangle(a.X, a.Y, b.X, b.Y);
}

void TSelectionToolCreateOverlay::AddRoundShape(const TRect& r) {
  const TPoint a = Map({r.Left, r.Top}), b = Map({r.Right, r.Bottom});
  AddEllipse(a.X, a.Y, b.X, b.Y);
}

void TSelectionToolCreateOverlay::AddDocumentLine(TPoint a, TPoint b) {
  const TPoint from = Map(a), to = Map(b);
  AddLine(from.X, from.Y, to.X, to.Y);
}

void InstallSelectionToolCreateOverlays() {
  TSelectionToolCreateOverlays::SetFactory([](TDocumentData& document) -> std::unique_ptr<ISelectionToolCreateOverlay> {
    TZTKCustomImage* view = ToolViewOf(document);
    if (!view)
      return nullptr;
    return std::make_unique<TCreateOverlayHandle>(*view, std::make_unique<TSelectionToolCreateOverlay>());
  });
}
