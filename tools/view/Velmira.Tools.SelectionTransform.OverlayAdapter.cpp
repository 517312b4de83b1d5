#include "tools/view/Velmira.Tools.SelectionTransform.OverlayAdapter.h"

#include "tools/view/Velmira.Tools.View.OverlayHandle.h"
#include "view/ZTK.Image.h"
#include "view/ZTK.MarchingAnts.h"
#include "view/ZTK.SelectionOverlay.h"

#include <cmath>
#include <utility>

namespace {

// Holds the overlay and the view's ants: while it lives the ants do not draw themselves (their
// overlay's bracket is open, their timer does not step) and this overlay draws them through the
// transformation. When the view frees the overlay, the view is going with its ants, which are
// then left alone.
class TSelectionTransformOverlayHandle : public ISelectionTransformToolOverlayView,
                                         TToolOverlayHandle<TSelectionTransformToolOverlayView> {
public:
  TSelectionTransformOverlayHandle(TZTKCustomImage& view, std::function<void()> onDestroy)
      : TToolOverlayHandle(view, std::make_unique<TSelectionTransformToolOverlayView>()), FImage(&view) {
    TZTKMarchingAnts& ants = view.MarchingAnts();
    FSavedMarchingAntsFlag = ants.MarchingAntsEnabled();
    ants.SetMarchingAntsEnabled(false);
    ants.Overlay().BeginUpdate();
    FOverlay->OnDestroy = [this, onDestroy = std::move(onDestroy)](TZTKCustomOverlay&) {
      FOverlay = nullptr;
      FImage = nullptr;
      // A copy: the callback may free this handle.
      const std::function<void()> notify = onDestroy;
      if (notify)
        notify();
    };
  }
  ~TSelectionTransformOverlayHandle() override {
    if (!FImage)
      return;
    TZTKMarchingAnts& ants = FImage->MarchingAnts();
    ants.SetTransformation(nullptr);
    ants.SetMarchingAntsEnabled(FSavedMarchingAntsFlag);
    ants.Overlay().EndUpdate();
  }
  void Show(const TTransformBoxShape& shape) override {
    if (FOverlay)
      FOverlay->Show(shape);
  }
  float Zoom() override { return FOverlay ? FOverlay->ImageViewerScale() : 1.0f; }
  bool HasMarchingAnts() override { return FImage != nullptr; }
  void TransformOutline(const TTransformValues& values, TSize maskSize) override {
    if (!FOverlay || !FImage)
      return;
    FOverlay->TransformOutline(values, maskSize);
    FImage->MarchingAnts().SetTransformation(&FOverlay->OutlineTransformation());
  }

private:
  TZTKCustomImage* FImage;
  bool FSavedMarchingAntsFlag = true;
};

}  // namespace

void BuildSelectionOutlineMatrix(TZTKAffineReverseTransformation& m, const TTransformValues& v, float scale) {
  const double s = scale > 0 && std::isfinite(scale) ? scale : 1.0;
  m.Clear();
  m.Translate(float(-v.Pivot.X * s), float(-v.Pivot.Y * s));
  m.Scale(v.Scaling.X, v.Scaling.Y);
  m.Skew(v.Skew.X, v.Skew.Y);
  m.Rotate(0, 0, v.Angle);
  m.Translate(float((v.Position.X + v.Pivot.X) * s), float((v.Position.Y + v.Pivot.Y) * s));
  m.PrepareTransform();
}

void TSelectionTransformToolOverlayView::TransformOutline(const TTransformValues& values, TSize maskSize) {
  FValues = values;
  FMaskSize = maskSize;
  FHasOutline = true;
  Rebuild(ImageViewerScale());
}

void TSelectionTransformToolOverlayView::Rebuild(float scale) {
  FBuiltScale = scale;
  if (IsInvertibleTransform(FValues))
    BuildSelectionOutlineMatrix(FOutline, FValues, scale);
}

void TSelectionTransformToolOverlayView::Changed() {
  if (FHasOutline)
    Rebuild(ImageViewerScale());
}

void TSelectionTransformToolOverlayView::Paint(TZTKCustomImage& image, const TRect& clipRect) {
  if (!Visible)
    return;
  FBox.Paint(image, clipRect);
  if (!FHasOutline)
    return;
  if (image.Scale() != FBuiltScale)
    Rebuild(image.Scale());
  // Last: waiting for the ants' tracing serves the main thread's queue, which may free this
  // overlay (the tool ending); the ants then find their transformation cleared.
  image.MarchingAnts().DrawMarchingAnts(clipRect);
}

std::unique_ptr<ISelectionTransformToolOverlayView> NewSelectionTransformToolOverlayView(
    TZTKCustomImage& view, std::function<void()> onDestroy) {
  return std::make_unique<TSelectionTransformOverlayHandle>(view, std::move(onDestroy));
}

void InstallSelectionTransformToolOverlays() {
  TSelectionTransformToolOverlayViews::SetFactory(
      [](TDocumentData& document,
         std::function<void()> onDestroy) -> std::unique_ptr<ISelectionTransformToolOverlayView> {
        TZTKCustomImage* view = ToolViewOf(document);
        return view ? NewSelectionTransformToolOverlayView(*view, std::move(onDestroy)) : nullptr;
      });
}
