#pragma once
// What the tools' overlay handles share: the canvas view a document's layer collection names,
// and the hold of one overlay in that view's collection. Main thread only.

#include "view/ZTK.Image.h"

#include <functional>
#include <memory>
#include <utility>

class TDocumentData;

// The view that shows the document, or null.
TZTKCustomImage* ToolViewOf(TDocumentData& document);

// Keeps one overlay in a view's collection while the handle lives; forgets it when the view
// frees it first.
template <class TOverlay>
class TToolOverlayHandle {
public:
  TToolOverlayHandle(TZTKCustomImage& view, std::unique_ptr<TOverlay> overlay) : FOverlay(overlay.get()) {
    view.Overlays().Adopt(std::move(overlay));
    FOverlay->OnDestroy = [this](TZTKCustomOverlay&) { FOverlay = nullptr; };
  }
  // onDestroy runs when the view frees the overlay first.
  TToolOverlayHandle(TZTKCustomImage& view, std::unique_ptr<TOverlay> overlay, std::function<void()> onDestroy)
      : TToolOverlayHandle(view, std::move(overlay)) {
    FOverlay->OnDestroy = [this, onDestroy = std::move(onDestroy)](TZTKCustomOverlay&) {
      FOverlay = nullptr;
      // A copy: the callback may free this handle.
      const std::function<void()> notify = onDestroy;
      if (notify)
        notify();
    };
  }
  ~TToolOverlayHandle() {
    if (!FOverlay)
      return;
    FOverlay->OnDestroy = nullptr;
    if (TZTKOverlayCollection* collection = FOverlay->OverlayCollection())
      collection->Delete(FOverlay->Index());
  }
  TToolOverlayHandle(const TToolOverlayHandle&) = delete;
  TToolOverlayHandle& operator=(const TToolOverlayHandle&) = delete;

protected:
  TOverlay* FOverlay;
};

// The handle of an edit overlay (a TBaseToolEditOverlay) behind the tool's view interface,
// which has Repaint(area) and RepaintViewport(); both do nothing once the view freed it.
template <class TInterface, class TOverlay>
class TToolEditOverlayHandle : public TInterface, protected TToolOverlayHandle<TOverlay> {
public:
  TToolEditOverlayHandle(TZTKCustomImage& view, std::function<void()> onDestroy)
      : TToolOverlayHandle<TOverlay>(view, std::make_unique<TOverlay>(), std::move(onDestroy)) {}
  void Repaint(const TRect& area) override {
    if (this->FOverlay)
      this->FOverlay->Repaint(area);
  }
  void RepaintViewport() override {
    if (this->FOverlay)
      this->FOverlay->RepaintViewport();
  }
};
