#pragma once
// A transformation box on the canvas view: the frame just outside the transformed pixels and
// the eight handle squares, inverted (each colour channel c becomes 255 - c, 128 becomes 255),
// every span and line clipped to the area being painted, so that a partial repaint never
// inverts a pixel twice.

#include "tools/Velmira.Tools.Transform.OverlayHandle.h"
#include "tools/view/Velmira.Tools.Base.Overlay.h"

#include <functional>
#include <memory>

class TTransformToolOverlayView : public TZTKOverlayOf<TTransformToolOverlayView, TBaseToolOverlay> {
public:
  void Show(const TTransformBoxShape& shape) { FShape = shape; }
  void Paint(TZTKCustomImage& image, const TRect& clipRect) override;

private:
  TTransformBoxShape FShape;
};

// A handle of a new overlay in view; onDestroy as for TTransformToolOverlayViews.
std::unique_ptr<ITransformToolOverlayView> NewTransformToolOverlayView(TZTKCustomImage& view,
                                                                       std::function<void()> onDestroy);
// Installs the factory of TTransformToolOverlayViews.
void InstallTransformToolOverlays();
