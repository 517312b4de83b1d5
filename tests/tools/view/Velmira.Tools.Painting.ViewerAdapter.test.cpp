/*
 * Checks how a painting tool finds the view of its document, and that the object it gets back may
 * outlive that view.
 */
#include "tools/view/Velmira.Tools.Painting.ViewerAdapter.h"

#include "document/Core.DocumentData.h"
#include "engine/ZTK.Document.h"
#include "engine/ZTK.Layers.h"
#include "view/ZTK.ImageRotatingViewer.h"
#include "tests/document/Core.DocumentTest.h"

#include <gtest/gtest.h>

namespace {

class PaintingToolViewerAdapter : public TDocumentTest {
protected:
  void TearDown() override {
    // The resolver is static, so it is emptied for later tests.
    TPaintingToolViewers::SetResolver({});
    TDocumentTest::TearDown();
  }
};

TEST_F(PaintingToolViewerAdapter, FindsTheViewOfTheDocumentsLayers) {
  NewDocument(40, 30);
  InstallPaintingToolViewers();
  // Without a view on the layers there is nothing to find.
  EXPECT_EQ(TPaintingToolViewers::Find(*Doc), nullptr);

  auto viewer = std::make_unique<TZTKCustomImageRotatingViewer>();
  viewer->SetScale(2.5f);
  Doc->Data().Layers().SetImageViewer(viewer.get());
  const std::shared_ptr<IPaintingToolViewer> found = TPaintingToolViewers::Find(*Doc);
  ASSERT_NE(found, nullptr);
  EXPECT_FLOAT_EQ(found->Scale(), 2.5f);
  found->Invalidate({0, 0, 10, 10});
  found->Repaint({0, 0, 10, 10});

  // A view freed while the stroke still holds it is left alone.
  Doc->Data().Layers().SetImageViewer(nullptr);
  viewer.reset();
  found->Invalidate({0, 0, 10, 10});
  found->Repaint({0, 0, 10, 10});
  // The scale falls back to 1 once the view is gone; a remembered value would still be 2.5.
  EXPECT_FLOAT_EQ(found->Scale(), 1.0f);
}

}  // namespace
