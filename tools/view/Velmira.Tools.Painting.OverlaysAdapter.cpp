#include "tools/view/Velmira.Tools.Painting.OverlaysAdapter.h"

#include "document/Core.DocumentData.h"
#include "engine/ZTK.Document.h"
#include "engine/ZTK.Layers.h"
#include "view/ZTK.Image.h"
#include "tools/view/Velmira.Tools.Brush.Mirror.Overlay.h"
#include "tools/view/Velmira.Tools.Painting.Crosshair.Overlay.h"
#include "tools/view/Velmira.Tools.Painting.Outline.Overlay.h"

#include <memory>
#include <utility>

namespace {

TZTKCustomImage* ViewOf(TDocumentData& document) {
  return qobject_cast<TZTKCustomImage*>(document.Data().Layers().ImageViewer());
}

// Keeps one overlay in a view's collection while the handle lives; forgets it when the view
// frees it first.
template <class TOverlay>
class TOverlayHandle {
public:
  TOverlayHandle(TZTKCustomImage& view, std::unique_ptr<TOverlay> overlay) : FOverlay(overlay.get()) {
    view.Overlays().Adopt(std::move(overlay));
    FOverlay->OnDestroy = [this](TZTKCustomOverlay&) { FOverlay = nullptr; };
  }
  ~TOverlayHandle() {
    if (!FOverlay)
      return;
    FOverlay->OnDestroy = nullptr;
    if (TZTKOverlayCollection* collection = FOverlay->OverlayCollection())
      collection->Delete(FOverlay->Index());
  }
  TOverlayHandle(const TOverlayHandle&) = delete;
  TOverlayHandle& operator=(const TOverlayHandle&) = delete;

protected:
  TOverlay* FOverlay;
};

class TOutlineHandle : public IPaintingToolOutlineOverlay, TOverlayHandle<TPaintingToolOutlineOverlay> {
public:
  using TOverlayHandle::TOverlayHandle;
  void Draw(int32_t x, int32_t y, bool doRepaint) override {
    if (FOverlay)
      FOverlay->Draw(x, y, doRepaint);
  }
  void Clear(bool doRepaint) override {
    if (FOverlay)
      FOverlay->Clear(doRepaint);
  }
  void Invalidate() override {
    if (FOverlay)
      FOverlay->Invalidate();
  }
};

class TCrosshairHandle : public IPaintingToolCrosshairOverlay, TOverlayHandle<TPaintingToolCrosshairOverlay> {
public:
  using TOverlayHandle::TOverlayHandle;
  void Draw(TPoint p, int32_t size, bool doRepaint) override {
    if (FOverlay)
      FOverlay->Draw(p, size, doRepaint);
  }
  void Clear(bool doRepaint) override {
    if (FOverlay)
      FOverlay->Clear(doRepaint);
  }
  TPoint ConvertPos(TPoint p) const override { return FOverlay ? FOverlay->ConvertPos(p) : p; }
};

class TMirrorHandle : public IBrushToolMirrorOverlay, TOverlayHandle<TBrushToolMirrorOverlay> {
public:
  using TOverlayHandle::TOverlayHandle;
  void Initialize(TBrushToolMirrorMode mode, TPoint center, TColorRGBA8 color) override {
    if (FOverlay)
      FOverlay->Initialize(mode, center, color);
  }
  void SetCenter(TPoint value) override {
    if (FOverlay)
      FOverlay->SetCenter(value);
  }
  void SetColor(TColorRGBA8 value) override {
    if (FOverlay)
      FOverlay->SetColor(value);
  }
  void Clear() override {
    if (FOverlay)
      FOverlay->Clear();
  }
  void Repaint() override {
    if (FOverlay)
      FOverlay->Repaint();
  }
};

}  // namespace

void InstallPaintingToolOverlays() {
  TPaintingToolOverlayFactories factories;
  factories.Outline = [](TDocumentData& document, TPaintingToolOutlineKind kind, TPaintCore& paintCore,
                         TPaintingToolOutlineSettings settings) -> std::unique_ptr<IPaintingToolOutlineOverlay> {
    TZTKCustomImage* view = ViewOf(document);
    if (!view)
      return nullptr;
    std::unique_ptr<TPaintingToolOutlineOverlay> overlay;
    if (kind == TPaintingToolOutlineKind::Basic)
      overlay = std::make_unique<TPaintingToolOutlineBasicOverlay>();
    else
      overlay = std::make_unique<TPaintingToolOutlinePreciseOverlay>();
    overlay->Initialize(paintCore, std::move(settings));
    return std::make_unique<TOutlineHandle>(*view, std::move(overlay));
  };
  factories.Crosshair = [](TDocumentData& document) -> std::unique_ptr<IPaintingToolCrosshairOverlay> {
    TZTKCustomImage* view = ViewOf(document);
    if (!view)
      return nullptr;
    return std::make_unique<TCrosshairHandle>(*view, std::make_unique<TPaintingToolCrosshairOverlay>());
  };
  factories.Mirror = [](TDocumentData& document) -> std::unique_ptr<IBrushToolMirrorOverlay> {
    TZTKCustomImage* view = ViewOf(document);
    if (!view)
      return nullptr;
    return std::make_unique<TMirrorHandle>(*view, std::make_unique<TBrushToolMirrorOverlay>());
  };
  TPaintingToolOverlays::SetFactories(std::move(factories));
}
