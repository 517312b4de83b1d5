/*
 * Follows the overlay that shows a painting tool's outline, from its creation to its release. The
 * outline object keeps a current document, a style and the last drawn position; Show, SetStyle and
 * Remove decide whether an overlay exists, and Draw, Hide and Rebuild act on it. FOverlays records
 * each overlay call as text, and Take hands over the lines gathered since the last Take, so the
 * tests compare exact sequences.
 */
#include "tools/Velmira.Tools.Painting.Outline.h"

#include "paintcore/facade/Core.PaintCore.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.StandIn.MemoryDocuments.h"
#include "tests/tools/Velmira.Tools.Painting.TestOverlays.h"

#include <gtest/gtest.h>

namespace {

using TStyle = TPaintingToolOutlineStyle;

// The brush tool's table: no overlay for None, the basic and the precise one for the others.
class PaintingToolOutline : public TEngineTest {
protected:
  // Documents 1 and 2 are opened and no others, which makes 9 a closed document further down. The
  // table is in the order of the styles: None, Basic, Precise.
  void SetUp() override {
    TEngineTest::SetUp();
    FDocuments->Open(1);
    FDocuments->Open(2);
    FOutline = std::make_unique<TPaintingToolOutline>(
        FDocuments, FPaintCore, [] { return TPaintCorePaintSettings(); },
        TPaintingToolOutlineKinds{std::nullopt, TPaintingToolOutlineKind::Basic, TPaintingToolOutlineKind::Precise});
  }
  // The outline goes first, while the documents, the paint core and the base fixture it was built
  // on still exist.
  void TearDown() override {
    FOutline.reset();
    FDocuments.reset();
    TEngineTest::TearDown();
  }

  std::shared_ptr<TKitDocuments> FDocuments = std::make_shared<TKitDocuments>();
  TPaintCore FPaintCore{1};
  TTestOverlays FOverlays;
  std::unique_ptr<TPaintingToolOutline> FOutline;
};

// No style is set, so None applies. Show still has to remember the document, although there is
// nothing to draw on.
TEST_F(PaintingToolOutline, StyleNoneMakesNoOverlayAndDrawsNothing) {
  FOutline->Show(1);
  FOutline->Draw(1, {5, 5});
  FOutline->Hide(1);
  FOutline->Rebuild(1);
  EXPECT_EQ(FOutline->DocumentID(), 1);
  EXPECT_FALSE(FOutline->HasOverlay());
  EXPECT_TRUE(FOverlays.Take().isEmpty());
}

TEST_F(PaintingToolOutline, DrawsOnlyNewPositionsOfTheCurrentDocument) {
  FOutline->SetStyle(TStyle::Basic);
  FOutline->Show(1);
  FOutline->Draw(1, {5, 6});
  FOutline->Draw(1, {5, 6});
  // Ignored, because document 1 is the current one.
  FOutline->Draw(2, {7, 7});
  FOutline->Draw(1, {6, 6});
  EXPECT_EQ(FOverlays.Take(), (QStringList{"Outline.New:Basic", "Outline.Draw:5,6,1", "Outline.Draw:6,6,1"}));

  // Hiding forgets the position, so the same place draws again.
  FOutline->Hide(2);
  // Clears the outline but keeps the overlay: the next Draw follows without another Outline.New.
  FOutline->Hide(1);
  FOutline->Draw(1, {6, 6});
  FOutline->Rebuild(1);
  EXPECT_EQ(FOverlays.Take(), (QStringList{"Outline.Clear:1", "Outline.Draw:6,6,1", "Outline.Invalidate"}));
}

TEST_F(PaintingToolOutline, StyleAndDocumentChangesReplaceTheOverlay) {
  FOutline->SetStyle(TStyle::Basic);
  EXPECT_TRUE(FOverlays.Take().isEmpty()) << "no document yet";
  FOutline->Show(1);
  FOutline->SetStyle(TStyle::Precise);
  // Setting the same style again, like showing the same document again below, must leave the
  // overlay alone; neither adds a line to the expected list.
  FOutline->SetStyle(TStyle::Precise);
  FOutline->Show(1);
  FOutline->Show(2);
  // The old overlay takes its outline off the view before it goes.
  EXPECT_EQ(FOverlays.Take(), (QStringList{"Outline.New:Basic", "Outline.Clear:1", "Outline.Free",
                                           "Outline.New:Precise", "Outline.Clear:1", "Outline.Free",
                                           "Outline.New:Precise"}));
  FOutline->SetStyle(TStyle::None);
  // The number after Clear is not the document: it is 1 here as well, with document 2 current.
  EXPECT_EQ(FOverlays.Take(), (QStringList{"Outline.Clear:1", "Outline.Free"}));
  EXPECT_EQ(FOutline->DocumentID(), 2);
}

TEST_F(PaintingToolOutline, RemoveHidesFreesAndForgetsTheDocument) {
  FOutline->SetStyle(TStyle::Precise);
  FOutline->Show(1);
  FOutline->Draw(1, {3, 3});
  FOverlays.Take();
  FOutline->Remove();
  EXPECT_EQ(FOverlays.Take(), (QStringList{"Outline.Clear:1", "Outline.Free"}));
  EXPECT_EQ(FOutline->DocumentID(), NoDocumentID);
  // Counts the overlays still alive, so a leak shows even if the recorded lines look right.
  EXPECT_EQ(FOverlays.Live, 0);
}

TEST_F(PaintingToolOutline, DocumentWithoutViewIsStillCurrent) {
  // Makes the overlay unobtainable for an open document. Show and Draw must cope with that and
  // record nothing.
  FOverlays.Available = false;
  FOutline->SetStyle(TStyle::Basic);
  FOutline->Show(1);
  FOutline->Draw(1, {1, 1});
  EXPECT_EQ(FOutline->DocumentID(), 1);
  EXPECT_FALSE(FOutline->HasOverlay());
  // A closed document has no overlay either.
  FOverlays.Available = true;
  FOutline->Show(9);
  EXPECT_FALSE(FOutline->HasOverlay());
  EXPECT_TRUE(FOverlays.Take().isEmpty());
}

}  // namespace
