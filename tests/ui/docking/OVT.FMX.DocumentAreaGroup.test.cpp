// One tile: activation when frames are added, selected and removed, selection that lays
// nothing around it out again, frame names from the program-wide counter, close queries,
// closing from a tab a moment later, the tab bar's lock, the list of documents under the menu
// button and the theme colours.

#include "tests/support/OVT.FMX.LayoutRequests.h"
#include "tests/ui/docking/DocumentAreaTestKit.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.TabControl.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/docking/OVT.FMX.DocumentAreaGroup.h"

#include <QAction>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using A = TOVTDocumentAreaArrangement;

// Exercises a single tile through the area that owns it: frames go in and out through Area, and
// the effects are read from the tile's tabs, its content and the shared Log of activate,
// deactivate and close entries. Tests often clear Log after their setup so that the comparison
// covers one step. Work that the tile puts off is held by a TManualScheduler, which has to exist
// before the step that schedules it and runs its tasks when RunAll is called. Tiles are replaced
// when the arrangement changes, so Tile() looks the tile up anew at each call.
class DocumentAreaGroup : public testing::Test, public TDocumentAreaFixture {
protected:
  TOVTDocumentAreaGroup& Tile(int32_t index = 0) const { return *Groups().Group(index); }
  // A mouse release on the tab's middle, with the button given.
  void ReleaseOnTab(TOVTDocumentAreaGroup& tile, int index, Qt::MouseButton button) {
    // Just the release is sent, with no press before it, so whatever follows is the tab's answer
    // to the release.
    QTabBar* bar = tile.TabControl().tabBar();
    QTest::mouseRelease(bar, button, Qt::NoModifier, bar->tabRect(index).center());
  }
};

TEST_F(DocumentAreaGroup, AddingActivatesTheNewFrameAndNamesItAfterTheCounter) {
  // The counter runs on across the whole program, so the tests that ran earlier decide where it
  // stands. Names are therefore compared with this starting value and not with fixed numbers.
  const int32_t before = TOVTDocumentArea::TotalFrameCount();
  AddFrames(2);
  EXPECT_EQ(*Log, (QStringList{"activate A", "deactivate A", "activate B"}));
  EXPECT_EQ(Frames[0]->objectName(), QStringLiteral("TOVTDocumentFrame_Frame%1").arg(before + 1));
  EXPECT_EQ(Frames[1]->objectName(), QStringLiteral("TOVTDocumentFrame_Frame%1").arg(before + 2));
  EXPECT_EQ(Tile().TabControl().tabText(0), QStringLiteral("A"));
  // Only the shown frame sits in the content; the other has no parent.
  EXPECT_EQ(Frames[1]->parentWidget(), &Tile().Content());
  EXPECT_EQ(Frames[0]->parentWidget(), nullptr);
  // Dealing the frames out again counts them again.
  Area->SetArrangement(A::TwoTilesVert);
  // Two additions and two dealt frames make four counts. A is dealt first, so its name moves from
  // before + 1 to before + 3.
  EXPECT_EQ(TOVTDocumentArea::TotalFrameCount(), before + 4);
  EXPECT_EQ(Frames[0]->objectName(), QStringLiteral("TOVTDocumentFrame_Frame%1").arg(before + 3));
}

// The successor is the frame that moves into the removed one's place: without B, C takes index 1.
// When the last tab goes there is none to its right, so the selection falls back to A. The removed
// frame logs its close but no deactivation.
TEST_F(DocumentAreaGroup, RemovingTheSelectedFrameDeactivatesNothingAndActivatesItsSuccessor) {
  AddFrames(3);
  Area->SelectFrame(Frames[1]);
  Log->clear();
  EXPECT_TRUE(Area->RemoveFrame(Frames[1]));
  EXPECT_EQ(*Log, (QStringList{"close B", "activate C"}));
  EXPECT_TRUE(Frames[1].isNull());
  EXPECT_EQ(SelectedTitle(), QStringLiteral("C"));
  Log->clear();
  EXPECT_TRUE(Area->RemoveFrame(Frames[2]));
  EXPECT_EQ(*Log, (QStringList{"close C", "activate A"}));
}

