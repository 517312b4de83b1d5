// The main window with real document frames in its document area, under the offscreen
// platform: four new documents in four tiles, a middle click that shows a background document
// and then asks to close it, previous and next across the tiles, and drops on the area.

#include "core/Core.Translation.Hash.h"
#include "core/Velmira.Application.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "tests/ui/mainwindow/DocumentFrameUnit.TestKit.h"
#include "tests/ui/mainwindow/MainFormServicesKit.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/controls/OVT.FMX.TabControl.h"
#include "ui/docking/OVT.FMX.DocumentArea.h"
#include "ui/mainwindow/MainformUnit.h"
#include "ui/mainwindow/MainformUnit.Session.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QUrl>

namespace {

using namespace std::chrono_literals;
using A = TOVTDocumentAreaArrangement;

// Makes real document frames over the frame tests' services.
class TTestDocumentFrames : public IDocumentFrames {
public:
  // Takes a function instead of finished services, so they are gathered anew for each frame and
  // not when the fixture is built.
  explicit TTestDocumentFrames(std::function<TDocumentFrameServices()> services) : FServices(std::move(services)) {}
  TOVTDocumentCustomFrame* Create(QWidget* owner, std::unique_ptr<TDocumentData> data) override {
    auto* frame = new TDocumentFrame(owner, FServices());
    frame->InitData(std::move(data));
    return frame;
  }
  std::shared_ptr<IDocument> Document(TOVTDocumentCustomFrame* frame) override {
    // The cast gives null for a frame of another type, and the answer is then no document.
    auto* documentFrame = qobject_cast<TDocumentFrame*>(frame);
    return documentFrame ? documentFrame->Handle() : nullptr;
  }
  void InitDocumentViewer(TOVTDocumentCustomFrame* frame) override {
    if (auto* documentFrame = qobject_cast<TDocumentFrame*>(frame))
      documentFrame->InitDocumentViewer();
  }
  // Viewer updates are dropped; these tests look at tabs, tiles and activation only.
  void UpdateDocumentViewer(TOVTDocumentCustomFrame*) override {}

private:
  std::function<TDocumentFrameServices()> FServices;
};

// Joins the frame tests' services with a real main window. The window is deleted in TearDown,
// while both S and the base fixture's services still exist.
class MainWindowDocumentArea : public DocumentFrameTest {
protected:
  void SetUp() override {
    DocumentFrameTest::SetUp();
    // The placement outlives a single window, so it is reset before and after each test. Maximized
    // is turned off so that the size set below can take effect.
    TMainFormSession::ResetPlacement();
    TMainFormSession::Placement().Maximized = false;
    FForm = new TMainForm(S.Container, {}, 0ms);
    FForm->resize(1200, 900);
    FForm->show();
    // The window gets ready through the event loop, not in its constructor. When this fails, the
    // test body is skipped but TearDown still runs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return FForm->IsReady(); }));
    // File > New makes a modified document, as the new-document command does after its dialog.
    QObject::connect(FForm->findChild<QAction*>(QStringLiteral("MenuNewDocument")), &QAction::triggered, FForm, [this] {
      auto data = std::make_unique<TDocumentData>(QStringLiteral("art.vmd"), 64, 48, 72, TZTKColorMode::RGB8, false,
                                                  QString());
      data->Layer().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
      // A modified document makes closing ask about saving, which the middle-click test waits for.
      data->SetModified(true);
      S.Documents->New(std::move(data));
    });
    // Drops what startup logged, so a test sees only the calls it causes itself.
    S.Log->clear();
  }
  void TearDown() override {
    // The documents close without asking.
    Dialogs->PlatformAnswer = ModalResult::No;
    // Goes before the base TearDown, because the frames inside the window use the base fixture's
    // services.
    delete FForm.data();
    TMainFormSession::ResetPlacement();
    // The application state is global and would otherwise carry over to the next test.
    TApplicationHelper::SetState(TApplicationState::Initializing);
    DocumentFrameTest::TearDown();
  }

  TOVTDocumentArea& Area() const { return FForm->DocumentArea(); }
  // File > New count times; answers the new documents' IDs in area order.
  std::vector<int32_t> NewDocuments(int count) {
    QAction* newItem = FForm->findChild<QAction*>(QStringLiteral("MenuNewDocument"));
    for (int i = 0; i < count; ++i)
      newItem->trigger();
    std::vector<int32_t> ids;
    // This lists every open document, so the IDs are those of the new ones only when the area was
    // empty before, as in the tests here.
    for (const std::shared_ptr<IDocument>& document : S.Documents->GetAll())
      ids.push_back(DocumentID(document));
    return ids;
  }
  int32_t ActiveID() const { return DocumentID(S.Documents->GetActive()); }
  void Shortcut(const char* action) {
    // The ID is the hash of the prefix and the action joined, for example of
    // "CustomNextDocumentTab"; a different spelling gives another ID and the shortcut would not be
    // recognised.
    const auto id = TKeyboardShortcutId(SuperFastHash(QStringLiteral("Custom") + QString::fromLatin1(action)));
    // Sent as a message, so neither keyboard focus nor a key event is involved.
    S.Messenger->SendMessage(nullptr, std::make_unique<TKeyboardShortcutPressed>(TKeyboardShortcutKind::Custom, id));
  }
  bool Drop(const QUrl& url) {
    QMimeData data;
    data.setUrls({url});
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The drag enter comes first, as in a real drag. Both events are sent synchronously and only
    // point to data, which therefore has to outlive them.
    QApplication::sendEvent(&Area(), &enter);
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Area(), &drop);
    return drop.isAccepted();
  }

