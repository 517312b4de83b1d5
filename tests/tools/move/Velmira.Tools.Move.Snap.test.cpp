#include "tools/move/Velmira.Tools.Move.Snap.h"

#include "tests/tools/Velmira.Tools.ViewTools.TestKit.h"

#include <gtest/gtest.h>

namespace {

class MoveSnap : public TViewToolTest {
protected:
  void SetUp() override {
    TViewToolTest::SetUp();
    Document = Services.Documents->Open(1, 800, 600);
  }
  // Snaps the left edge of a layer 100 wide (the top edge of one 100 high when vertical).
  int32_t Snap(int32_t value, bool vertical = false) {
    SnapToDocument(*Document, {0, 0, 100, 100}, value, vertical);
    return value;
  }

  std::shared_ptr<TViewDocument> Document;
};

TEST_F(MoveSnap, TheReachIsFiveScreenPixelsRoundedToEven) {
  struct TCase {
    float Scale;
    int32_t Tolerance;
  };
  for (const TCase c : {TCase{0.5f, 10}, TCase{1, 5}, TCase{2, 2}, TCase{4, 1}, TCase{20, 0}}) {
    Document->SetScale(c.Scale);
    int32_t value = 300;
    EXPECT_EQ(SnapToDocument(*Document, {0, 0, 100, 100}, value, false), c.Tolerance) << c.Scale;
  }
}

TEST_F(MoveSnap, TheEdgesSnapToTheDocumentsEdges) {
  EXPECT_EQ(Snap(3), 0);
  EXPECT_EQ(Snap(-5), 0);
  EXPECT_EQ(Snap(697), 700);
  EXPECT_EQ(Snap(705), 700);
  EXPECT_EQ(Snap(706), 706);
  EXPECT_EQ(Snap(496, true), 500);
  Document->SetScale(20);
  EXPECT_EQ(Snap(1), 1);
  EXPECT_EQ(Snap(0), 0);
}

TEST_F(MoveSnap, TheFirstGuideWithinReachWinsEvenWhenAnotherIsCloser) {
  TGridAccess& grid = Document->Data()->Grid();
  grid.AddGuide(300, TZTKGuideOrientation::Horizontal);
  grid.AddGuide(204, TZTKGuideOrientation::Vertical);
  grid.AddGuide(201, TZTKGuideOrientation::Vertical);
  EXPECT_EQ(Snap(200), 204);
  // The far edge meets the guide.
  EXPECT_EQ(Snap(103), 104);
  // Horizontal guides take part only for the top edge.
  EXPECT_EQ(Snap(298), 298);
  EXPECT_EQ(Snap(298, true), 300);
}

}  // namespace