TEST_F(DocumentAreaGroup, SelectingTheActiveFrameDeactivatesAndReactivatesIt) {
  AddFrames(2);
  Log->clear();
  QStringList parents;
  Frames[1]->OnSetParent = [&](QObject*) { parents.append(Frames[1]->parentWidget() ? "content" : "none"); };
  EXPECT_TRUE(Area->SelectFrame(Frames[1]));
  EXPECT_EQ(*Log, (QStringList{"deactivate B", "activate B"}));
  EXPECT_EQ(parents, (QStringList{"none", "content"}));
  // The handler refers to the local list, which ends before the frame does, so it is taken off
  // before the test returns.
  Frames[1]->OnSetParent = {};
}

// Selecting another document swaps the frames in the content and the weight of two titles;
// nothing around them is laid out again.
TEST_F(DocumentAreaGroup, SelectingADocumentLaysNothingOutAround) {
  AddFrames(12);
  // A layout that settles asks its parent's in turn, in the next round of posted events.
  for (int round = 0; round < 10; ++round)
    QCoreApplication::sendPostedEvents();
  // The tab rectangles are taken once the layout has settled. A title whose weight changes could
  // change its tab's width, and comparing them at the end shows that no tab moved or grew.
  const std::vector<QRect> tabs = [&] {
    std::vector<QRect> rects;
    for (int i = 0; i < Tile().FrameCount(); ++i)
      rects.push_back(Tile().TabControl().tabBar()->tabRect(i));
    return rects;
  }();
  // The log starts after the settling rounds, as layout requests left over from adding the frames
  // would otherwise be counted against the selections.
  const TLayoutRequestLog requests(Area.get());
  for (int index : {3, 9, 0}) {
    Area->SelectFrame(Frames[size_t(index)]);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(SelectedTitle(), Frames[size_t(index)]->Title());
    EXPECT_EQ(Frames[size_t(index)]->geometry(), Tile().Content().rect());
  }
  EXPECT_EQ(requests.Widgets(), "");
  for (int i = 0; i < Tile().FrameCount(); ++i)
    EXPECT_EQ(Tile().TabControl().tabBar()->tabRect(i), tabs[size_t(i)]) << "tab " << i;
}

TEST_F(DocumentAreaGroup, AFrameShownAgainFillsTheContentAsItIsThen) {
  AddFrames(2);
  const QSize before = Tile().Content().size();
  Area->SelectFrame(Frames[0]);
  Area->resize(800, 500);
  QCoreApplication::sendPostedEvents();
  // Without a real change of size the last check would pass even for a frame that kept its old
  // geometry.
  ASSERT_NE(Tile().Content().size(), before);
  EXPECT_EQ(Frames[0]->geometry(), Tile().Content().rect());
  Area->SelectFrame(Frames[1]);
  EXPECT_EQ(Frames[1]->geometry(), Tile().Content().rect()) << "sized while out of the content";
}

// The tile finds a frame by asking its tabs what they hold now, so exchanging the frame inside a
// tab changes the results of IndexOfFrame and SelectFrame at once. Taking the shown frame out of
// its tab also takes it out of the content.
TEST_F(DocumentAreaGroup, ATabAnswersForTheFrameItHoldsNow) {
  AddFrames(2);
  TOVTDocumentAreaTabItem* item = Tile().TabItem(0);
  TLoggingFrame other(QStringLiteral("X"), Log);
  item->SetFrame(&other);
  EXPECT_EQ(Tile().IndexOfFrame(Frames[0]), -1);
  EXPECT_EQ(Tile().IndexOfFrame(&other), 0);
  EXPECT_EQ(Tile().TabControl().tabText(0), QStringLiteral("X"));
  EXPECT_TRUE(Tile().SelectFrame(&other));
  EXPECT_EQ(other.parentWidget(), &Tile().Content());
  item->SetFrame(nullptr);
  EXPECT_EQ(other.parentWidget(), nullptr);
  EXPECT_EQ(Tile().IndexOfFrame(&other), -1);
  EXPECT_FALSE(Tile().SelectFrame(&other));
  // The tab gets its own frame back, so the area does not end the test with a tab that holds
  // nothing.
  item->SetFrame(Frames[0]);
  EXPECT_EQ(Tile().IndexOfFrame(Frames[0]), 0);
}

