/*
 * Passes the stroke code's invalidate, repaint and zoom calls on to the canvas control, held by a
 * QPointer that turns null when the control is destroyed. The resolver looks the control up
 * through the document's layers.
 */
#include "tools/view/Velmira.Tools.Painting.ViewerAdapter.h"

#include "core/Core.MainThread.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.Document.h"
#include "engine/ZTK.Layers.h"
#include "view/ZTK.Image.h"

TPaintingToolImageViewer::TPaintingToolImageViewer(TZTKCustomImage& viewer) : FViewer(&viewer) {}

void TPaintingToolImageViewer::Invalidate(const TRect& area) {
  if (FViewer) FViewer->Invalidate(area);
}

void TPaintingToolImageViewer::Repaint(const TRect& area) {
  if (FViewer) FViewer->Repaint(area, TZTKImageCoordinates::Image);
}

float TPaintingToolImageViewer::Scale() const {
  float scale = 1.0f;
  // The null test sits inside the synchronized call, next to the read it protects.
  TMainThread::Synchronize([this, &scale] {
    if (FViewer) scale = FViewer->Scale();
  });
  return scale;
}

void InstallPaintingToolViewers() {
  TPaintingToolViewers::SetResolver([](TDocumentData& document) -> std::shared_ptr<IPaintingToolViewer> {
    // A null or differently typed viewer makes the cast null, so the document has no viewer.
    auto* viewer = qobject_cast<TZTKCustomImage*>(document.Data().Layers().ImageViewer());
    if (viewer == nullptr) return nullptr;
    return std::make_shared<TPaintingToolImageViewer>(*viewer);
  });
}
