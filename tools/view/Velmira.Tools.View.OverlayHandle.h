#pragma once
// What the tools' overlay handles share: the canvas view a document's layer collection names,
// and the hold of one overlay in that view's collection. Main thread only.

#include "view/ZTK.Image.h"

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
