#pragma once
// The selection transform's box on the canvas view: the transformation box's frame and handles,
// and the view's marching ants drawn by this overlay instead of their own, traced through the
// transformation at the view's current zoom (the matrix is rebuilt whenever the view changes).

#include "engine/ZTK.Transformation.h"
#include "tools/transform/Velmira.Tools.SelectionTransform.OverlayHandle.h"
#include "tools/view/Velmira.Tools.Transform.OverlayAdapter.h"

#include <functional>
#include <memory>

class TSelectionTransformToolOverlayView
    : public TZTKOverlayOf<TSelectionTransformToolOverlayView, TBaseToolOverlay> {
public:
  void Show(const TTransformBoxShape& shape) { FBox.Show(shape); }
  // The outline follows values from the next paint on.
  void TransformOutline(const TTransformValues& values, TSize maskSize);
  // The matrix the ants trace through: a mask's outline point, in scaled pixels relative to the
  // mask's top-left corner, to the view's scaled document pixels.
  TZTKAffineReverseTransformation& OutlineTransformation() { return FOutline; }
  void Paint(TZTKCustomImage& image, const TRect& clipRect) override;
  void Changed() override;

private:
  void Rebuild(float scale);

  TTransformToolOverlayView FBox;
  TZTKAffineReverseTransformation FOutline;
  TTransformValues FValues;
  TSize FMaskSize{1, 1};
  bool FHasOutline = false;
  float FBuiltScale = 0;
};

// The outline matrix of values for a mask of maskSize at scale: the box's transformation in
// scaled pixels.
void BuildSelectionOutlineMatrix(TZTKAffineReverseTransformation& matrix, const TTransformValues& values,
                                 float scale);

// A handle of a new overlay in view; onDestroy as for TSelectionTransformToolOverlayViews.
std::unique_ptr<ISelectionTransformToolOverlayView> NewSelectionTransformToolOverlayView(
    TZTKCustomImage& view, std::function<void()> onDestroy);
// Installs the factory of TSelectionTransformToolOverlayViews.
void InstallSelectionTransformToolOverlays();