TEST_F(DocumentAreaGroup, TabIndicesFollowRemovalsBeforeThem) {
  AddFrames(4);
  EXPECT_EQ(Tile().IndexOfFrame(Frames[3]), 3);
  // From ABCD, removing B moves D from 3 to 2. Removing A then leaves C at 0 and D at 1, and
  // selecting D has to make tab 1 the current one.
  EXPECT_TRUE(Area->RemoveFrame(Frames[1]));
  EXPECT_EQ(Tile().IndexOfFrame(Frames[3]), 2);
  EXPECT_TRUE(Area->RemoveFrame(Frames[0]));
  EXPECT_EQ(Tile().IndexOfFrame(Frames[2]), 0);
  EXPECT_EQ(Tile().IndexOfFrame(Frames[3]), 1);
  EXPECT_TRUE(Area->SelectFrame(Frames[3]));
  EXPECT_EQ(Tile().TabControl().currentIndex(), 1);
}

TEST_F(DocumentAreaGroup, AnArrangementChangeTakesTheFramesOutAndShowsThemAgain) {
  AddFrames(2);
  QStringList parents;
  Frames[0]->OnSetParent = [&](QObject*) { parents.append(Frames[0]->parentWidget() ? "content" : "none"); };
  Area->SetArrangement(A::TwoTilesHorz);
  ASSERT_FALSE(parents.isEmpty());
  // A was hidden behind B and had no parent, so taking it out of its tab reports nothing and its
  // first event is the entry into the new tile. On the way back it is being shown, so its first
  // event is the loss of its parent.
  EXPECT_EQ(parents.front(), QStringLiteral("content"));
  EXPECT_EQ(Frames[0]->parentWidget(), &Tile(0).Content());
  // A frame that loses the selection to another tile stays shown in its own.
  EXPECT_EQ(Frames[1]->parentWidget(), &Tile(1).Content());
  parents.clear();
  Area->SetArrangement(A::OneTile);
  EXPECT_EQ(parents.front(), QStringLiteral("none"));
  EXPECT_EQ(Frames[0]->parentWidget(), nullptr);
  EXPECT_EQ(Frames[1]->parentWidget(), &Tile().Content());
  Frames[0]->OnSetParent = {};
}

TEST_F(DocumentAreaGroup, ARefusedCloseQueryKeepsTheFrameAndEndsTheTilesRemoval) {
  AddFrames(3);
  Frames[1]->CanClose = false;
  EXPECT_FALSE(Area->RemoveFrame(Frames[1]));
  EXPECT_EQ(Area->FrameCount(), 3);
  // The tile closes from its last tab backwards: C goes, B refuses, and the loop ends there, so A
  // stays although it would have agreed.
  Tile().RemoveFrames();
  EXPECT_EQ(Tiles(), QStringLiteral("AB"));
  EXPECT_TRUE(Frames[2].isNull());
}

TEST_F(DocumentAreaGroup, AFrameNotFreedOnRemovalIsOnlyTakenOut) {
  TLoggingFrame kept(QStringLiteral("K"), Log);
  // The frame lives on the stack, so the area must not delete it when it is removed.
  kept.SetFreeOnRemove(false);
  Area->AddFrame(&kept);
  EXPECT_TRUE(Area->RemoveFrame(&kept));
  EXPECT_EQ(kept.parentWidget(), nullptr);
  EXPECT_EQ(Area->FrameCount(), 0);
}

TEST_F(DocumentAreaGroup, TheTabBarShowsOnlyWithTabsAndTheBackgroundFollowsTheThemeColours) {
  EXPECT_FALSE(Tile().TabBar().isVisible());
  EXPECT_EQ(Tile().Background().ColorIndex(), DocumentAreaEmptyColor);
  EXPECT_EQ(Area->Background().ColorIndex(), 30);
  AddFrames(1);
  EXPECT_TRUE(Tile().TabBar().isVisible());
  // The tile and the area around it change colour together, from 30 while empty to 4 with a
  // document, and back when the last one goes.
  EXPECT_EQ(Tile().Background().ColorIndex(), 4);
  EXPECT_EQ(Area->Background().ColorIndex(), 4);
  EXPECT_EQ(Tile().MenuButton().width(), 18);
  Area->RemoveFrame(Frames[0]);
  EXPECT_FALSE(Tile().TabBar().isVisible());
  EXPECT_EQ(Tile().Background().ColorIndex(), 30);
  EXPECT_EQ(Area->Background().ColorIndex(), 30);
}

