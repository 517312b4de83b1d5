// The tiles container: the arrangement table, the tiles' places with 2-unit splitters, the
// dealing out of frames, the reduction when a tile empties, removing everything and the
// previous/next commands across tiles.

#include "tests/ui/docking/DocumentAreaTestKit.h"
#include "ui/controls/OVT.FMX.TabControl.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/docking/OVT.FMX.DocumentAreaGroups.h"
#include "ui/docking/OVT.FMX.DocumentAreaSplitter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using A = TOVTDocumentAreaArrangement;

// Exercises the container that splits the area into one, two or four tiles and spreads the frames
// over them. A change of arrangement replaces the tiles and deals the frames out again in area
// order, and a tile that loses its last frame makes the container fall back to a smaller
// arrangement by the same path. Replaced tiles live on until FreeReleasedTiles(), so the tests
// call it before they look at what was destroyed. The tests compare tile geometry in container
// coordinates and read the frames' places from Tiles(), where a bar separates the tiles.
class DocumentAreaGroups : public testing::Test, public TDocumentAreaFixture {
protected:
  // The widget's rectangle in the container's coordinates.
  QRect Placed(QWidget* widget) const { return QRect(widget->mapTo(&Groups(), QPoint(0, 0)), widget->size()); }
  // Gives the tile's rectangle, not the tile itself, which is Groups().Group(index).
  QRect Tile(int32_t index) const { return Placed(Groups().Group(index)); }
};

TEST_F(DocumentAreaGroups, ArrangementTableAndReduction) {
  struct TCase {
    const char* Name;
    A Arrangement;
    TOVTDocumentAreaTiles Tiles;
    A Reduced;
  };
  const TCase cases[] = {{"one tile", A::OneTile, {1, 0, 0, 0}, A::OneTile},
                         {"two tiles side by side", A::TwoTilesVert, {2, 1, 0, 2}, A::OneTile},
                         {"two tiles one above the other", A::TwoTilesHorz, {2, 1, 0, 2}, A::OneTile},
                         {"four tiles", A::FourTiles, {4, 3, 2, 4}, A::TwoTilesVert}};
  // Four frames are enough for every row of the table. With fewer, SetArrangement would leave the
  // arrangement as it was.
  AddFrames(4);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TOVTDocumentAreaTiles tiles = DocumentAreaTiles(c.Arrangement);
    EXPECT_EQ(tiles.Groups, c.Tiles.Groups);
    EXPECT_EQ(tiles.Splitters, c.Tiles.Splitters);
    EXPECT_EQ(tiles.Layouts, c.Tiles.Layouts);
    EXPECT_EQ(tiles.FramesNeeded, c.Tiles.FramesNeeded);
    EXPECT_EQ(ReducedArrangement(c.Arrangement), c.Reduced);
    Area->SetArrangement(c.Arrangement);
    EXPECT_EQ(Groups().GroupCount(), c.Tiles.Groups);
    EXPECT_EQ(Groups().SplitterCount(), c.Tiles.Splitters);
    EXPECT_EQ(Groups().LayoutCount(), c.Tiles.Layouts);
    EXPECT_EQ(Area->FrameCount(), 4);
  }
}

