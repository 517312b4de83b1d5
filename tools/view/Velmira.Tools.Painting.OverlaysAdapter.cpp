/*
 * Gives painting tools access to the outline, crosshair and mirror overlays without knowing the
 * view classes. Each handle implements a tool interface and forwards to an overlay on the
 * document's view. InstallPaintingToolOverlays registers one factory per kind; a factory finds the
 * view, creates the overlay and hands it to a new handle.
 */
#include "tools/view/Velmira.Tools.Painting.OverlaysAdapter.h"

#include "tools/view/Velmira.Tools.Brush.Mirror.Overlay.h"
#include "tools/view/Velmira.Tools.Painting.Crosshair.Overlay.h"
#include "tools/view/Velmira.Tools.Painting.Outline.Overlay.h"
#include "tools/view/Velmira.Tools.View.OverlayHandle.h"

#include <memory>
#include <utility>

namespace {

// The handle base is inherited privately, so users see the interface alone. FOverlay is tested in
// every call; once it is null, the calls do nothing.
class TOutlineHandle : public IPaintingToolOutlineOverlay, TToolOverlayHandle<TPaintingToolOutlineOverlay> {
public:
  using TToolOverlayHandle::TToolOverlayHandle;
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

class TCrosshairHandle : public IPaintingToolCrosshairOverlay, TToolOverlayHandle<TPaintingToolCrosshairOverlay> {
public:
  using TToolOverlayHandle::TToolOverlayHandle;
  void Draw(TPoint p, int32_t size, bool doRepaint) override {
    if (FOverlay)
      FOverlay->Draw(p, size, doRepaint);
  }
  void Clear(bool doRepaint) override {
    if (FOverlay)
      FOverlay->Clear(doRepaint);
  }
  // Without an overlay the point comes back unconverted, as it does from an overlay outside a
  // view.
  TPoint ConvertPos(TPoint p) const override { return FOverlay ? FOverlay->ConvertPos(p) : p; }
};

// The mirror overlay gets its mode, centre and colour through Initialize here, not from its
// factory.
class TMirrorHandle : public IBrushToolMirrorOverlay, TToolOverlayHandle<TBrushToolMirrorOverlay> {
public:
  using TToolOverlayHandle::TToolOverlayHandle;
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
    TZTKCustomImage* view = ToolViewOf(document);
    // Null tells the tool that this document has no view to draw on.
    if (!view)
      return nullptr;
    // Held by the base type, so that both kinds share the setup below.
    std::unique_ptr<TPaintingToolOutlineOverlay> overlay;
    // Any kind other than Basic gets the precise outline.
    if (kind == TPaintingToolOutlineKind::Basic)
      overlay = std::make_unique<TPaintingToolOutlineBasicOverlay>();
    else
      overlay = std::make_unique<TPaintingToolOutlinePreciseOverlay>();
    // Done before the handle takes ownership, as the interface offers the tool no way to do it
    // later; without settings both outlines stay empty.
    overlay->Initialize(paintCore, std::move(settings));
    return std::make_unique<TOutlineHandle>(*view, std::move(overlay));
  };
  factories.Crosshair = [](TDocumentData& document) -> std::unique_ptr<IPaintingToolCrosshairOverlay> {
    TZTKCustomImage* view = ToolViewOf(document);
    if (!view)
      return nullptr;
    // Needs no setup: a new crosshair has no position and paints nothing until its first Draw.
    return std::make_unique<TCrosshairHandle>(*view, std::make_unique<TPaintingToolCrosshairOverlay>());
  };
  factories.Mirror = [](TDocumentData& document) -> std::unique_ptr<IBrushToolMirrorOverlay> {
    TZTKCustomImage* view = ToolViewOf(document);
    if (!view)
      return nullptr;
    return std::make_unique<TMirrorHandle>(*view, std::make_unique<TBrushToolMirrorOverlay>());
  };
  // All three factories are handed over in one call, after each has been filled in.
  TPaintingToolOverlays::SetFactories(std::move(factories));
}