TEST_F(DocumentAreaGroup, AMiddleReleaseOnABackgroundTabShowsItThenClosesItAMomentLater) {
  TManualScheduler scheduler;
  AddFrames(3);
  Log->clear();
  ReleaseOnTab(Tile(), 0, Qt::MiddleButton);
  EXPECT_EQ(SelectedTitle(), QStringLiteral("A"));
  EXPECT_EQ(Area->FrameCount(), 3);
  // The release selects the tab at once but only schedules the close, so all three frames are
  // still there until RunAll runs the one task.
  EXPECT_EQ(scheduler.Delays(), std::vector{75ms});
  EXPECT_EQ(scheduler.RunAll(), 1);
  EXPECT_TRUE(Frames[0].isNull());
  // The release puts A in front of C, and the delayed task then closes it. B follows A as its
  // successor and becomes the active frame.
  EXPECT_EQ(*Log, (QStringList{"deactivate C", "activate A", "close A", "activate B"}));
  // A left release on a tab itself closes nothing; one on its close button does.
  ReleaseOnTab(Tile(), 0, Qt::LeftButton);
  EXPECT_TRUE(scheduler.Delays().empty());
  QTest::mouseClick(Tile().TabControl().CloseButton(0), Qt::LeftButton);
  EXPECT_EQ(scheduler.RunAll(), 1);
  EXPECT_EQ(Tiles(), QStringLiteral("C"));
}

TEST_F(DocumentAreaGroup, ADelayedCloseWhoseTileClosedMeanwhileDoesNothing) {
  TManualScheduler scheduler;
  AddFrames(4);
  Area->SetArrangement(A::FourTiles);
  ReleaseOnTab(Tile(3), 0, Qt::MiddleButton);
  ReleaseOnTab(Tile(1), 0, Qt::MiddleButton);
  // D's tile closes another way; the rebuilt tiles hold B in a new tab.
  EXPECT_TRUE(Area->RemoveFrame(Frames[3]));
  // The replaced tiles have to be really destroyed before the scheduler runs. Both pending closes
  // belonged to tabs of those tiles, so RunAll finds nothing left to run, and B survives although
  // its old tab had asked to close.
  FreeReleasedTiles();
  EXPECT_EQ(scheduler.RunAll(), 0);
  EXPECT_EQ(Tiles(), QStringLiteral("AB|C"));
}

TEST_F(DocumentAreaGroup, LockedTabsStopTheUserAndTheLockGoesAMomentAfterTheUnlock) {
  TManualScheduler scheduler;
  AddFrames(3);
  Area->SelectFrame(Frames[1]);
  Area->SetTabsLocked(true);
  QPointer<QWidget> lock = Tile().TabBarLock();
  ASSERT_FALSE(lock.isNull());
  EXPECT_EQ(lock->geometry(), Tile().TabBar().rect());
  EXPECT_EQ(lock->cursor().shape(), Qt::WaitCursor);
  // The lock holds back the next and previous commands as well as the mouse, while SelectFrame
  // passes it.
  Tile().SelectNextFrame();
  Tile().SelectPreviousFrame();
  EXPECT_EQ(SelectedTitle(), QStringLiteral("B"));
  // The program still selects.
  Area->SelectFrame(Frames[2]);
  EXPECT_EQ(SelectedTitle(), QStringLiteral("C"));

  Area->SetTabsLocked(false);
  // Unlocking has two stages: the tile forgets the lock and hides it at once, so the commands work
  // again, and the widget itself is deleted by a task 500 ms later.
  EXPECT_EQ(Tile().TabBarLock(), nullptr);
  EXPECT_FALSE(lock->isVisible());
  Tile().SelectPreviousFrame();
  EXPECT_EQ(SelectedTitle(), QStringLiteral("B"));
  EXPECT_EQ(scheduler.Delays(), std::vector{500ms});
  EXPECT_EQ(scheduler.RunAll(), 1);
  EXPECT_TRUE(lock.isNull());
  // A second unlock changes nothing.
  Area->SetTabsLocked(false);
  EXPECT_TRUE(scheduler.Delays().empty());
}

