/*
 * Checks the selection transform's handle, which borrows the view's marching ants to show the
 * outline while a selection is being transformed. The handle switches the ants off and holds an
 * update on their overlay, TransformOutline gives them a matrix, and destroying the handle puts
 * everything back. A second test compares that matrix with the box's own transformation at two
 * zooms.
 */
#include "tools/view/Velmira.Tools.SelectionTransform.OverlayAdapter.h"

#include "tests/tools/view/Velmira.Tools.View.OverlayViewKit.h"
#include "tools/view/Velmira.Tools.Base.Overlay.h"
#include "view/ZTK.MarchingAnts.h"
#include "view/ZTK.SelectionOverlay.h"

#include <gtest/gtest.h>

namespace SelectionTransformAdapterTests {

// A handle on a hidden view whose ants it borrows.
class SelectionTransformOverlayView : public TToolOverlayViewTest<TBaseToolShapeOverlay> {
protected:
  TZTKMarchingAnts& Ants() const { return Viewer->MarchingAnts(); }
  // Where the ants' matrix puts a mask point (in mask pixels) at the view's scale, in document
  // pixels.
  TTransformPoint ThroughAnts(double x, double y) const {
    // The matrix works in pixels at the view's scale: at zoom 2 the mask point 40,20 goes in as
    // 80,40, and the result is halved again. TransformOutline must have run before, as there is no
    // matrix until then.
    const float s = Viewer->Scale();
    const TFloatPoint p = Ants().Transformation()->TransformPoint({float(x * s), float(y * s)});
    return {p.X / s, p.Y / s};
  }
};

}  // namespace SelectionTransformAdapterTests

using namespace SelectionTransformAdapterTests;

TEST_F(SelectionTransformOverlayView, TheAntsAreBorrowedWhileTheHandleLivesAndGivenBackAfter) {
  // Switched on first, so that giving the state back can be told from leaving the ants off.
  Ants().SetMarchingAntsEnabled(true);
  int destroyed = 0;
  auto handle = NewSelectionTransformToolOverlayView(*Viewer, [&destroyed] { ++destroyed; });
  EXPECT_TRUE(handle->HasMarchingAnts());
  EXPECT_FALSE(Ants().MarchingAntsEnabled());
  EXPECT_EQ(Ants().Overlay().UpdateCount(), 1);
  EXPECT_EQ(Ants().Transformation(), nullptr);
  TTransformValues values;
  values.Position = {10, 5};
  values.Pivot = {20, 10};
  values.Angle = 30;
  handle->TransformOutline(values, {40, 20});
  ASSERT_NE(Ants().Transformation(), nullptr);
  handle.reset();
  // Destroying the handle itself does not call the callback.
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(Ants().Transformation(), nullptr);
  EXPECT_TRUE(Ants().MarchingAntsEnabled());
  EXPECT_EQ(Ants().Overlay().UpdateCount(), 0);
}

TEST_F(SelectionTransformOverlayView, AtAnyZoomTheOutlineGoesThroughTheBoxsTransformation) {
  auto handle = NewSelectionTransformToolOverlayView(*Viewer, {});
  TTransformValues values;
  values.Position = {10, 5};
  values.Pivot = {20, 10};
  values.Scaling = {1.5f, 0.5f};
  values.Skew = {0.2f, 0};
  values.Angle = 30;
  handle->TransformOutline(values, {40, 20});
  for (const float zoom : {1.0f, 2.0f}) {
    // The outline was set once before the loop, so the matrix has to follow the zoom without
    // another TransformOutline.
    Viewer->SetScale(zoom);
    Render();
    ASSERT_FLOAT_EQ(Viewer->Scale(), zoom);
    // Three corners that are not on one line fix a matrix of move, scale, skew and turn
    // completely.
    for (const TTransformPoint p : {TTransformPoint{0, 0}, TTransformPoint{40, 0}, TTransformPoint{40, 20}}) {
      const TTransformPoint box = TransformForward(values, p.X, p.Y);
      const TTransformPoint ants = ThroughAnts(p.X, p.Y);
      EXPECT_NEAR(ants.X, box.X, 1e-3) << zoom;
      EXPECT_NEAR(ants.Y, box.Y, 1e-3) << zoom;
    }
  }
}