  // The function runs for each new frame: the gesture helper and the status bar are made afresh,
  // while the other services are shared by all frames.
  TMainFormServices S{std::make_shared<TTestDocumentFrames>([this] {
    return TDocumentFrameServices{Preferences, Dialogs, Localization, ToolSet.Tools, ToolsHelper, Helper, Errors,
                                  Navigator, Save, Pen, ZoomTool, NewGestureHelper(), NewStatusBar(),
                                  ToolSet.Services.Messenger};
  })};
  QPointer<TMainForm> FForm;
};

TEST_F(MainWindowDocumentArea, FourDocumentsInFourTilesCloseFromTheTabAndCrossTiles) {
  const std::vector<int32_t> id = NewDocuments(4);
  ASSERT_EQ(Area().FrameCount(), 4);
  for (int32_t i = 0; i < 4; ++i)
    EXPECT_NE(qobject_cast<TDocumentFrame*>(Area().GetFrame(i)), nullptr);
  EXPECT_TRUE(Area().SupportsArrangement(A::FourTiles));
  Area().SetArrangement(A::FourTiles);
  ASSERT_EQ(Area().Arrangement(), A::FourTiles);
  // The last document created is still active after the tiles are arranged.
  EXPECT_EQ(ActiveID(), id[3]);
  // Four tiles take one document each in area order: frame 0 in group 0, up to frame 3 in group 3.
  for (int32_t tile = 0; tile < 4; ++tile)
    EXPECT_EQ(Area().Groups().Group(tile)->GetFrame(0), Area().GetFrame(tile));

  // A middle release on the top-left tab shows document 1 at once and asks to close it a moment
  // later; Cancel on the save prompt keeps it.
  Dialogs->PlatformAnswer = ModalResult::Cancel;
  QTabBar* bar = Area().Groups().Group(0)->TabControl().tabBar();
  QTest::mouseRelease(bar, Qt::MiddleButton, Qt::NoModifier, bar->tabRect(0).center());
  EXPECT_EQ(ActiveID(), id[0]);
  // Still empty right after the release: the close is postponed, and the wait below turns the
  // event loop until the prompt comes.
  EXPECT_TRUE(Dialogs->Boxes().empty());
  // Fatal on a timeout, because the next check reads the first box.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Dialogs->Boxes().empty(); }, 2000));
  EXPECT_EQ(Dialogs->Boxes().front().Message, QStringLiteral("Save changes to \"art.vmd\" before closing?"));
  EXPECT_EQ(Area().FrameCount(), 4);
  EXPECT_EQ(Area().Arrangement(), A::FourTiles);
  EXPECT_EQ(ActiveID(), id[0]);

  // Previous and next run through the tiles in area order and stop at the ends.
  std::vector<int32_t> visited;
  for (const char* action : {"PrevDocumentTab", "NextDocumentTab", "NextDocumentTab", "NextDocumentTab",
                             "NextDocumentTab", "PrevDocumentTab"}) {
    Shortcut(action);
    visited.push_back(ActiveID());
  }
  // Starting at id[0], previous has nowhere to go and stays. Three steps forward reach id[3], the
  // fourth stays there, and the last step back lands on id[2].
  EXPECT_EQ(visited, (std::vector<int32_t>{id[0], id[1], id[2], id[3], id[3], id[2]}));
  // Groups count from 0, so 2 is the tile that holds id[2]: stepping moves the active tile along
  // with the document.
  EXPECT_EQ(Area().Groups().ActiveGroup(), 2);
}

TEST_F(MainWindowDocumentArea, OnlyADroppedLocalFileReachesTheWindow) {
  EXPECT_FALSE(Drop(QUrl(QStringLiteral("https://example.com/picture.png"))));
  EXPECT_TRUE(S.Log->filter(QStringLiteral("CommandLine.Process")).isEmpty());
  EXPECT_TRUE(Drop(QUrl::fromLocalFile(QStringLiteral("/tmp/picture.png"))));
  // Comparing the whole filtered list also proves that the file was passed on exactly once.
  EXPECT_EQ(S.Log->filter(QStringLiteral("CommandLine.Process")),
            QStringList{QStringLiteral("CommandLine.Process /tmp/picture.png")});
}

TEST_F(MainWindowDocumentArea, ClosingTheLastDocumentOfATileClosesTheTile) {
  const std::vector<int32_t> id = NewDocuments(4);
  Area().SetArrangement(A::FourTiles);
  // No lets the modified documents close without being saved.
  Dialogs->PlatformAnswer = ModalResult::No;
  EXPECT_TRUE(S.Documents->Close(id[3]));
  // Runs pending deleteLater deletions now, since no event loop turns in this test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Three documents remain for two tiles, so the area regroups them and does not keep an empty
  // tile.
  EXPECT_EQ(Area().Arrangement(), A::TwoTilesVert);
  EXPECT_EQ(Area().FrameCount(), 3);
  EXPECT_NE(S.Documents->GetActive(), nullptr);
  EXPECT_TRUE(S.Documents->CloseAll());
  // An empty area falls back to a single tile.
  EXPECT_EQ(Area().Arrangement(), A::OneTile);
  EXPECT_EQ(Area().FrameCount(), 0);
}

} // namespace
