/*
 * Forwards a tool's calls to a shape overlay placed in the document's view, testing before each
 * call that the overlay is there.
 */
#include "tools/view/Velmira.Tools.Base.ShapeOverlayAdapter.h"

#include "tools/Velmira.Tools.Base.ShapeOverlayHandle.h"
#include "tools/view/Velmira.Tools.Base.Overlay.h"
#include "tools/view/Velmira.Tools.View.OverlayHandle.h"

namespace {

class TShapeHandle : public IToolShapeOverlay, TToolOverlayHandle<TBaseToolShapeOverlay> {
public:
  using TToolOverlayHandle::TToolOverlayHandle;
  // The view repaints what the shapes covered when the handle goes.
  ~TShapeHandle() override {
    if (FOverlay) {
      // Clear must come first: Repaint then still passes on the covered area and, finding the list
      // empty, forgets it. The base holding FOverlay is destroyed only after this body.
      FOverlay->Clear();
      FOverlay->Repaint();
    }
  }
  void Clear() override {
    if (FOverlay)
      FOverlay->Clear();
  }
  void AddRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
    if (FOverlay)
      FOverlay->AddRectangle(x1, y1, x2, y2);
  }
  void Repaint() override {
    if (FOverlay)
      FOverlay->Repaint();
  }
};

}  // namespace

void InstallToolShapeOverlays() {
  TToolShapeOverlays::SetFactory([](TDocumentData& document) -> std::unique_ptr<IToolShapeOverlay> {
    TZTKCustomImage* view = ToolViewOf(document);
    // Without a view there is no handle, so callers must accept null.
    if (!view)
      return nullptr;
    return std::make_unique<TShapeHandle>(*view, std::make_unique<TBaseToolShapeOverlay>());
  });
}