TEST_F(DocumentAreaGroup, AnUnlockWhoseTileWentMeanwhileDoesNothing) {
  TManualScheduler scheduler;
  AddFrames(2);
  Area->SetTabsLocked(true);
  Area->SetTabsLocked(false);
  Area->SetArrangement(A::TwoTilesVert);
  // New tiles start unlocked, as the area is.
  EXPECT_EQ(Tile(1).TabBarLock(), nullptr);
  FreeReleasedTiles();
  // The delayed deletion belonged to the replaced tile and goes with it, so no task runs.
  EXPECT_EQ(scheduler.RunAll(), 0);
}

TEST_F(DocumentAreaGroup, TheDefaultFrameMenuListsTheTabsAndSelects) {
  AddFrames(3);
  Area->SelectFrame(Frames[1]);
  TOVTPopupMenu& menu = Tile().DefaultFrameMenu();
  const QList<QAction*> items = menu.actions();
  ASSERT_EQ(items.size(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(items[i]->objectName(), QStringLiteral("DefaultFrameMenu%1").arg(i));
    EXPECT_EQ(items[i]->text(), Frames[i]->Title());
    EXPECT_EQ(items[i]->data().toInt(), i);
    EXPECT_EQ(items[i]->isChecked(), i == 1);
  }
  Log->clear();
  // Selecting the active frame through the area would deactivate and reactivate it. The menu item
  // of the shown document skips that, so the log stays empty.
  items[1]->trigger();
  EXPECT_TRUE(Log->isEmpty());
  items[2]->trigger();
  EXPECT_EQ(SelectedTitle(), QStringLiteral("C"));
}

TEST_F(DocumentAreaGroup, TheAreasFrameMenuReachesEveryTile) {
  TOVTPopupMenu shared;
  AddFrames(2);
  Area->SetFrameMenu(&shared);
  EXPECT_EQ(Tile().FrameMenu(), &shared);
  Area->SetArrangement(A::TwoTilesHorz);
  EXPECT_EQ(Tile(0).FrameMenu(), &shared);
  EXPECT_EQ(Tile(1).FrameMenu(), &shared);
  bool asked = false;
  // Refusing the popup lets the test see that the menu was asked without having it open.
  // PopupComponent is set even so, and names the tile whose button was pressed.
  shared.SetOnCanPopup([&](TOVTPopupMenu*, bool& canPopup) {
    asked = true;
    canPopup = false;
  });
  QTest::mousePress(&Tile(1).MenuButton(), Qt::LeftButton);
  EXPECT_TRUE(asked);
  EXPECT_EQ(shared.property("PopupComponent").value<QObject*>(), &Tile(1));
  QTest::mouseRelease(&Tile(1).MenuButton(), Qt::LeftButton);
}

TEST_F(DocumentAreaGroup, ClickingTheShownTabOfAnInactiveTileActivatesIt) {
  AddFrames(2);
  Area->SetArrangement(A::TwoTilesVert);
  Area->SelectFrame(Frames[0]);
  EXPECT_EQ(Groups().ActiveGroup(), 0);
  EXPECT_EQ(Tile(1).SelectedFrame(), nullptr);
  // An inactive tile reports no selected frame, but it remembers the one it shows in
  // CachedSelected.
  EXPECT_EQ(Tile(1).CachedSelected(), Frames[1]);
  QTabBar* bar = Tile(1).TabControl().tabBar();
  // The clicked tab is already the current one, so QTabBar signals no change of tab. The tile has
  // to notice the click by itself to become active.
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
  EXPECT_EQ(Groups().ActiveGroup(), 1);
  EXPECT_EQ(SelectedTitle(), QStringLiteral("B"));
}

TEST_F(DocumentAreaGroup, AFrameWithoutTitleHandlerShowsQuestionMarks) {
  auto* frame = new TOVTDocumentFrame;
  Area->AddFrame(frame);
  EXPECT_EQ(Tile().TabControl().tabText(0), QStringLiteral("???"));
  Tile().TabItem(0)->SetFrame(nullptr);
  // The two placeholders tell the cases apart: question marks for a frame that cannot give a
  // title, dashes for a tab without a frame.
  EXPECT_EQ(Tile().TabControl().tabText(0), QStringLiteral("---"));
  // The area finds frames through their tabs, so the frame has to be back in its tab before it can
  // be removed.
  Tile().TabItem(0)->SetFrame(frame);
  Area->RemoveFrame(frame);
}

} // namespace