TEST_F(DocumentAreaGroups, TilesAreHalvesLessHalfASplitterRoundedToEven) {
  struct TCase {
    const char* Name;
    A Arrangement;
    QSize Size;
    QRect First, Splitter, Second;
  };
  // The first tile gets half the length, rounded to the nearest whole number with ties going to
  // the even one, less 1 for its share of the splitter. For 1003 the half 501.5 becomes 502 and
  // the tile 501 wide; the splitter covers 501 and 502, and the second tile gets the remaining
  // 500. For 1001 the half 500.5 becomes 500, which gives 499 and 500.
  const TCase cases[] = {
      {"1000 wide", A::TwoTilesVert, {1000, 700}, {0, 0, 499, 700}, {499, 0, 2, 700}, {501, 0, 499, 700}},
      {"1001 wide: 500.5 rounds down", A::TwoTilesVert, {1001, 700}, {0, 0, 499, 700}, {499, 0, 2, 700},
       {501, 0, 500, 700}},
      {"1003 wide: 501.5 rounds up", A::TwoTilesVert, {1003, 700}, {0, 0, 501, 700}, {501, 0, 2, 700},
       {503, 0, 500, 700}},
      {"700 high", A::TwoTilesHorz, {1000, 700}, {0, 0, 1000, 349}, {0, 349, 1000, 2}, {0, 351, 1000, 349}},
  };
  AddFrames(2);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Back to one tile before each resize: tiles that already exist would keep the first one's
    // size instead of being halved again.
    Area->SetArrangement(A::OneTile);
    Area->resize(c.Size);
    Area->SetArrangement(c.Arrangement);
    EXPECT_EQ(Tile(0), c.First);
    EXPECT_EQ(Placed(Groups().Splitter(0)), c.Splitter);
    EXPECT_EQ(Tile(1), c.Second);
  }
}

TEST_F(DocumentAreaGroups, FourTilesRunTopLeftTopRightBottomLeftBottomRight) {
  AddFrames(4);
  Area->SetArrangement(A::FourTiles);
  EXPECT_EQ(Tiles(), QStringLiteral("A|B|C|D"));
  EXPECT_EQ(Tile(0), QRect(0, 0, 499, 349));
  EXPECT_EQ(Tile(1), QRect(501, 0, 499, 349));
  EXPECT_EQ(Tile(2), QRect(0, 351, 499, 349));
  EXPECT_EQ(Tile(3), QRect(501, 351, 499, 349));
  // The first splitter runs down the full height and parts left from right. The other two each
  // cross one side at half height, so the left and the right side are divided independently.
  EXPECT_EQ(Placed(Groups().Splitter(0)), QRect(499, 0, 2, 700));
  EXPECT_EQ(Placed(Groups().Splitter(1)), QRect(0, 349, 499, 2));
  EXPECT_EQ(Placed(Groups().Splitter(2)), QRect(501, 349, 499, 2));
}

TEST_F(DocumentAreaGroups, ResizingTheAreaKeepsTheFirstTilesSize) {
  AddFrames(4);
  Area->SetArrangement(A::TwoTilesVert);
  Area->resize(1400, 500);
  EXPECT_EQ(Tile(0), QRect(0, 0, 499, 500));
  // The second tile takes up the whole difference: 1400 less 499 for the first tile and 2 for the
  // splitter leaves 899.
  EXPECT_EQ(Tile(1), QRect(501, 0, 899, 500));
  Area->SetArrangement(A::FourTiles);
  Area->resize(1000, 900);
  // The new arrangement is halved from the size at that moment, 1400 by 500, which gives 699 by
  // 249. The later resize leaves that alone, and the last tile takes what remains: 1000 - 701 =
  // 299 and 900 - 251 = 649.
  EXPECT_EQ(Tile(0).size(), QSize(699, 249));
  EXPECT_EQ(Tile(3), QRect(701, 251, 299, 649));
}

