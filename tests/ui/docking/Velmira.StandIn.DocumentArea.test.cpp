// The stand-in document area: tabs follow the frames, removal asks the close query and selects
// a neighbour, the program selects while the user is locked out, drags are offered to the owner.

#include "ui/docking/Velmira.StandIn.DocumentArea.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Drives one document area by program calls, by signals emitted on its tab bar and by Qt events
// sent to it, then checks its frames, its selection and what its owner's callbacks saw. SetUp
// hooks the selection callback before a test adds frames, so Changes logs each selection change as
// an old and a new frame in call order. Add gives a new frame to the area, which deletes it again
// when RemoveFrame succeeds. Changes holds plain addresses, so a logged frame may be compared
// after its deletion but not dereferenced.
class StandInDocumentArea : public testing::Test {
protected:
  void SetUp() override {
    FArea.resize(400, 300);
    FArea.OnSelectedFrameChange = [this](QObject*, TOVTDocumentCustomFrame* oldFrame,
                                         TOVTDocumentCustomFrame* newFrame) {
      Changes.emplace_back(oldFrame, newFrame);
    };
  }
  // The title callback is set before AddFrame so that the area can ask for the title as soon as it
  // makes the tab. It captures the title by value because the frame keeps the callback after Add
  // returns. The frame has no parent here; the area takes it over.
  TOVTDocumentFrame* Add(const QString& title) {
    auto* frame = new TOVTDocumentFrame;
    frame->OnGetTitle = [title](TOVTDocumentCustomFrame*) { return title; };
    FArea.AddFrame(frame);
    return frame;
  }

  TStandInDocumentArea FArea;
  std::vector<std::pair<TOVTDocumentCustomFrame*, TOVTDocumentCustomFrame*>> Changes;
};

TEST_F(StandInDocumentArea, AddingNamesTheFrameAndSelectsItsNewTab) {
  TOVTDocumentFrame* a = Add(QStringLiteral("a"));
  TOVTDocumentFrame* b = Add(QStringLiteral("b"));
  EXPECT_EQ(FArea.FrameCount(), 2);
  EXPECT_EQ(FArea.GetFrame(1), b);
  // With two frames the valid indexes are 0 and 1. The index just past the end and a negative one
  // both give null.
  EXPECT_EQ(FArea.GetFrame(2), nullptr);
  EXPECT_EQ(FArea.GetFrame(-1), nullptr);
  EXPECT_EQ(FArea.SelectedFrame(), b);
  EXPECT_EQ(FArea.TabBar()->tabText(1), QStringLiteral("b"));
  EXPECT_EQ(a->objectName(), QStringLiteral("DocumentFrame1"));
  // Each added frame becomes the selected one at once: the first replaces no frame, the second
  // replaces a.
  EXPECT_EQ(Changes, (decltype(Changes){{nullptr, a}, {a, b}}));
}

TEST_F(StandInDocumentArea, RemovingSelectsTheTabAtTheSameIndexOrTheLast) {
  TOVTDocumentFrame* a = Add(QStringLiteral("a"));
  TOVTDocumentFrame* b = Add(QStringLiteral("b"));
  TOVTDocumentFrame* c = Add(QStringLiteral("c"));
  FArea.SelectFrame(b);
  // Drops the changes logged by the three additions and by selecting b, so that the removals below
  // are alone in the log.
  Changes.clear();
  // A QPointer turns null when its object is destroyed. No event loop runs before the check, so
  // the removal has to delete the frame directly and not later.
  QPointer<TOVTDocumentFrame> removed(b);
  EXPECT_TRUE(FArea.RemoveFrame(b));
  EXPECT_TRUE(removed.isNull());
  // b was at index 1 of a, b, c; once it is gone, index 1 is c. Removing c leaves no index 1, so
  // the last tab, a, is taken.
  EXPECT_EQ(FArea.SelectedFrame(), c);
  EXPECT_TRUE(FArea.RemoveFrame(c));
  EXPECT_EQ(FArea.SelectedFrame(), a);
  EXPECT_TRUE(FArea.RemoveFrame(a));
  EXPECT_EQ(FArea.SelectedFrame(), nullptr);
  // Each change comes from the removed frame, while it still exists.
  EXPECT_EQ(Changes, (decltype(Changes){{b, c}, {c, a}, {a, nullptr}}));
}

