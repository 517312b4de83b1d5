// The document area itself: a new area, its events with the area as sender, the style element
// names, double clicks on empty tiles, and drops, of which only local files reach the owner.

#include "tests/ui/docking/DocumentAreaTestKit.h"
#include "ui/docking/OVT.FMX.DocumentArea.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using A = TOVTDocumentAreaArrangement;

// Checks a document area from outside, through real widgets and synthetic Qt events. The fixture
// base supplies an Area for each test, Groups() for its tiles, and Add(), which puts in the next
// titled frame (A, B and so on) and keeps it in Frames. The tests set lambdas as the area's
// callbacks, drive it with calls, clicks or drops, and compare what was collected, so a callback
// has to be set before the step it should see.
class DocumentArea : public testing::Test, public TDocumentAreaFixture {};

TEST_F(DocumentArea, ANewAreaHasOneActiveTileAndNoFrames) {
  EXPECT_EQ(Area->Arrangement(), A::OneTile);
  EXPECT_EQ(Groups().GroupCount(), 1);
  EXPECT_EQ(Groups().ActiveGroup(), 0);
  EXPECT_EQ(Area->FrameCount(), 0);
  EXPECT_EQ(Area->SelectedFrame(), nullptr);
  EXPECT_TRUE(Area->SupportsArrangement(A::OneTile));
  // Two tiles need two frames and four tiles need four, so an area without frames supports the
  // single tile alone.
  for (A other : {A::TwoTilesVert, A::TwoTilesHorz, A::FourTiles})
    EXPECT_FALSE(Area->SupportsArrangement(other));
}

TEST_F(DocumentArea, StyleElementsAreNamedChildren) {
  EXPECT_EQ(TOVTDocumentArea::DefaultStyleLookupName(), QStringLiteral("documentareastyle"));
  EXPECT_EQ(TOVTDocumentAreaGroup::DefaultStyleLookupName(), QStringLiteral("documentareagroupstyle"));
  // The style name is built from the class name: TOVTDocumentAreaTabItem loses its TOVT, goes to
  // lower case and gains "style" at the end.
  EXPECT_EQ(DocumentAreaStyleLookupName(TOVTDocumentAreaTabItem::staticMetaObject.className()),
            QStringLiteral("documentareatabitemstyle"));
  EXPECT_NE(Area->findChild<QWidget*>(QStringLiteral("background")), nullptr);
  EXPECT_NE(Area->findChild<QWidget*>(QStringLiteral("content")), nullptr);
  TOVTDocumentAreaGroup* tile = Groups().Group(0);
  for (const char* name : {"background", "tabbar", "menubutton", "content"})
    EXPECT_NE(tile->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
  Add();
  EXPECT_NE(tile->findChild<QWidget*>(QStringLiteral("closebutton")), nullptr);
}

TEST_F(DocumentArea, EventsCarryTheAreaAsSender) {
  QStringList events;
  const auto sender = [&](QObject* from) { return from == Area.get() ? QStringLiteral("area") : QStringLiteral("?"); };
  const auto title = [](TOVTDocumentCustomFrame* frame) { return frame ? frame->Title() : QStringLiteral("-"); };
  Area->OnAddFrame = [&](QObject* from, TOVTDocumentCustomFrame* frame) {
    events.append(QStringLiteral("add ") + title(frame) + u' ' + sender(from));
  };
  Area->OnSelectFrame = [&](QObject* from, TOVTDocumentCustomFrame* frame) {
    events.append(QStringLiteral("select ") + title(frame) + u' ' + sender(from));
  };
  Area->OnRemoveFrame = [&](QObject* from, TOVTDocumentCustomFrame*) {
    events.append(QStringLiteral("remove ") + sender(from));
  };
  Area->OnSelectedFrameChange = [&](QObject* from, TOVTDocumentCustomFrame* previous,
                                    TOVTDocumentCustomFrame* current) {
    events.append(QStringLiteral("change ") + title(previous) + title(current) + u' ' + sender(from));
  };
  Add();
  Add();
  Area->RemoveFrame(Frames[1]);
  Area->RemoveFrame(Frames[0]);
  // Removing the selected B reports the removal first, then the selection of A, and the change
  // names no previous frame because B is no longer selected by then. Removing A leaves nothing to
  // select, so a change from null to null follows without a select event.
  EXPECT_EQ(events, (QStringList{"add A area", "select A area", "change -A area", "add B area", "select B area",
                                 "change AB area", "remove area", "select A area", "change -A area", "remove area",
                                 "change -- area"}));
}

TEST_F(DocumentArea, ADoubleClickOnATileWithoutDocumentsIsTheAreas) {
  int clicks = 0;
  Area->OnDblClick = [&] { ++clicks; };
  TOVTDocumentAreaGroup* tile = Groups().Group(0);
  QTest::mouseDClick(&tile->Content(), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  // With a document in the tile a double click no longer reaches the area, so the count stays at
  // 1.
  Add();
  QTest::mouseDClick(&tile->Background(), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(DocumentArea, OnlyLocalFilesAreOfferedAndDropped) {
  QList<QUrl> offered;
  QList<QUrl> dropped;
  Area->OnDragOver = [&](const QMimeData& data) {
    offered += data.urls();
    return Qt::CopyAction;
  };
  Area->OnDragDrop = [&](const QMimeData& data) { dropped += data.urls(); };
  // Sends a drag enter and then a drop, and gives true only when both were accepted. sendEvent
  // returns after the handlers have run, so the events and the mime data can live on the stack.
  const auto drop = [&](const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Area.get(), &enter);
    QDropEvent dropEvent(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Area.get(), &dropEvent);
    return enter.isAccepted() && dropEvent.isAccepted();
  };
  EXPECT_FALSE(drop({QUrl(QStringLiteral("https://example.com/picture.png"))}));
  EXPECT_TRUE(offered.isEmpty());
  EXPECT_TRUE(dropped.isEmpty());
  const QUrl local = QUrl::fromLocalFile(QStringLiteral("/tmp/picture.png"));
  EXPECT_TRUE(drop({local}));
  EXPECT_EQ(dropped, QList<QUrl>{local});
  // The owner may still refuse.
  Area->OnDragOver = [](const QMimeData&) { return Qt::IgnoreAction; };
  EXPECT_FALSE(drop({local}));
  // The list still holds the one URL from before: a refusal in OnDragOver keeps OnDragDrop from
  // being called.
  EXPECT_EQ(dropped.size(), 1);
}

} // namespace
