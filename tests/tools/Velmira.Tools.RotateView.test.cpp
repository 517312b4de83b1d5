/*
 * Turns the view of a 200 x 100 document with pointer events and direct RotateTo() calls, then
 * reads the result from the document's angle, the log of quick info calls and the messages caught.
 * A drag turns the view by the difference between the pointer's current angle around the centre
 * and its angle at the press.
 */
#include "tools/Velmira.Tools.RotateView.h"

#include "tests/tools/Velmira.Tools.ViewTools.TestKit.h"

#include <gtest/gtest.h>

namespace {

class RotateViewTool : public TViewToolTest {
protected:
  void SetUp() override {
    TViewToolTest::SetUp();
    Document = Services.Documents->Open(1, 200, 100);
    Tool.Initialize();
  }
  // The pointer at the viewport point; the document's centre shows at (100, 50).
  TToolMouseEventData At(int32_t x, int32_t y) { return ViewToolEvent({0, 0}, {x, y}); }
  // Needs at least one logged call, since last() must not be used on an empty list.
  QString LastQuickInfo() const { return Services.QuickInfo->Calls().last(); }

  std::shared_ptr<TViewDocument> Document;
  TRotateViewTool Tool{Services.Documents, Services.Messenger, Services.Preferences, Services.QuickInfo,
                       Services.Localization};
};

TEST_F(RotateViewTool, ADragTurnsTheViewAsThePointerTurnsAroundTheCentre) {
  Tool.MouseDown(1, At(200, 150));  // 45 degrees
  EXPECT_EQ(LastQuickInfo(), QStringLiteral("Show:1:Angle: 0 °"));
  // From 45 to 29.9 degrees is a turn of -15.1, which wraps to 344.9 and rounds to 345.
  Tool.MouseMove(1, At(100 + 87, 50 + 50));  // 29.9 degrees
  EXPECT_EQ(Document->GetAngle(), 345);
  EXPECT_EQ(LastQuickInfo(), QStringLiteral("Update:Angle: 345 °"));
  Tool.MouseUp(1, At(187, 100));
  EXPECT_EQ(LastQuickInfo(), QStringLiteral("Hide"));
  EXPECT_EQ(Document->AntsOff, 0);
  // One entry: the whole drag asks for a single document update.
  EXPECT_EQ(Services.Documents->Updated, std::vector<int32_t>{1});
}

TEST_F(RotateViewTool, OnALineThroughTheCentreTheLastAngleHolds) {
  Tool.MouseDown(1, At(150, 100));  // 45 degrees
  Tool.MouseMove(1, At(150, 50));   // on the horizontal line
  Tool.MouseMove(1, At(100, 80));   // on the vertical line
  EXPECT_EQ(Document->GetAngle(), 0);
  // From the centre this is (50, 51), or 45.6 degrees. The turn of 0.6 is measured from the press
  // at 45 and rounds to 1, so the two points on the lines left nothing behind.
  Tool.MouseMove(1, At(150, 101));
  EXPECT_EQ(Document->GetAngle(), 1);
}

TEST_F(RotateViewTool, APressOnALineStartsFromZeroDegrees) {
  Tool.MouseDown(1, At(150, 50));
  Tool.MouseMove(1, At(150, 100));  // 45 degrees
  EXPECT_EQ(Document->GetAngle(), 45);
}

TEST_F(RotateViewTool, AnglesWrapWithinTheCircle) {
  struct TCase {
    const char* name;
    int32_t start, turn, expected;
  };
  const TCase cases[] = {{"350 + 20", 350, 20, 10}, {"10 - 20", 10, -20, 350}, {"0 - 90", 0, -90, 270}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    Tool.RotateTo(c.start);
    // RotateTo() takes an absolute angle, so the turn is added to the current one: 350 + 20 gives
    // 370, which must come out as 10.
    Tool.RotateTo(Document->GetAngle() + c.turn);
    EXPECT_EQ(Document->GetAngle(), c.expected);
  }
  Tool.RotateTo(-90);
  EXPECT_EQ(Tool.GetText(), QStringLiteral("Angle: 270 °"));
  EXPECT_EQ(LastQuickInfo(), QStringLiteral("Show:0:Angle: 270 °"));
}

TEST_F(RotateViewTool, ResetTurnsBackWithoutAResetMessage) {
  const auto resets = Services.Catch<TToolsResetMessage>();
  Tool.RotateTo(45);
  Tool.Reset();
  EXPECT_EQ(Document->GetAngle(), 0);
  EXPECT_EQ(LastQuickInfo(), QStringLiteral("Show:0:Angle: 0 °"));
  EXPECT_TRUE(resets->empty());
}

TEST_F(RotateViewTool, NothingTurnsWhileInUseOrWithoutADocument) {
  Tool.MouseDown(1, At(200, 150));
  Tool.RotateTo(90);
  EXPECT_EQ(Document->GetAngle(), 0);
  // The release must come before the document closes; otherwise the next RotateTo() could be
  // refused for the drag and not for the missing document.
  Tool.MouseUp(1, At(200, 150));
  Services.Documents->Close(1);
  Tool.RotateTo(90);
  EXPECT_EQ(Tool.GetText(), QStringLiteral("---"));
  Tool.MouseDown(NoDocumentID, At(1, 1));
  EXPECT_FALSE(Tool.GetInUse());
}

TEST_F(RotateViewTool, TheAngleIsAnnouncedWhereItMayHaveChanged) {
  const auto angles = Services.Catch<TRotateViewToolAngleChangedMessage>();
  // Set on the document, not through the tool, so an announced 30 has to be read from the
  // document.
  Document->SetAngle(30);
  Tool.Activated();
  Tool.ViewerRotated(1);
  Tool.DocumentChanged(1, NoDocumentID);
  Tool.Deactivated();
  Services.Documents->Close(1);
  Tool.Activated();
  std::vector<int32_t> values;
  for (const auto& message : *angles)
    values.push_back(message.Value());
  // Compared as a whole list, so a missing, extra or misplaced announcement fails too.
  EXPECT_EQ(values, (std::vector<int32_t>{30, 30, 0, 0}));
}

}  // namespace
