/*
 * Checks the handles through which painting tools reach their overlays without knowing the view.
 * Installed factories look up the view of the document's layers, add an overlay to it and return a
 * handle that takes the overlay out again when it is destroyed. Either side may go first: the
 * handle, or the overlay by way of the view.
 */
#include "tools/view/Velmira.Tools.Painting.OverlaysAdapter.h"

#include "document/Core.DocumentData.h"
#include "engine/ZTK.Document.h"
#include "engine/ZTK.Layers.h"
#include "view/ZTK.ImageRotatingViewer.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "tests/document/Core.DocumentTest.h"
#include "tools/view/Velmira.Tools.Brush.Mirror.Overlay.h"
#include "tools/view/Velmira.Tools.Painting.Crosshair.Overlay.h"
#include "tools/view/Velmira.Tools.Painting.Outline.Overlay.h"

#include <gtest/gtest.h>

namespace {

class PaintingToolOverlaysAdapter : public TDocumentTest {
protected:
  void SetUp() override {
    TDocumentTest::SetUp();
    NewDocument(40, 30);
    InstallPaintingToolOverlays();
  }
  void TearDown() override {
    // The factories are static and outlive the test, so they are taken out again for the tests
    // that follow.
    TPaintingToolOverlays::SetFactories({});
    TDocumentTest::TearDown();
  }

  TPaintCore FPaintCore{1};
};

TEST_F(PaintingToolOverlaysAdapter, HandlesKeepTheirOverlayInTheDocumentsView) {
  const auto settings = [] { return TPaintCorePaintSettings(); };
  EXPECT_EQ(TPaintingToolOverlays::Outline(*Doc, TPaintingToolOutlineKind::Basic, FPaintCore, settings), nullptr)
      << "no view, no overlay";
  EXPECT_EQ(TPaintingToolOverlays::Mirror(*Doc), nullptr);

  auto viewer = std::make_unique<TZTKCustomImageRotatingViewer>();
  Doc->Data().Layers().SetImageViewer(viewer.get());
  TZTKOverlayCollection& overlays = viewer->Overlays();
  // The view may have overlays of its own, so the counts below are relative to this number.
  const int32_t own = overlays.Count();
  auto basic = TPaintingToolOverlays::Outline(*Doc, TPaintingToolOutlineKind::Basic, FPaintCore, settings);
  auto precise = TPaintingToolOverlays::Outline(*Doc, TPaintingToolOutlineKind::Precise, FPaintCore, settings);
  auto crosshair = TPaintingToolOverlays::Crosshair(*Doc);
  auto mirror = TPaintingToolOverlays::Mirror(*Doc);
  ASSERT_TRUE(basic && precise && crosshair && mirror);
  EXPECT_EQ(overlays.Count(), own + 4);
  EXPECT_NE(overlays.Get<TPaintingToolOutlineBasicOverlay>(), nullptr);
  EXPECT_NE(overlays.Get<TPaintingToolOutlinePreciseOverlay>(), nullptr);
  EXPECT_NE(overlays.Get<TPaintingToolCrosshairOverlay>(), nullptr);
  mirror->Initialize(TBrushToolMirrorMode::Vertical, {3, 4}, {1, 2, 3, 255});
  // The call on the handle must arrive at the overlay in the view's collection.
  EXPECT_EQ(overlays.Get<TBrushToolMirrorOverlay>()->Center(), (TPoint{3, 4}));

  basic.reset();
  EXPECT_EQ(overlays.Count(), own + 3) << "the handle takes its overlay out of the view";
  EXPECT_EQ(overlays.Get<TPaintingToolOutlineBasicOverlay>(), nullptr);

  // A view that frees the overlays first leaves handles that do nothing.
  overlays.Delete(overlays.Get<TPaintingToolOutlinePreciseOverlay>()->Index());
  overlays.Delete(overlays.Get<TPaintingToolCrosshairOverlay>()->Index());
  overlays.Delete(overlays.Get<TBrushToolMirrorOverlay>()->Index());
  EXPECT_EQ(overlays.Count(), own);
  // With their overlays gone, calls on the handles do nothing and ConvertPos returns its point
  // unchanged. Destroying the handles must not remove anything a second time.
  precise->Draw(1, 1, true);
  crosshair->Draw({1, 1}, 5, true);
  EXPECT_EQ(crosshair->ConvertPos({7, 8}), (TPoint{7, 8}));
  mirror->SetCenter({5, 5});
  mirror->Clear();
  precise.reset();
  crosshair.reset();
  mirror.reset();
  // The document outlives the local viewer, so its layers must let go of the pointer before the
  // test returns.
  Doc->Data().Layers().SetImageViewer(nullptr);
}

}  // namespace