TEST_F(DocumentAreaGroups, DraggingASplitterMovesTheTilesWithinTheMinimumSize) {
  AddFrames(2);
  Area->SetArrangement(A::TwoTilesVert);
  TOVTDocumentAreaSplitter* splitter = Groups().Splitter(0);
  // Plays press, move and release on the splitter and returns the first tile's new width. The
  // tiles keep their places between calls, so each drag starts where the one before it ended.
  const auto drag = [&](int dx) {
    const QPointF start(1, 10);
    QMouseEvent press(QEvent::MouseButtonPress, start, splitter->mapToGlobal(start), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(splitter, &press);
    const QPointF to = start + QPointF(dx, 0);
    // A move event names no button as its cause, but it lists the left one as held down, as Qt
    // does during a drag.
    QMouseEvent move(QEvent::MouseMove, to, splitter->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(splitter, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, splitter->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(splitter, &release);
    return Tile(0).width();
  };
  EXPECT_EQ(drag(100), 599);
  EXPECT_EQ(Tile(1), QRect(601, 0, 399, 700));
  // From 599 a pull of 500 would leave 99, so the tile stops at the minimum. The next drag stops
  // where the second tile reaches its own minimum.
  EXPECT_EQ(drag(-500), TOVTDocumentAreaSplitter::DefaultMinSize);
  EXPECT_EQ(drag(900), 1000 - 2 - TOVTDocumentAreaSplitter::DefaultMinSize);
  // Too little room for both neighbours: the splitter stays.
  Area->resize(400, 700);
  // The last drag left the first tile 758 wide, so the minimum is 1000 - 2 - 758 = 240. Two
  // minimums and the splitter need 482, more than the 400 left, and the drag is ignored.
  EXPECT_EQ(drag(-100), 758);
}

TEST_F(DocumentAreaGroups, FourTilesNeedFourFramesAndFiveShareTheFirstTile) {
  AddFrames(3);
  Area->SetArrangement(A::FourTiles);
  // Three frames cannot fill four tiles, so the request is dropped and the arrangement stays,
  // without a step down to two tiles.
  EXPECT_EQ(Area->Arrangement(), A::OneTile);
  EXPECT_FALSE(Area->SupportsArrangement(A::FourTiles));
  EXPECT_TRUE(Area->SupportsArrangement(A::TwoTilesHorz));
  AddFrames(2);
  Area->SetArrangement(A::FourTiles);
  EXPECT_EQ(Area->Arrangement(), A::FourTiles);
  // When the frames do not divide evenly the first tiles take one more each: five give 2, 1, 1, 1.
  EXPECT_EQ(Tiles(), QStringLiteral("AB|C|D|E"));
  // The selected frame stays selected across the change.
  EXPECT_EQ(SelectedTitle(), QStringLiteral("E"));
  EXPECT_EQ(Groups().ActiveGroup(), 3);
}

// The tiles are dealt their frames before they show: afterwards each shows its tab strip at the
// height of its tabs and its frame filling its content, also after a resize, and the selection
// survives the round trip.
TEST_F(DocumentAreaGroups, DealtOutTilesShowTheirTabsAndFramesFillingTheContent) {
  AddFrames(6);
  Area->SelectFrame(Frames[2]);
  const auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    for (int32_t g = 0; g < Groups().GroupCount(); ++g) {
      SCOPED_TRACE(g);
      TOVTDocumentAreaGroup* tile = Groups().Group(g);
      EXPECT_TRUE(tile->isVisible());
      EXPECT_TRUE(tile->TabBar().isVisible());
      // The strip has a fixed height, its minimum equal to its maximum, of the tab bar's preferred
      // height and 2 more.
      EXPECT_EQ(tile->TabBar().minimumHeight(), tile->TabControl().tabBar()->sizeHint().height() + 2);
      EXPECT_EQ(tile->TabBar().maximumHeight(), tile->TabBar().minimumHeight());
      TOVTDocumentCustomFrame* shown = tile->CachedSelected();
      // A failure here leaves the lambda and not the test, so the steps after this check still
      // run.
      ASSERT_NE(shown, nullptr);
      EXPECT_TRUE(shown->isVisible());
      EXPECT_EQ(shown->parentWidget(), &tile->Content());
      EXPECT_EQ(shown->geometry(), tile->Content().rect());
      EXPECT_EQ(tile->TabControl().currentIndex(), tile->IndexOfFrame(shown));
      for (int i = 0; i < tile->FrameCount(); ++i)
        EXPECT_NE(tile->TabControl().CloseButton(i), nullptr) << "tab " << i;
    }
  };
  // Every frame is the area's selected one while its selection is reported.
  QStringList reported;
  Area->OnSelectFrame = [&](QObject*, TOVTDocumentCustomFrame* frame) {
    // A question mark is added when the area names another frame as selected during the report, so
    // a wrong order of updates shows up in the list.
    reported.append(frame->Title() + (Area->SelectedFrame() == frame ? QString() : QStringLiteral("?")));
  };
  Area->SetArrangement(A::FourTiles);
  // Dealing the frames out selects each one in turn, and the frame selected before the change is
  // selected once more at the end. That is why C appears twice.
  EXPECT_EQ(reported, (QStringList{"A", "B", "C", "D", "E", "F", "C"}));
  EXPECT_EQ(Tiles(), QStringLiteral("AB|CD|E|F"));
  EXPECT_EQ(SelectedTitle(), QStringLiteral("C"));
  EXPECT_EQ(Groups().ActiveGroup(), 1);
  check("four tiles");
  Area->resize(1200, 800);
  check("four tiles, resized");
  Area->SetArrangement(A::OneTile);
  EXPECT_EQ(Tiles(), QStringLiteral("ABCDEF"));
  EXPECT_EQ(SelectedTitle(), QStringLiteral("C"));
  check("one tile");
  Area->SelectFrame(Frames[4]);
  check("another frame selected");
  // The handler refers to a local list and goes before the next selection is caused by closing a
  // tab.
  Area->OnSelectFrame = {};
  // The close buttons the tabs got at the end of the batch close their documents.
  TManualScheduler scheduler;
  QTest::mouseClick(Groups().Group(0)->TabControl().CloseButton(5), Qt::LeftButton);
  EXPECT_EQ(scheduler.RunAll(), 1);
  EXPECT_EQ(Tiles(), QStringLiteral("ABCDE"));
}

// Each tile is dealt its frames in one batch: afterwards every tab carries its frame's title,
// only each tile's shown frame sits in a content while the others have no parent, and the kept
// frame is the active tile's shown one and the last to be activated, whatever the arrangement
// switches from and to.
TEST_F(DocumentAreaGroups, AfterASwitchTabsAreTitledAndOnlyTheShownFramesSitInTheTiles) {
  AddFrames(7);
  Area->SelectFrame(Frames[5]);
  for (const A arrangement : {A::FourTiles, A::TwoTilesVert, A::OneTile, A::TwoTilesHorz, A::FourTiles, A::OneTile}) {
    SCOPED_TRACE(int(arrangement));
    Log->clear();
    Area->SetArrangement(arrangement);
    FreeReleasedTiles();
    ASSERT_EQ(Area->Arrangement(), arrangement);
    EXPECT_EQ(Area->SelectedFrame(), Frames[5]);
    ASSERT_FALSE(Log->isEmpty());
    // The dealing activates other frames on the way, so only the last entry tells which frame
    // ended up active.
    EXPECT_EQ(Log->back(), QStringLiteral("activate F"));
    const int32_t active = Groups().ActiveGroup();
    ASSERT_GE(active, 0);
    EXPECT_EQ(Groups().Group(active)->CachedSelected(), Frames[5]);
    int32_t dealt = 0;
    for (int32_t g = 0; g < Groups().GroupCount(); ++g) {
      SCOPED_TRACE(g);
      TOVTDocumentAreaGroup* tile = Groups().Group(g);
      EXPECT_EQ(tile->ActiveTabs(), g == active);
      EXPECT_EQ(tile->Content().findChildren<TOVTDocumentCustomFrame*>().size(), 1);
      // The counter dealt runs on over the tiles while i starts again in each, so a frame's place
      // in its tile is checked against its place in the area. Ending at 7 shows that no frame was
      // lost or dealt twice.
      for (int32_t i = 0; i < tile->FrameCount(); ++i, ++dealt) {
        TOVTDocumentCustomFrame* frame = tile->GetFrame(i);
        EXPECT_EQ(frame, Area->GetFrame(dealt)) << "tiles hold the frames in area order";
        EXPECT_EQ(tile->TabControl().tabText(i), frame->Title());
        const bool shown = frame == tile->CachedSelected();
        EXPECT_EQ(frame->parentWidget(), shown ? &tile->Content() : nullptr) << frame->Title().toStdString();
        EXPECT_EQ(frame->isVisible(), shown) << frame->Title().toStdString();
      }
    }
    EXPECT_EQ(dealt, 7);
  }
}

TEST_F(DocumentAreaGroups, ClosingTheLastFrameOfATileClosesTheTile) {
  AddFrames(4);
  Area->SetArrangement(A::FourTiles);
  EXPECT_TRUE(Area->RemoveFrame(Frames[3]));
  FreeReleasedTiles();
  // The empty tile brings the reduction from four tiles to two side by side, and the three frames
  // left are dealt again as AB and C. Emptying the second tile then reduces two to one.
  EXPECT_EQ(Area->Arrangement(), A::TwoTilesVert);
  EXPECT_EQ(Tiles(), QStringLiteral("AB|C"));
  EXPECT_TRUE(Area->RemoveFrame(Frames[2]));
  FreeReleasedTiles();
  EXPECT_EQ(Area->Arrangement(), A::OneTile);
  EXPECT_EQ(Tiles(), QStringLiteral("AB"));
  EXPECT_TRUE(Frames[2].isNull());
  EXPECT_TRUE(Frames[3].isNull());
}

TEST_F(DocumentAreaGroups, ClosingTheLastFrameOfATileFromItsOwnTabIsSafe) {
  TManualScheduler scheduler;
  AddFrames(4);
  Area->SetArrangement(A::FourTiles);
  QPointer<TOVTDocumentAreaGroup> tile = Groups().Group(1);
  // The close runs from the tab that it destroys: B is the tile's one frame, so removing it
  // replaces all tiles while code of the old tile is still on the call stack. Deleting the tile at
  // once would pull the object away from under that code.
  tile->TabItem(0)->CloseAsync();
  EXPECT_EQ(scheduler.RunAll(), 1);
  EXPECT_EQ(Area->Arrangement(), A::TwoTilesVert);
  // The emptied tile lives until the call that emptied it has returned.
  EXPECT_FALSE(tile.isNull());
  FreeReleasedTiles();
  EXPECT_TRUE(tile.isNull());
  EXPECT_EQ(Tiles(), QStringLiteral("AC|D"));
}

TEST_F(DocumentAreaGroups, ATileRebuiltWhileItsCloseQueryRunsKeepsTheFrame) {
  AddFrames(4);
  Area->SetArrangement(A::FourTiles);
  // The user picks another arrangement while the close query asks.
  Frames[3]->OnCloseQuery = [this](TOVTDocumentCustomFrame*, bool& canClose) {
    Area->SetArrangement(A::OneTile);
    canClose = true;
  };
  // The query agrees to the close, but its handler has meanwhile moved the frame to a new tile.
  // The old tile has to see after the query that it no longer holds the frame, and return false
  // without deleting it.
  EXPECT_FALSE(Groups().Group(3)->RemoveFrame(Frames[3]));
  FreeReleasedTiles();
  EXPECT_EQ(Area->Arrangement(), A::OneTile);
  EXPECT_EQ(Area->FrameCount(), 4);
  EXPECT_FALSE(Frames[3].isNull());
  Frames[3]->OnCloseQuery = {};
}

TEST_F(DocumentAreaGroups, RemoveFramesEmptiesFourTilesWithFiveFrames) {
  AddFrames(5);
  Area->SetArrangement(A::FourTiles);
  // Emptying a tile rebuilds the rest, so the removal cannot walk one fixed list of tiles. It goes
  // on with the new ones: AB|C|D|E loses E and becomes AB|CD, then AB, and then nothing.
  Area->RemoveFrames();
  FreeReleasedTiles();
  EXPECT_EQ(Area->FrameCount(), 0);
  EXPECT_EQ(Area->Arrangement(), A::OneTile);
  for (const QPointer<TLoggingFrame>& frame : Frames)
    EXPECT_TRUE(frame.isNull());
}

TEST_F(DocumentAreaGroups, ARefusingFrameStaysAndEveryPassAsksItAgain) {
  AddFrames(5);
  Area->SetArrangement(A::FourTiles);
  Frames[1]->CanClose = false;
  Log->clear();
  Area->RemoveFrames();
  FreeReleasedTiles();
  // The passes close E, then D and C; from then on each pass stops at B, before A.
  EXPECT_EQ(Tiles(), QStringLiteral("AB"));
  EXPECT_EQ(Area->Arrangement(), A::OneTile);
  for (const char* closed : {"close E", "close D", "close C"})
    EXPECT_TRUE(Log->contains(QString::fromLatin1(closed))) << closed;
  // The log gets its close entry from a real close and not from the query, so the refusing B
  // leaves none.
  EXPECT_FALSE(Log->contains(QStringLiteral("close B")));
  EXPECT_FALSE(Log->contains(QStringLiteral("close A")));
}

TEST_F(DocumentAreaGroups, PreviousAndNextCrossTilesInAreaOrderWithoutWrapping) {
  AddFrames(4);
  Area->SetArrangement(A::FourTiles);
  Area->SelectFrame(Frames[0]);
  QStringList visited;
  for (int i = 0; i < 4; ++i) {
    Area->SelectNextFrame();
    visited.append(SelectedTitle() + QString::number(Groups().ActiveGroup()));
  }
  for (int i = 0; i < 4; ++i) {
    Area->SelectPreviousFrame();
    visited.append(SelectedTitle() + QString::number(Groups().ActiveGroup()));
  }
  // The letter is the selected frame and the digit its active tile. The fourth step each way
  // repeats the third, as the commands stop at D and at A.
  EXPECT_EQ(visited, (QStringList{"B1", "C2", "D3", "D3", "C2", "B1", "A0", "A0"}));
}

TEST_F(DocumentAreaGroups, FramesTheAreaDoesNotHoldGiveNothing) {
  AddFrames(2);
  TLoggingFrame stranger(QStringLiteral("X"), Log);
  EXPECT_EQ(Area->IndexOfFrame(&stranger), -1);
  EXPECT_EQ(Area->IndexOfFrame(nullptr), -1);
  EXPECT_FALSE(Area->SelectFrame(&stranger));
  EXPECT_FALSE(Area->RemoveFrame(&stranger));
  EXPECT_EQ(Area->GetFrame(-1), nullptr);
  EXPECT_EQ(Area->GetFrame(2), nullptr);
  EXPECT_EQ(Area->GetFrame(1), Frames[1]);
  EXPECT_FALSE(Area->AddFrame(nullptr));
  // Added again, a frame keeps its one entry, now at the end.
  EXPECT_FALSE(Area->AddFrame(Frames[0]));
  EXPECT_EQ(Area->FrameCount(), 2);
  // The order is now B, A: the repeated call returns false but still moves A to the end.
  EXPECT_EQ(Area->GetFrame(1), Frames[0]);
}

TEST_F(DocumentAreaGroups, AddingWithoutAnActiveTileIsRefused) {
  AddFrames(2);
  auto* late = new TLoggingFrame(QStringLiteral("L"), Log);
  // Starts as true, so the false expected below can come only from AddFrame.
  bool added = true;
  int attempts = 0;
  // While the tiles are rebuilt there is none: the frames leave their tabs then.
  Frames[1]->OnSetParent = [&](QObject* sender) {
    // Only calls in which the frame has just lost its parent count, and only the first of them
    // tries to add. Later ones would otherwise overwrite its result.
    if (static_cast<QWidget*>(sender)->parentWidget() == nullptr && attempts++ == 0)
      added = Area->AddFrame(late);
  };
  Area->SetArrangement(A::TwoTilesHorz);
  Frames[1]->OnSetParent = {};
  EXPECT_GE(attempts, 1);
  EXPECT_FALSE(added);
  EXPECT_EQ(Area->IndexOfFrame(late), -1);
  EXPECT_EQ(Area->FrameCount(), 2);
  // A refused frame stays with the caller, so the test deletes it itself.
  delete late;
}

} // namespace