TEST_F(StandInDocumentArea, ARefusedCloseQueryKeepsTheFrame) {
  TOVTDocumentFrame* a = Add(QStringLiteral("a"));
  a->OnCloseQuery = [](TOVTDocumentCustomFrame*, bool& canClose) { canClose = false; };
  EXPECT_FALSE(FArea.RemoveFrame(a));
  EXPECT_EQ(FArea.FrameCount(), 1);
  // This frame was never added and lives on the stack, so the area has to turn it down without
  // deleting it.
  TOVTDocumentFrame stranger;
  EXPECT_FALSE(FArea.RemoveFrame(&stranger));
}

TEST_F(StandInDocumentArea, CyclesThroughTheTabs) {
  TOVTDocumentFrame* a = Add(QStringLiteral("a"));
  Add(QStringLiteral("b"));
  TOVTDocumentFrame* c = Add(QStringLiteral("c"));
  // The last added frame, c, is selected here. Next wraps from the last tab to the first, and
  // previous wraps back from the first to the last.
  FArea.SelectNextFrame();
  EXPECT_EQ(FArea.SelectedFrame(), a);
  FArea.SelectPreviousFrame();
  EXPECT_EQ(FArea.SelectedFrame(), c);
}

TEST_F(StandInDocumentArea, LockedTabsStopTheUserButNotTheProgram) {
  TOVTDocumentFrame* a = Add(QStringLiteral("a"));
  Add(QStringLiteral("b"));
  FArea.SetTabsLocked(true);
  EXPECT_TRUE(FArea.TabsLocked());
  EXPECT_FALSE(FArea.TabBar()->isEnabled());
  // Emitting the signal directly bypasses the disabled tab bar, so the area's own handler has to
  // respect the lock too. The same signal removes a frame once the tabs are unlocked.
  emit FArea.TabBar()->tabCloseRequested(0);
  EXPECT_EQ(FArea.FrameCount(), 2);
  FArea.SelectFrame(a);
  EXPECT_EQ(FArea.SelectedFrame(), a);
  FArea.SetTabsLocked(false);
  emit FArea.TabBar()->tabCloseRequested(0);
  EXPECT_EQ(FArea.FrameCount(), 1);
}

TEST_F(StandInDocumentArea, SupportsOneTileOnly) {
  EXPECT_TRUE(FArea.SupportsArrangement(TOVTDocumentAreaArrangement::OneTile));
  for (auto other : {TOVTDocumentAreaArrangement::TwoTilesVert, TOVTDocumentAreaArrangement::TwoTilesHorz,
                     TOVTDocumentAreaArrangement::FourTiles}) {
    EXPECT_FALSE(FArea.SupportsArrangement(other));
    // An unsupported arrangement is ignored and the current one stays.
    FArea.SetArrangement(other);
    EXPECT_EQ(FArea.Arrangement(), TOVTDocumentAreaArrangement::OneTile);
  }
}

TEST_F(StandInDocumentArea, OffersDragsAndDropsToItsOwner) {
  int dropped = 0;
  // The returned action is the owner's answer: copy accepts data with URLs, ignore refuses the
  // rest.
  FArea.OnDragOver = [](const QMimeData& data) { return data.hasUrls() ? Qt::CopyAction : Qt::IgnoreAction; };
  FArea.OnDragDrop = [&](const QMimeData&) { ++dropped; };
  QMimeData files;
  files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.png"))});
  QMimeData text;
  text.setText(QStringLiteral("a"));
  for (QMimeData* data : {&files, &text}) {
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&FArea, &enter);
    EXPECT_EQ(enter.isAccepted(), data == &files);
    // The drop is sent even after a refused enter, so the text must be refused a second time and
    // must not reach OnDragDrop. Of the two possible actions, the accepted drop has to carry the
    // one the owner chose.
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&FArea, &drop);
    EXPECT_EQ(drop.isAccepted(), data == &files);
    if (data == &files)
      EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
  }
  EXPECT_EQ(dropped, 1);
}

TEST_F(StandInDocumentArea, ADoubleClickCountsOnlyWhereNoFrameLies) {
  int clicks = 0;
  FArea.OnDblClick = [&] { ++clicks; };
  FArea.show();
  QTest::mouseDClick(&FArea, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
  EXPECT_EQ(clicks, 1);
  Add(QStringLiteral("a"));
  // This is the same point as before, the middle of the 400 by 300 area, but now the added frame
  // lies there, so the count stays at 1.
  QTest::mouseDClick(&FArea, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
  EXPECT_EQ(clicks, 1);
}

} // namespace
