/*
 * Drives the hand tool with mouse events on one open document and checks the calls that document
 * receives. A press puts the tool in use and turns the ants off, moves scroll the view, and the
 * release undoes both. The document records its calls as text, so the order of scrolling and
 * repainting can be compared.
 */
#include "tools/Velmira.Tools.Hand.h"

#include "tests/tools/Velmira.Tools.ViewTools.TestKit.h"

#include <gtest/gtest.h>

namespace {

class HandTool : public TViewToolTest {
protected:
  void SetUp() override {
    TViewToolTest::SetUp();
    Document = Services.Documents->Open(1, 100, 100);
    Tool.Initialize();
  }
  TToolMouseEventData At(int32_t x, int32_t y, TMouseButton button = TMouseButton::Left) {
    return ViewToolEvent({x, y}, button);
  }

  std::shared_ptr<TViewDocument> Document;
  THandTool Tool{Services.Documents, Services.Messenger, Services.Preferences};
};

TEST_F(HandTool, ADragScrollsByThePointersWayAndRepaints) {
  Tool.MouseDown(1, At(50, 50));
  EXPECT_TRUE(Tool.GetInUse());
  EXPECT_EQ(Document->AntsOff, 1);
  Tool.MouseMove(1, At(60, 50));
  // Each step is measured from the previous position, not from the press, and is the old position
  // minus the new: 50 to 60 scrolls by -10, then 50 to 47 scrolls by 3. The release at the same
  // point adds nothing.
  Tool.MouseMove(1, At(60, 47));
  Tool.MouseUp(1, At(60, 47));
  EXPECT_FALSE(Tool.GetInUse());
  EXPECT_EQ(Document->AntsOff, 0);
  EXPECT_EQ(Document->CallsOf(QStringLiteral("Scroll|Update")),
            (QStringList{"Scroll:-10,0:0", "Update:0", "Scroll:0,3:0", "Update:0"}));
}

TEST_F(HandTool, TheMiddleButtonPansOnlyWithTheThirdButtonPreference) {
  Tool.MouseDown(1, At(5, 5, TMouseButton::Middle));
  EXPECT_FALSE(Tool.GetInUse());
  Tool.MouseUp(1, At(5, 5, TMouseButton::Middle));
  // Set after Initialize, so the tool must follow a preference that changes later.
  Services.Preferences->SetValue(TPreferencesEntry::UseThirdMouseButton, true);
  Tool.MouseDown(1, At(5, 5, TMouseButton::Middle));
  EXPECT_TRUE(Tool.GetInUse());
  Tool.MouseUp(1, At(5, 5, TMouseButton::Middle));
  EXPECT_FALSE(Tool.GetInUse());
  EXPECT_TRUE(Services.Messenger->Sent().empty()) << "no popup menu for the middle button";
}

TEST_F(HandTool, ARightClickOpensThePopupMenu) {
  const auto popups = Services.Catch<TToolsShowPopupMessage>();
  Tool.MouseDown(1, At(5, 5, TMouseButton::Right));
  Tool.MouseUp(1, At(5, 5, TMouseButton::Right));
  // The popup opens although the tool is not in use, and once for the whole click.
  ASSERT_EQ(popups->size(), 1u);
  EXPECT_EQ(popups->front().Value(), TToolName::Hand);
}

TEST_F(HandTool, EventsWithoutADocumentDoNothing) {
  Tool.MouseDown(NoDocumentID, At(5, 5));
  EXPECT_FALSE(Tool.GetInUse());
  Tool.MouseDown(1, At(5, 5));
  Tool.MouseMove(NoDocumentID, At(15, 5));
  Tool.MouseUp(NoDocumentID, At(15, 5));
  // The release without a document was ignored too, so the drag begun in document 1 is still open.
  EXPECT_TRUE(Tool.GetInUse());
  EXPECT_TRUE(Document->CallsOf(QStringLiteral("Scroll")).isEmpty());
}

TEST_F(HandTool, CenterDocumentCentresAndAnnouncesButNotDuringADrag) {
  Tool.MouseDown(1, At(5, 5));
  Tool.CenterDocument();
  EXPECT_TRUE(Document->CallsOf(QStringLiteral("Center")).isEmpty());
  Tool.MouseUp(1, At(5, 5));
  Tool.CenterDocument();
  EXPECT_EQ(Document->CallsOf(QStringLiteral("Center|Update")), (QStringList{"Center", "Update:0"}));
  // The document is announced once, so the call made during the drag sent nothing.
  EXPECT_EQ(Services.Documents->Updated, std::vector<int32_t>{1});
}

TEST_F(HandTool, TheCursorIsTheHand) {
  TCustomCursor cursor = TCustomCursor::No;
  Tool.MouseCursor(1, At(0, 0), cursor);
  EXPECT_EQ(cursor, TCustomCursor::HandTool);
}

}  // namespace
